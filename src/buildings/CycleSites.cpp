#include "buildings/CycleSites.h"

#include "buildings/CoffeeBuilding.h"
#include "buildings/Hotel.h"
#include "buildings/House.h"
#include "buildings/ResourceSites.h"
#include "buildings/School.h"
#include "buildings/Wonder1.h"
#include "city/BankMachine.h"
#include "city/CityLifeScene.h"
#include "city/CityMap.h"
#include "city/TrafficScene.h"
#include "city/Wokerimg.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {

// Sorting orders: the ground plate under the building, the models above it.
constexpr int kGroundOrder = 0;
constexpr int kModelOrder = 10;

// Where the town figures start: the left end of the plot's front edge.
constexpr eng::Vec2 kFigureStart{-1.2f, -1.1f};
constexpr eng::Vec2 kSecondGuestStart{-0.9f, -1.35f};

// Seconds a car of the site drives before it leaves the town (the machines add their techs):
// about one cycle of a house's machine, so a car or two of each house is on the roads.
constexpr int kHouseCarTrip = 30;
constexpr int kHighRiseCarTrip = 40;
constexpr int kSchoolCarTrip = 40;

// The car machine of a site, on the road its block touches; none off the town map.
BankMachine* addMachine(eng::Scene& scene, BuildingParrent& kind, const std::string& id)
{
    const CityMap::Site* site = CityMap::findSite(id);
    if (!site) return nullptr;
    BankMachine* machine = TrafficScene::addBankMachine(scene, kind.gameObject(), *site);
    machine->gameObject()->setActive(false);
    return machine;
}

} // namespace

std::vector<eng::Vec3> CycleSites::frontWalk(eng::Vec2 from)
{
    // Down the front edge of the plot and up again (the iso edges run at half slope), then
    // back the same way: the walk starts over from its first point.
    const eng::Vec3 a{from.x, from.y, 0.0f};
    const eng::Vec3 b{from.x + 1.2f, from.y - 0.6f, 0.0f};
    const eng::Vec3 c{from.x + 2.4f, from.y, 0.0f};
    return {a, b, c, b, a};
}

std::vector<eng::Template> CycleSites::models(const std::string& name, const std::string& path, int count)
{
    std::vector<eng::Template> out;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        out.push_back(CityBuildingSites::artTemplate(name + n, path + "_" + n, kModelOrder));
    }
    return out;
}

eng::GameObject* CycleSites::addGround(eng::Scene& scene, BuildingParrent& kind, const std::string& path,
                                       const char* name)
{
    eng::GameObject* ground = CityBuildingSites::art(scene, name, path, kind.gameObject(), {}, kGroundOrder);
    ground->setActive(false);
    return ground;
}

void CycleSites::addFigure(eng::Scene& scene, BuildingParrent& kind, eng::Vec2 from)
{
    Wokerimg* figure = CityLifeScene::buildFigure(scene, kind.gameObject(), frontWalk(from));
    figure->gameObject()->setActive(false);
    kind.listPeople.emplace_back(figure->gameObject());
}

BuildingParrent* CycleSites::buildHouseOf(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data,
                                          bool highRise)
{
    auto* house = CityBuildingSites::makeSite<House>(scene, group, data);
    house->isHR = highRise;
    house->buildingBean->levelOfSkill = highRise ? kHighRiseCarTrip : kHouseCarTrip;
    const std::string art = highRise ? "building/highrise" : "building/house";
    house->baseFool = addGround(scene, *house, art + "_ground", "BaseFool");
    house->listUnlockByLevelPrelab = models(highRise ? "HighRise" : "House", art, kHouseModels);
    house->bankMachine = addMachine(scene, *house, data.id);
    addFigure(scene, *house, kFigureStart);
    return house;
}

BuildingParrent* CycleSites::buildHouse(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data)
{
    return buildHouseOf(scene, group, std::move(data), false);
}

BuildingParrent* CycleSites::buildHighRise(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data)
{
    return buildHouseOf(scene, group, std::move(data), true);
}

BuildingParrent* CycleSites::buildSchool(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data)
{
    auto* school = CityBuildingSites::makeSite<School>(scene, group, data);
    school->buildingBean->levelOfSkill = kSchoolCarTrip;
    school->mask = addGround(scene, *school, "building/school_ground", "Mask");
    school->listUnlockByLevelPrelab = models("School", "building/school", kSchoolModels);
    school->nofi = ResourceSites::addMarker(scene, *school);
    school->bankMachine = addMachine(scene, *school, data.id);
    return school;
}

BuildingParrent* CycleSites::buildHotel(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data)
{
    auto* hotel = CityBuildingSites::makeSite<Hotel>(scene, group, data);
    hotel->mask = addGround(scene, *hotel, "building/hotel_ground", "Mask");
    hotel->listUnlockByLevelPrelab = models("Hotel", "building/hotel", kHotelModels);
    hotel->nofi = ResourceSites::addMarker(scene, *hotel);
    addFigure(scene, *hotel, kFigureStart);
    addFigure(scene, *hotel, kSecondGuestStart);
    return hotel;
}

BuildingParrent* CycleSites::buildCoffee(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data)
{
    auto* shop = CityBuildingSites::makeSite<CoffeeBuilding>(scene, group, data);
    CityBuildingSites::addGroundAndParts(scene, *shop, "building/coffee", kCoffeeParts);
    shop->nofi = ResourceSites::addMarker(scene, *shop);
    return shop;
}

BuildingParrent* CycleSites::buildWonder(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data)
{
    // The second wonder has a look of its own.
    const std::string art = data.icon == GameItem::iconwonder2 ? "building/wonder2" : "building/wonder";
    auto* wonder = CityBuildingSites::makeSite<Wonder1>(scene, group, data);
    CityBuildingSites::addGroundAndParts(scene, *wonder, art, kWonderParts);
    return wonder;
}
