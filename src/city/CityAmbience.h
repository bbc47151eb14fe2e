// Builds the City scene's ambient life: the spawners of planes and balloons, the weather over
// the camera, and the small decorations around the town, each with its depth order; and
// registers the templates they load (the plane, the balloon, the balloon's claim dialog).
#pragma once

#include <string_view>

namespace eng {
class GameObject;
class Scene;
} // namespace eng

class BaloonSwamp;
class PlaneSwamp;
class Weather;

class CityAmbience {
public:
    static constexpr std::string_view kPlaneSky = "City/PlaneSky";
    static constexpr std::string_view kBaloon = "City/Baloon";

    // The sky draws over the town: balloons, then planes, then clouds and rain.
    static constexpr int kBalloonOrder = 1400;
    static constexpr int kPlaneOrder = 1500;
    static constexpr int kCloudOrder = 1600;
    static constexpr int kRainOrder = 1700;

    // Registers the plane, the balloon and the claim dialog; call once before the scene loads.
    static void registerTemplates();

    struct Built {
        PlaneSwamp* planes = nullptr;
        BaloonSwamp* balloons = nullptr;
        Weather* weather = nullptr;
        eng::GameObject* decorations = nullptr;
    };
    // Everything under city ("City" when null); the weather follows the main camera when the
    // scene has one.
    static Built build(eng::Scene& scene, eng::GameObject* city = nullptr);

    static Built buildSky(eng::Scene& scene, eng::GameObject* city);
    static Weather* buildWeather(eng::Scene& scene);
    static eng::GameObject* buildDecorations(eng::Scene& scene, eng::GameObject* city);
};
