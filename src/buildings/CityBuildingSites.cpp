/*
 * Turns the town map into scene objects. The build function walks the map in order, finds or
 * creates the group for each site's hall level and looks the tag up in a table of builder
 * functions; a tag without an entry gets a plain site instead. A kind's builder creates the object
 * and its record, adds the kind, then adds the construction control, marker and collider, and
 * hangs the art on the finished site last. The hall, power plant and park are also handed back to
 * the caller, so other code can reach them without searching the scene.
 */
#include "buildings/CityBuildingSites.h"

#include "buildings/CityHall.h"
#include "buildings/CycleSites.h"
#include "buildings/KindTexts.h"
#include "buildings/MachineSites.h"
#include "buildings/Park.h"
#include "buildings/PowerPlant.h"
#include "buildings/ResourceSites.h"
#include "economy/BuildingBean.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/EconomyScene.h"
#include "economy/PlayerManager.h"
#include "foundation/Nofi.h"
#include "foundation/PowerPlantCheck.h"

#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Template.h"

#include <array>
#include <string_view>

namespace {

// Sorting orders: ground art under the building, parts above it, the marker on top.
constexpr int kGroundOrder = 0;
// A part draws at this order plus its index, so the six parts of the park or power plant use 10 to
// 15. Index 20 would reach the marker's order of 30.
constexpr int kBuildingOrder = 10;
constexpr int kMarkerOrder = 30;

// Makes the owned string that loadTemplate is given, since the template paths arrive here as
// views.
eng::Template siteTemplate(std::string_view path) { return eng::Resources::loadTemplate(std::string(path)); }

// The kind that stands on each tag's sites; a tag not listed gets a plain site.
struct KindEntry {
    std::string_view tag;
    CityBuildingSites::KindBuilder build;
};

// One line a kind; the size follows the lines.
const KindEntry kKinds[] = {
    {"CityHall", CityBuildingSites::buildCityHall},
    {"PowerPlant", CityBuildingSites::buildPowerPlant},
    {"Park", CityBuildingSites::buildPark},
    {"Lumber", ResourceSites::buildLumber},
    {"MineFactory", ResourceSites::buildMine},
    {"BoltFactory", ResourceSites::buildBoltFactory},
    {"SawHill", ResourceSites::buildSawHill},
    {"Farming", ResourceSites::buildFarming},
    {"OilPumb", ResourceSites::buildOilPump},
    {"House", CycleSites::buildHouse},
    {"HouseResident", CycleSites::buildHighRise},
    {"School", CycleSites::buildSchool},
    {"Hotel", CycleSites::buildHotel},
    {"Coffee", CycleSites::buildCoffee},
    {"Wonder", CycleSites::buildWonder},
    {"Bank", MachineSites::buildBank},
    {"SuperMarket", MachineSites::buildSuperMarket},
    {"SailboatFactory", MachineSites::buildSailboatFactory},
    {"TrawlerFactory", MachineSites::buildTrawlerFactory},
    {"CruiseShipFactory", MachineSites::buildCruiseShipFactory},
    {"CargoShipFactory", MachineSites::buildCargoShipFactory},
    {"CarFactory", MachineSites::buildCarFactory},
};

// Linear search by exact, case-sensitive match, so a tag must be spelled here just as in the town
// map ("OilPumb", for example). Null tells build to fall back to a plain site.
CityBuildingSites::KindBuilder kindBuilder(std::string_view tag)
{
    for (const KindEntry& entry : kKinds)
        if (entry.tag == tag) return entry.build;
    return nullptr;
}

} // namespace

// Level and effectScale keep their SiteData defaults here; a kind that starts differently, like
// the city hall, changes its own copy before making the site.
CityBuildingSites::SiteData CityBuildingSites::siteData(const CityMap::Site& site)
{
    SiteData data;
    data.tag = site.tag;
    data.id = site.id;
    data.hallLevel = site.hallLevel;
    data.position = {site.position.x, site.position.y, 0.0f};
    data.icon = site.icon;
    // The texts are looked up by icon, not by tag, so sites sharing an icon share their name and
    // descriptions.
    const KindTexts texts = KindTexts::of(site.icon);
    data.name = texts.name;
    data.description = texts.description;
    data.shortDescription = texts.shortDescription;
    data.outputTitle = texts.outputTitle;
    data.skillLabel = texts.skillLabel;
    // These are two separate states: a kind that accepts managers starts with none assigned, while
    // the other value marks a kind that takes none at all.
    data.managerID = texts.takesManager ? BuildingBean::kNoManager : BuildingBean::kTakesNoManager;
    return data;
}

// First half of every kind's site: the object, named after the building id, and a filled record.
// It must run before the kind is added, because makeSite hands this record to the kind, and
// finishSite later needs the record's object.
BuildingBean* CityBuildingSites::beginSite(eng::Scene& scene, eng::GameObject* group, const SiteData& data)
{
    eng::GameObject* go = scene.createObject(data.id, group);
    go->setTag(data.tag);
    go->transform().setPosition(data.position);
    auto* bean = go->addComponent<BuildingBean>();
    bean->idBuilding = data.id;
    bean->level = data.level;
    bean->nameOfBuildingID = data.name;
    bean->descriptionShortID = data.shortDescription;
    bean->descriptionID = data.description;
    bean->descriptionSkillID = data.skillLabel;
    bean->outputTitleID = data.outputTitle;
    bean->managerID = data.managerID;
    bean->icon = data.icon;
    bean->iconBuilding = data.icon;
    return bean;
}

// Runs the same two halves as makeSite with no kind added between them.
BuildingBean* CityBuildingSites::makeRecordSite(eng::Scene& scene, eng::GameObject* group, const SiteData& data)
{
    BuildingBean* bean = beginSite(scene, group, data);
    finishSite(scene, *bean, data);
    return bean;
}

// Second half of a site. The level tested below is the one in data, so a kind that starts built
// must set it before makeSite is called.
BuildingUnlockControl* CityBuildingSites::finishSite(eng::Scene& scene, BuildingBean& bean, const SiteData& data)
{
    eng::GameObject* go = bean.gameObject();
    auto* control = go->addComponent<BuildingUnlockControl>();
    control->buildingBean = &bean;
    // The hall is always built: it never needs trees or a build place.
    if (data.level < 1) {
        control->treesPrelab = siteTemplate(EconomyScene::kTrees);
        control->buildPlacePrelab = siteTemplate(EconomyScene::kBuildPlace);
    }
    control->buildingTimeUnlockPrelab = siteTemplate(EconomyScene::kCountdown);
    control->buildEffectScale = data.effectScale;
    // Without an instance the control's marker reference simply stays unset. A created marker
    // starts hidden.
    if (eng::GameObject* marker = scene.instantiate(siteTemplate(EconomyScene::kUpgradeMarker), go)) {
        marker->setActive(false);
        control->notyUpgradeGo = marker;
    }
    // Slightly smaller than the map's 2.5-unit spacing, so the colliders of neighbouring sites
    // leave a gap of 0.1 and a tap cannot land on two of them.
    go->addComponent<eng::BoxCollider2D>(eng::Vec2{2.4f, 2.4f});
    return control;
}

// Sites with the same hall level share one group, because the number's decimal text is looked up
// before a new object is made. The city must not be null; build makes sure of that.
eng::GameObject* CityBuildingSites::levelGroup(eng::Scene& scene, eng::GameObject* city, int hallLevel)
{
    eng::GameObject* sites = city->find("Buildings");
    if (!sites) sites = scene.createObject("Buildings", city);
    const std::string name = std::to_string(hallLevel);
    if (eng::GameObject* found = sites->find(name)) return found;
    return scene.createObject(name, sites);
}

eng::GameObject* CityBuildingSites::art(eng::Scene& scene, const std::string& name, const std::string& path,
                                        eng::GameObject* parent, eng::Vec3 localPosition, int order)
{
    eng::GameObject* go = scene.createObject(name, parent);
    go->transform().setLocalPosition(localPosition);
    auto* renderer = go->addComponent<eng::SpriteRenderer>(eng::ResourceImages::load(path));
    renderer->setSortingOrder(order);
    return go;
}

// The callback captures name, path and order by value because it is run after this function has
// returned. The sprite is loaded when the callback runs, not when the template is made.
eng::Template CityBuildingSites::artTemplate(const std::string& name, const std::string& path, int order)
{
    return eng::Template(name, [name, path, order](eng::Scene& scene, eng::GameObject* parent) {
        return art(scene, name, path, parent, {}, order);
    });
}

// Picture names follow from artPath: "building/park" with six parts gives building/park_ground and
// building/park_0 to building/park_5. Parts enter listUnlockByLevel in index order, so a list
// position matches its picture number.
void CityBuildingSites::addGroundAndParts(eng::Scene& scene, BuildingParrent& kind, const std::string& artPath,
                                          int parts)
{
    eng::GameObject* go = kind.gameObject();
    eng::GameObject* mask = art(scene, "Mask", artPath + "_ground", go, {}, kGroundOrder);
    mask->setActive(false);
    kind.mask = mask;
    // Each part's picture covers the whole site and draws its piece in its own place, later
    // parts in front of earlier ones.
    for (int i = 0; i < parts; ++i) {
        const std::string n = std::to_string(i);
        eng::GameObject* part = art(scene, "Part" + n, artPath + "_" + n, go, {}, kBuildingOrder + i);
        part->setActive(false);
        kind.listUnlockByLevel.emplace_back(part);
    }
}

CityBuildingSites::Sites CityBuildingSites::build(eng::Scene& scene, eng::GameObject* city)
{
    // A given city is used as it is; otherwise an existing "City" object is reused before a new
    // one is made.
    if (!city) city = scene.find("City");
    if (!city) city = scene.createObject("City");
    Sites sites;
    for (const CityMap::Site& site : CityMap::sites()) {
        eng::GameObject* group = levelGroup(scene, city, site.hallLevel);
        if (KindBuilder builder = kindBuilder(site.tag)) {
            BuildingParrent* kind = builder(scene, group, siteData(site));
            // The cast yields null for any other kind, so a slot stays open until its kind turns
            // up, and the first one found is kept.
            if (!sites.cityHall) sites.cityHall = dynamic_cast<CityHall*>(kind);
            if (!sites.powerPlant) sites.powerPlant = dynamic_cast<PowerPlant*>(kind);
            if (!sites.park) sites.park = dynamic_cast<Park*>(kind);
        } else {
            EconomyScene::buildPlainSite(scene, group, site.tag, site.id, site.icon, site.position);
        }
    }
    return sites;
}

BuildingParrent* CityBuildingSites::buildCityHall(eng::Scene& scene, eng::GameObject* group, SiteData data)
{
    // Both values have to be set before makeSite: beginSite copies the level into the record, and
    // finishSite reads it to leave out the trees and build place.
    data.level = 1;
    data.effectScale = 1.5f;
    auto* hall = makeSite<CityHall>(scene, group, data);
    // The model for level L lands at index L - 1, which is how CityHall::activeListLevel picks it;
    // level 3 uses index 2 and building/cityhall_3.
    for (int level = 1; level <= CityHall::kMaxLevel; ++level) {
        const std::string n = std::to_string(level);
        hall->listUnlockByLevelPrelab.push_back(artTemplate("CityHall" + n, "building/cityhall_" + n, kBuildingOrder));
    }
    return hall;
}

BuildingParrent* CityBuildingSites::buildPowerPlant(eng::Scene& scene, eng::GameObject* group, SiteData data)
{
    auto* plant = makeSite<PowerPlant>(scene, group, data);
    addGroundAndParts(scene, *plant, "building/powerplant", kPowerPlantParts);
    // The hint that brings the camera here when no electricity is free.
    plant->gameObject()->addComponent<PowerPlantCheck>();
    return plant;
}

BuildingParrent* CityBuildingSites::buildPark(eng::Scene& scene, eng::GameObject* group, SiteData data)
{
    auto* park = makeSite<Park>(scene, group, data);
    addGroundAndParts(scene, *park, "building/park", kParkParts);
    eng::GameObject* go = park->gameObject();
    eng::GameObject* marker = scene.createObject("Nofi", go);
    // On the park's own plot (its upper left corner, clear of the upgrade badge on the right),
    // not over the plot above it.
    marker->transform().setLocalPosition({-0.7f, 0.7f, 0.0f});
    auto* nofi = marker->addComponent<Nofi>();
    // The icon is a child of the marker, so switching the marker on or off shows or hides both.
    nofi->icon = art(scene, "Icon", "building/nofi", marker, {}, kMarkerOrder)->getComponent<eng::SpriteRenderer>();
    marker->setActive(false);
    park->nofi = nofi;
    return park;
}
