#include "buildings/CityBuildingSites.h"

#include "buildings/CityHall.h"
#include "buildings/Park.h"
#include "buildings/PowerPlant.h"
#include "economy/BuildingBean.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/EconomyScene.h"
#include "foundation/Nofi.h"
#include "foundation/PowerPlantCheck.h"

#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Template.h"

#include <string_view>

namespace {

// Sorting orders: ground art under the building, parts above it, the marker on top.
constexpr int kGroundOrder = 0;
constexpr int kBuildingOrder = 10;
constexpr int kMarkerOrder = 30;

// Positions are those of the economy's site grid (2.5 units, the hall in the middle), so
// these three kinds take the places the plain sites would otherwise fill.
struct SiteData {
    std::string tag;
    std::string id;
    int hallLevel = 1;
    int level = -1;
    eng::Vec3 position;
    WordIDs name{};
    WordIDs description{};
    WordIDs outputTitle{};
    GameItem icon = GameItem::coin;
    float effectScale = 1.0f;
};

eng::Template siteTemplate(std::string_view path) { return eng::Resources::loadTemplate(std::string(path)); }

template <class Kind> Kind* makeSite(eng::Scene& scene, eng::GameObject* group, const SiteData& data)
{
    eng::GameObject* go = scene.createObject(data.id, group);
    go->setTag(data.tag);
    go->transform().setPosition(data.position);
    auto* bean = go->addComponent<BuildingBean>();
    bean->idBuilding = data.id;
    bean->level = data.level;
    bean->nameOfBuildingID = data.name;
    bean->descriptionShortID = data.description;
    bean->descriptionID = data.description;
    bean->descriptionSkillID = data.description;
    bean->outputTitleID = data.outputTitle;
    bean->managerID = BuildingBean::kTakesNoManager;
    bean->icon = data.icon;
    bean->iconBuilding = data.icon;
    auto* kind = go->addComponent<Kind>();
    kind->buildingBean = bean;
    auto* control = go->addComponent<BuildingUnlockControl>();
    control->buildingBean = bean;
    // The hall is always built: it never needs trees or a build place.
    if (data.level < 1) {
        control->treesPrelab = siteTemplate(EconomyScene::kTrees);
        control->buildPlacePrelab = siteTemplate(EconomyScene::kBuildPlace);
    }
    control->buildingTimeUnlockPrelab = siteTemplate(EconomyScene::kCountdown);
    control->buildEffectScale = data.effectScale;
    if (eng::GameObject* marker = scene.instantiate(siteTemplate(EconomyScene::kUpgradeMarker), go)) {
        marker->setActive(false);
        control->notyUpgradeGo = marker;
    }
    go->addComponent<eng::BoxCollider2D>(eng::Vec2{2.4f, 2.4f});
    return kind;
}

} // namespace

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

eng::Template CityBuildingSites::artTemplate(const std::string& name, const std::string& path, int order)
{
    return eng::Template(name, [name, path, order](eng::Scene& scene, eng::GameObject* parent) {
        return art(scene, name, path, parent, {}, order);
    });
}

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
    if (!city) city = scene.find("City");
    if (!city) city = scene.createObject("City");
    Sites sites;
    sites.cityHall = buildCityHall(scene, city);
    sites.powerPlant = buildPowerPlant(scene, city);
    sites.park = buildPark(scene, city);
    return sites;
}

CityHall* CityBuildingSites::buildCityHall(eng::Scene& scene, eng::GameObject* city)
{
    const SiteData data{.tag = "CityHall",
                        .id = "CityHall",
                        .hallLevel = 1,
                        .level = 1,
                        .position = {0.0f, 0.0f, 0.0f},
                        .name = WordIDs::CityHall,
                        .description = WordIDs::CityHall,
                        .outputTitle = WordIDs::Builder,
                        .icon = GameItem::hall,
                        .effectScale = 1.5f};
    auto* hall = makeSite<CityHall>(scene, levelGroup(scene, city, data.hallLevel), data);
    for (int level = 1; level <= CityHall::kMaxLevel; ++level) {
        const std::string n = std::to_string(level);
        hall->listUnlockByLevelPrelab.push_back(artTemplate("CityHall" + n, "building/cityhall_" + n, kBuildingOrder));
    }
    return hall;
}

PowerPlant* CityBuildingSites::buildPowerPlant(eng::Scene& scene, eng::GameObject* city)
{
    const SiteData data{.tag = "PowerPlant",
                        .id = "PowerPlant",
                        .hallLevel = 2,
                        .level = BuildingBean::kLevelLocked,
                        .position = {5.0f, 2.5f, 0.0f},
                        .name = WordIDs::PowerPlant,
                        .description = WordIDs::Electric,
                        .outputTitle = WordIDs::Electric,
                        .icon = GameItem::iconpowerplant};
    auto* plant = makeSite<PowerPlant>(scene, levelGroup(scene, city, data.hallLevel), data);
    addGroundAndParts(scene, *plant, "building/powerplant", kPowerPlantParts);
    // The hint that brings the camera here when no electricity is free.
    plant->gameObject()->addComponent<PowerPlantCheck>();
    return plant;
}

Park* CityBuildingSites::buildPark(eng::Scene& scene, eng::GameObject* city)
{
    const SiteData data{.tag = "Park",
                        .id = "Park1",
                        .hallLevel = 9,
                        .level = BuildingBean::kLevelLocked,
                        .position = {-5.0f, -2.5f, 0.0f},
                        .name = WordIDs::Park,
                        .description = WordIDs::GenerateMoreMoney,
                        .outputTitle = WordIDs::Production,
                        .icon = GameItem::iconpark};
    auto* park = makeSite<Park>(scene, levelGroup(scene, city, data.hallLevel), data);
    addGroundAndParts(scene, *park, "building/park", kParkParts);
    eng::GameObject* go = park->gameObject();
    eng::GameObject* marker = scene.createObject("Nofi", go);
    // On the park's own plot (its upper left corner, clear of the upgrade badge on the right),
    // not over the plot above it.
    marker->transform().setLocalPosition({-0.7f, 0.7f, 0.0f});
    auto* nofi = marker->addComponent<Nofi>();
    nofi->icon = art(scene, "Icon", "building/nofi", marker, {}, kMarkerOrder)->getComponent<eng::SpriteRenderer>();
    marker->setActive(false);
    park->nofi = nofi;
    return park;
}
