// Builds the city hall, the power plant and the park on the City scene: each site with its
// record, its kind, its construction control, a tap collider and its art, in the
// same layout and with the same site templates as the economy's other building sites.
#pragma once

#include "platform/Math.h"
#include "platform/Template.h"

#include <string>

namespace eng {
class GameObject;
class Scene;
} // namespace eng
class BuildingParrent;
class CityHall;
class Park;
class PowerPlant;

class CityBuildingSites {
public:
    struct Sites {
        CityHall* cityHall = nullptr;
        PowerPlant* powerPlant = nullptr;
        Park* park = nullptr;
    };

    // Parts stacked on the park and the power plant as they rise.
    static constexpr int kParkParts = 6;
    static constexpr int kPowerPlantParts = 6;

    // The three sites under city/Buildings/<opening hall level> (made when missing; a new
    // "City" root without city). The trees, build place, countdown and upgrade marker come from
    // the economy's registered site templates.
    static Sites build(eng::Scene& scene, eng::GameObject* city = nullptr);

    // city/Buildings/<hallLevel>, made when missing.
    static eng::GameObject* levelGroup(eng::Scene& scene, eng::GameObject* city, int hallLevel);

private:
    static CityHall* buildCityHall(eng::Scene& scene, eng::GameObject* city);
    static PowerPlant* buildPowerPlant(eng::Scene& scene, eng::GameObject* city);
    static Park* buildPark(eng::Scene& scene, eng::GameObject* city);
    // The ground shown once built, and the parts that stack up, all hidden until the level
    // shows them.
    static void addGroundAndParts(eng::Scene& scene, BuildingParrent& kind, const std::string& artPath, int parts);
    // An object drawing the sprite at path (a labelled placeholder until the art exists).
    static eng::GameObject* art(eng::Scene& scene, const std::string& name, const std::string& path,
                                eng::GameObject* parent, eng::Vec3 localPosition, int order);
    static eng::Template artTemplate(const std::string& name, const std::string& path, int order);
};
