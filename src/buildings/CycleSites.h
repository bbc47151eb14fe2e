// The sites of the school, the wonders, the hotel, the coffee shops and the houses: each
// kind's record, its models or stacked parts, shortage marker, car machine and walking town
// figures, placed relative to the site.
#pragma once

#include "buildings/CityBuildingSites.h"

#include "platform/Math.h"

#include <string>
#include <vector>

class BuildingParrent;

class CycleSites {
public:
    // Swapped models of each kind (one every three levels; the last holds from there on).
    static constexpr int kHouseModels = 5;
    static constexpr int kSchoolModels = 4;
    static constexpr int kHotelModels = 4;
    // Stacked parts of the coffee shop and the wonders.
    static constexpr int kCoffeeParts = 6;
    static constexpr int kWonderParts = 6;
    // Guests walking round the hotel.
    static constexpr int kHotelGuests = 2;

    static BuildingParrent* buildHouse(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);
    static BuildingParrent* buildHighRise(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);
    static BuildingParrent* buildSchool(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);
    static BuildingParrent* buildHotel(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);
    static BuildingParrent* buildCoffee(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);
    static BuildingParrent* buildWonder(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);

    // The walk of a town figure in front of a site, from its local start point: along the
    // front of the plot and back, on the block's own ground.
    static std::vector<eng::Vec3> frontWalk(eng::Vec2 from);

private:
    static BuildingParrent* buildHouseOf(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data,
                                         bool highRise);
    // The models of a swapped-model kind: templates of path_0 .. path_{count - 1}.
    static std::vector<eng::Template> models(const std::string& name, const std::string& path, int count);
    // A hidden ground art under the site, shown once it is built.
    static eng::GameObject* addGround(eng::Scene& scene, BuildingParrent& kind, const std::string& path,
                                      const char* name);
    // A town figure of the site, hidden until the building shows it.
    static void addFigure(eng::Scene& scene, BuildingParrent& kind, eng::Vec2 from);
};
