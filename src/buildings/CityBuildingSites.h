// Builds the city hall, the power plant and the park on the City scene: each site with its
// record, its kind, its construction control, a tap collider and placeholder art.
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

    // The sites go under city, each in the group named by the hall level that opens it (made
    // when missing). countdown is the construction countdown template shown on a site while it
    // is being built.
    static Sites build(eng::Scene& scene, eng::GameObject* city, const eng::Template& countdown);

    // The child of city named after a hall level, made when missing.
    static eng::GameObject* levelGroup(eng::Scene& scene, eng::GameObject* city, int hallLevel);

private:
    static CityHall* buildCityHall(eng::Scene& scene, eng::GameObject* city, const eng::Template& countdown);
    static PowerPlant* buildPowerPlant(eng::Scene& scene, eng::GameObject* city, const eng::Template& countdown);
    static Park* buildPark(eng::Scene& scene, eng::GameObject* city, const eng::Template& countdown);
    // The ground shown once built, and the parts that stack up, all hidden until the level
    // shows them.
    static void addGroundAndParts(eng::Scene& scene, BuildingParrent& kind, const std::string& artPath, int parts,
                                  eng::Vec2 spacing);
    // An object drawing the placeholder-capable sprite at path.
    static eng::GameObject* art(eng::Scene& scene, const std::string& name, const std::string& path,
                                eng::GameObject* parent, eng::Vec3 localPosition, int order);
    static eng::Template artTemplate(const std::string& name, const std::string& path, int order);
};
