/*
 * Assembles the scene objects of the resource sites. Each build method creates the site through
 * CityBuildingSites::makeSite, adds its ground and parts, and returns the building component. The
 * bolt factory and the saw hill also get a hidden shortage marker, while the lumber camp and the
 * mine get a hidden yard that holds their targets, crew and exit point. These two then have their
 * fields pointed at the yard's objects, which the building code uses later.
 */
#include "buildings/ResourceSites.h"

#include "buildings/BoltFactory.h"
#include "buildings/Farming.h"
#include "buildings/LumberFactory.h"
#include "buildings/MineFactory.h"
#include "buildings/OilPumpMachine.h"
#include "buildings/SawHill.h"
#include "city/CityLifeScene.h"
#include "city/CityMap.h"
#include "foundation/Nofi.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"

namespace {

constexpr int kMarkerOrder = 30;

eng::Vec3 at(eng::Vec2 p) { return {p.x, p.y, 0.0f}; }

} // namespace

// Clearings are stored in map coordinates, so the site's position is subtracted to make them
// local: a clearing at (5, 3) for a site at (2, 4) has its centre at (3, -1), and the point (-0.9,
// 0.6) lands at (2.1, -0.4). The template body lives in this source file, so a call from another
// one would not link without an explicit instantiation.
template <std::size_t N>
std::vector<eng::Vec3> ResourceSites::targetPlaces(const std::array<eng::Vec2, N>& own, const CityBuildingSites::SiteData& data)
{
    std::vector<eng::Vec3> places;
    for (const eng::Vec2 p : own) places.push_back(at(p));
    for (const CityMap::Clearing& clearing : CityMap::clearings()) {
        // Each clearing with the site's id adds its 11 points, so a camp with one clearing has 22
        // places and a mine 17.
        if (clearing.siteId != data.id) continue;
        const eng::Vec2 centre{clearing.position.x - data.position.x, clearing.position.y - data.position.y};
        for (const eng::Vec2 p : kClearingPlaces) places.push_back({centre.x + p.x, centre.y + p.y, 0.0f});
    }
    return places;
}

// The marker is a child of the building, so it moves with it. The caller has to store the returned
// pointer in its own nofi field.
Nofi* ResourceSites::addMarker(eng::Scene& scene, BuildingParrent& kind)
{
    eng::GameObject* marker = scene.createObject("Nofi", kind.gameObject());
    marker->transform().setLocalPosition({0.0f, 1.8f, 0.0f});
    auto* nofi = marker->addComponent<Nofi>();
    nofi->icon = CityBuildingSites::art(scene, "Icon", "building/nofi", marker, {}, kMarkerOrder)
                     ->getComponent<eng::SpriteRenderer>();
    // Hidden last, once the icon is attached; it stays so until a shortage shows it.
    marker->setActive(false);
    return nofi;
}

// The yard is switched off before the caller fills it, so the scenery does not show at a site that
// is still unbuilt. Storing it in otherObjectUnlock hands it to the building, which can then
// reveal it.
eng::GameObject* ResourceSites::addYard(eng::Scene& scene, BuildingParrent& kind, const char* name)
{
    eng::GameObject* yard = scene.createObject(name, kind.gameObject());
    yard->setActive(false);
    kind.otherObjectUnlock = yard;
    return yard;
}

BuildingParrent* ResourceSites::buildBoltFactory(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data)
{
    auto* factory = CityBuildingSites::makeSite<BoltFactory>(scene, group, data);
    CityBuildingSites::addGroundAndParts(scene, *factory, "building/boltfactory", kParts);
    factory->nofi = addMarker(scene, *factory);
    return factory;
}

BuildingParrent* ResourceSites::buildSawHill(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data)
{
    auto* mill = CityBuildingSites::makeSite<SawHill>(scene, group, data);
    CityBuildingSites::addGroundAndParts(scene, *mill, "building/sawhill", kParts);
    mill->nofi = addMarker(scene, *mill);
    return mill;
}

BuildingParrent* ResourceSites::buildFarming(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data)
{
    auto* farm = CityBuildingSites::makeSite<Farming>(scene, group, data);
    CityBuildingSites::addGroundAndParts(scene, *farm, "building/farming", kParts);
    return farm;
}

// The pump's production rows have empty input lists, so no shortage can arise and no marker is
// added.
BuildingParrent* ResourceSites::buildOilPump(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data)
{
    auto* pump = CityBuildingSites::makeSite<OilPumpMachine>(scene, group, data);
    CityBuildingSites::addGroundAndParts(scene, *pump, "building/oilpump", kParts);
    return pump;
}

BuildingParrent* ResourceSites::buildLumber(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data)
{
    auto* camp = CityBuildingSites::makeSite<LumberFactory>(scene, group, data);
    CityBuildingSites::addGroundAndParts(scene, *camp, "building/lumber", kParts);
    eng::GameObject* yard = addYard(scene, *camp, "Forest");
    eng::GameObject* trees = scene.createObject("Trees", yard);
    const std::vector<eng::Vec3> places = targetPlaces(kTreePlaces, data);
    // The index is passed along with the place. The site's own places come first in the list, so
    // their trees keep the same index with or without a clearing.
    for (std::size_t i = 0; i < places.size(); ++i)
        CityLifeScene::buildTree(scene, trees, places[i], static_cast<int>(i));
    camp->trees = trees;
    // An empty parent for the crew; the workers themselves are not created here, only their
    // template is handed over below.
    camp->workers = scene.createObject("Workers", yard);
    eng::GameObject* door = scene.createObject("WorkerOutputPoint", yard);
    door->transform().setLocalPosition(at(kCampDoor));
    camp->workerOutputPoint = door;
    camp->workerPrelab = CityLifeScene::lumberWorkerTemplate();
    // The truck belongs to the yard too, so it is hidden and shown together with the trees.
    CityLifeScene::buildTruck(scene, yard, at(kTruckFrom), at(kTruckTo));
    return camp;
}

BuildingParrent* ResourceSites::buildMine(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data)
{
    auto* mine = CityBuildingSites::makeSite<MineFactory>(scene, group, data);
    CityBuildingSites::addGroundAndParts(scene, *mine, "building/mine", kParts);
    eng::GameObject* yard = addYard(scene, *mine, "Quarry");
    eng::GameObject* rocks = scene.createObject("Jewels", yard);
    for (const eng::Vec3& place : targetPlaces(kRockPlaces, data)) CityLifeScene::buildJewel(scene, rocks, place);
    // The rocks go into the field called trees, where the mine looks for its targets. It has to be
    // the direct parent of the jewels, since the mine expects a Jewel on every child.
    mine->trees = rocks;
    mine->workers = scene.createObject("Workers", yard);
    eng::GameObject* tunnel = scene.createObject("WorkerOutputPoint", yard);
    // Puts the exit at the tunnel mouth, given relative to the yard like the rocks.
    tunnel->transform().setLocalPosition(at(kMineTunnel));
    mine->workerOutputPoint = tunnel;
    mine->workerPrelab = CityLifeScene::mineWorkerTemplate();
    return mine;
}
