// Builds the town's building sites on the City scene: one site per entry of the town map, each
// with its record, the kind that stands on its tag (a plain site where no kind is listed), its
// construction control, a tap collider and its art.
#pragma once

#include "city/CityMap.h"
#include "economy/BuildingBean.h"
#include "economy/GameItem.h"
#include "foundation/WordIDs.h"

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Template.h"

#include <string>

namespace eng {
class Scene;
} // namespace eng
class BuildingParrent;
class BuildingUnlockControl;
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

    // What a kind's site is made from: the map's entry plus the texts and starting values
    // the kind gives it.
    struct SiteData {
        std::string tag;
        std::string id;
        int hallLevel = 1;
        int level = BuildingBean::kLevelLocked;
        eng::Vec3 position;
        WordIDs name{};
        WordIDs description{};
        WordIDs shortDescription{};
        WordIDs outputTitle{};
        WordIDs skillLabel{};
        GameItem icon = GameItem::coin;
        int managerID = BuildingBean::kNoManager;
        float effectScale = 1.0f;
    };

    // Builds one site of a kind under its level group and returns the kind (none for a site
    // whose building is not one of the kinds).
    using KindBuilder = BuildingParrent* (*)(eng::Scene& scene, eng::GameObject* group, SiteData data);

    // Parts stacked on the park and the power plant as they rise.
    static constexpr int kParkParts = 6;
    static constexpr int kPowerPlantParts = 6;

    // Every site of the town map under city/Buildings/<opening hall level> (made when missing;
    // a new "City" root without city). The trees, build place, countdown and upgrade marker
    // come from the economy's registered site templates.
    static Sites build(eng::Scene& scene, eng::GameObject* city = nullptr);

    // city/Buildings/<hallLevel>, made when missing.
    static eng::GameObject* levelGroup(eng::Scene& scene, eng::GameObject* city, int hallLevel);

    // A map entry's site data with the name of its kind.
    static SiteData siteData(const CityMap::Site& site);

    // A site's object with its record, the kind, then the construction control, the upgrade
    // marker and the tap collider, in the order their steps need (the kind starts before the
    // control, so its tables exist when a saved construction resumes).
    template <class Kind> static Kind* makeSite(eng::Scene& scene, eng::GameObject* group, const SiteData& data)
    {
        BuildingBean* bean = beginSite(scene, group, data);
        auto* kind = bean->gameObject()->addComponent<Kind>();
        kind->buildingBean = bean;
        finishSite(scene, *bean, data);
        return kind;
    }
    // A site with its record, construction control, upgrade marker and tap collider but no
    // building kind: the caller adds what stands on it.
    static BuildingBean* makeRecordSite(eng::Scene& scene, eng::GameObject* group, const SiteData& data);

    // The kinds of the town.
    static BuildingParrent* buildCityHall(eng::Scene& scene, eng::GameObject* group, SiteData data);
    static BuildingParrent* buildPowerPlant(eng::Scene& scene, eng::GameObject* group, SiteData data);
    static BuildingParrent* buildPark(eng::Scene& scene, eng::GameObject* group, SiteData data);

    // The ground shown once built, and the parts that stack up, all hidden until the level
    // shows them.
    static void addGroundAndParts(eng::Scene& scene, BuildingParrent& kind, const std::string& artPath, int parts);
    // An object drawing the sprite at path.
    static eng::GameObject* art(eng::Scene& scene, const std::string& name, const std::string& path,
                                eng::GameObject* parent, eng::Vec3 localPosition, int order);
    static eng::Template artTemplate(const std::string& name, const std::string& path, int order);

private:
    static BuildingBean* beginSite(eng::Scene& scene, eng::GameObject* group, const SiteData& data);
    static BuildingUnlockControl* finishSite(eng::Scene& scene, BuildingBean& bean, const SiteData& data);
};
