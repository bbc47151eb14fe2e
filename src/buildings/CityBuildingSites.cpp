#include "buildings/CityBuildingSites.h"

#include "buildings/CityHall.h"
#include "buildings/Park.h"
#include "buildings/PowerPlant.h"
#include "economy/BuildingBean.h"
#include "economy/BuildingUnlockControl.h"
#include "foundation/Nofi.h"

#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"

namespace {

// Sorting orders: ground art under the building, parts above it, the marker on top.
constexpr int kGroundOrder = 0;
constexpr int kBuildingOrder = 10;
constexpr int kMarkerOrder = 30;

struct SiteData {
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

template <class Kind>
Kind* makeSite(eng::Scene& scene, eng::GameObject* group, const SiteData& data, const eng::Template& trees,
               const eng::Template& buildPlace, const eng::Template& countdown)
{
    eng::GameObject* go = scene.createObject(data.id, group);
    go->setTag(data.id);
    go->transform().setLocalPosition(data.position);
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
    control->treesPrelab = trees;
    control->buildPlacePrelab = buildPlace;
    control->buildingTimeUnlockPrelab = countdown;
    control->buildEffectScale = data.effectScale;
    go->addComponent<eng::BoxCollider2D>(eng::Vec2{3.0f, 3.0f});
    return kind;
}

} // namespace

eng::GameObject* CityBuildingSites::levelGroup(eng::Scene& scene, eng::GameObject* city, int hallLevel)
{
    const std::string name = std::to_string(hallLevel);
    if (city) {
        if (eng::GameObject* found = city->find(name)) return found;
    } else if (eng::GameObject* found = scene.find(name)) {
        return found;
    }
    return scene.createObject(name, city);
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
                                          int parts, eng::Vec2 spacing)
{
    eng::GameObject* go = kind.gameObject();
    eng::GameObject* mask = art(scene, "Mask", artPath + "_ground", go, {}, kGroundOrder);
    mask->setActive(false);
    kind.mask = mask;
    // Parts in rows of three, rising as they are added.
    for (int i = 0; i < parts; ++i) {
        const std::string n = std::to_string(i);
        const eng::Vec3 at{spacing.x * static_cast<float>(i % 3 - 1), spacing.y * static_cast<float>(i / 3), 0.0f};
        eng::GameObject* part = art(scene, "Part" + n, artPath + "_" + n, go, at, kBuildingOrder + i);
        part->setActive(false);
        kind.listUnlockByLevel.emplace_back(part);
    }
}

CityBuildingSites::Sites CityBuildingSites::build(eng::Scene& scene, eng::GameObject* city,
                                                  const eng::Template& countdown)
{
    Sites sites;
    sites.cityHall = buildCityHall(scene, city, countdown);
    sites.powerPlant = buildPowerPlant(scene, city, countdown);
    sites.park = buildPark(scene, city, countdown);
    return sites;
}

CityHall* CityBuildingSites::buildCityHall(eng::Scene& scene, eng::GameObject* city, const eng::Template& countdown)
{
    SiteData data{"CityHall",     1,   1, {0.0f, 0.0f, 0.0f}, WordIDs::CityHall, WordIDs::CityHall, WordIDs::Builder,
                  GameItem::hall, 1.5f};
    auto* hall = makeSite<CityHall>(scene, levelGroup(scene, city, data.hallLevel), data, {}, {}, countdown);
    for (int level = 1; level <= CityHall::kMaxLevel; ++level) {
        const std::string n = std::to_string(level);
        hall->listUnlockByLevelPrelab.push_back(artTemplate("CityHall" + n, "buildings/cityhall_" + n, kBuildingOrder));
    }
    return hall;
}

PowerPlant* CityBuildingSites::buildPowerPlant(eng::Scene& scene, eng::GameObject* city, const eng::Template& countdown)
{
    SiteData data{"PowerPlant",
                  2,
                  -1,
                  {5.0f, 2.5f, 0.0f},
                  WordIDs::PowerPlant,
                  WordIDs::Electric,
                  WordIDs::Electric,
                  GameItem::iconpowerplant,
                  1.0f};
    auto* plant = makeSite<PowerPlant>(scene, levelGroup(scene, city, data.hallLevel), data,
                                       artTemplate("Trees", "buildings/trees", kGroundOrder),
                                       artTemplate("BuildPlace", "buildings/buildplace", kGroundOrder), countdown);
    addGroundAndParts(scene, *plant, "buildings/powerplant", kPowerPlantParts, {0.4f, 0.3f});
    return plant;
}

Park* CityBuildingSites::buildPark(eng::Scene& scene, eng::GameObject* city, const eng::Template& countdown)
{
    SiteData data{"Park",
                  9,
                  -1,
                  {-5.0f, -2.5f, 0.0f},
                  WordIDs::Park,
                  WordIDs::GenerateMoreMoney,
                  WordIDs::Production,
                  GameItem::iconpark,
                  1.0f};
    auto* park = makeSite<Park>(scene, levelGroup(scene, city, data.hallLevel), data,
                                artTemplate("Trees", "buildings/trees", kGroundOrder),
                                artTemplate("BuildPlace", "buildings/buildplace", kGroundOrder), countdown);
    addGroundAndParts(scene, *park, "buildings/park", kParkParts, {0.5f, 0.4f});
    eng::GameObject* go = park->gameObject();
    eng::GameObject* marker = scene.createObject("Nofi", go);
    marker->transform().setLocalPosition({0.0f, 1.8f, 0.0f});
    auto* nofi = marker->addComponent<Nofi>();
    nofi->icon = art(scene, "Icon", "buildings/nofi", marker, {}, kMarkerOrder)->getComponent<eng::SpriteRenderer>();
    marker->setActive(false);
    park->nofi = nofi;
    return park;
}
