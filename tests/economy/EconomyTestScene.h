// Scene pieces shared by the economy tests: player statics put back, a bus, HUD counters and
// building sites with their construction control.
#pragma once

#include "economy/BuildingBean.h"
#include "economy/BuildingParrent.h"
#include "economy/BuildingTimeUnlock.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/EconomyLinks.h"
#include "economy/ItemZone.h"
#include "economy/MissonPanel.h"
#include "economy/OfflineManager.h"
#include "economy/PlayerManager.h"
#include "economy/Tutorial.h"
#include "foundation/EventManager.h"
#include "foundation/SettingLoad.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Text.h"

#include <string>
#include <vector>

namespace economytest {

// Puts every player static back to the value it holds before any save file is read.
inline void resetPlayerStatics()
{
    PlayerManager::activeItemMisson = false;
    PlayerManager::cityLevelSuper = 0;
    PlayerManager::coin = 100;
    PlayerManager::worker = 2;
    PlayerManager::workerAll = 2;
    for (int* v : {&PlayerManager::car, &PlayerManager::ship, &PlayerManager::wood, &PlayerManager::food,
                   &PlayerManager::iron, &PlayerManager::people, &PlayerManager::peopleuse, &PlayerManager::electric,
                   &PlayerManager::electricUse, &PlayerManager::woodboard, &PlayerManager::happy, &PlayerManager::stone,
                   &PlayerManager::gold, &PlayerManager::ruby, &PlayerManager::diamond, &PlayerManager::oil,
                   &PlayerManager::bolt, &PlayerManager::hallLevel})
        *v = 0;
}

// The statics as a scene with a hall at level 1 starts, and the shared flags cleared.
inline void resetStatics()
{
    resetPlayerStatics();
    PlayerManager::hallLevel = 1;
    MissonPanel::currentMission.reset();
    OfflineManager::dialogOfflineShowing = false;
    Tutorial::isTutorialRunning = false;
    Tutorial::isCanShowUprade = true;
    Tutorial::stepTarget.reset();
    SettingLoad::isShowingDialogConfirm = false;
    EconomyLinks::reset();
}

// A building kind that saves its level when its construction finishes, as every kind does.
class TestKind : public BuildingParrent {
public:
    int upgrades = 0;
    int clicksPassed = 0;
    void BuildingUpgrade(eng::GameObject*, std::string, int) override
    {
        ++upgrades;
        eng::SaveFile::save(buildingBean->idBuilding, buildingBean->level);
    }
};

inline eng::Template namedTemplate(const std::string& name)
{
    return eng::Template(name, [name](eng::Scene& s, eng::GameObject* parent) { return s.createObject(name, parent); });
}

inline eng::Template countdownTemplate()
{
    return eng::Template("BuildingTimeUnlock", [](eng::Scene& s, eng::GameObject* parent) {
        eng::GameObject* go = s.createObject("BuildingTimeUnlock", parent);
        auto* c = go->addComponent<BuildingTimeUnlock>();
        c->txt = s.createObject("txt", go)->addComponent<eng::Text>();
        c->title = s.createObject("title", go)->addComponent<eng::Text>();
        c->buildEffectPrelab = namedTemplate("BuildEffect");
        return go;
    });
}

struct Site {
    eng::GameObject* object = nullptr;
    BuildingBean* bean = nullptr;
    TestKind* kind = nullptr;
    BuildingUnlockControl* control = nullptr;
};

// A building object under a parent named by its unlocking hall level, as the scene holds them.
inline Site addSite(eng::Scene& scene, const std::string& parentName, const std::string& id, int sceneLevel,
                    int costRows = 3, std::vector<int> times = {600, 600, 600})
{
    eng::GameObject* parent = scene.find(parentName);
    if (!parent) parent = scene.createObject(parentName);
    Site site;
    site.object = scene.createObject(id, parent);
    site.bean = site.object->addComponent<BuildingBean>();
    site.bean->idBuilding = id;
    site.bean->level = sceneLevel;
    site.bean->iconBuilding = GameItem::iconhouse;
    for (int k = 0; k < costRows; ++k)
        site.bean->listUpgrade.emplace_back(std::vector<BuildingBean::Items>{{GameItem::coin, 100 * (k + 1)}});
    site.kind = site.object->addComponent<TestKind>();
    site.kind->buildingBean = site.bean;
    site.control = site.object->addComponent<BuildingUnlockControl>();
    site.control->treesPrelab = namedTemplate("Trees");
    site.control->buildPlacePrelab = namedTemplate("BuildPlace");
    site.control->buildingTimeUnlockPrelab = countdownTemplate();
    site.control->setListTime(std::move(times));
    return site;
}

inline ItemZone* addCounter(eng::Scene& scene, GameItem item, eng::GameObject* parent = nullptr)
{
    eng::GameObject* go = scene.createObject(std::string(PlayerManager::gameItemName(item)) + "Zone", parent);
    auto* zone = go->addComponent<ItemZone>();
    zone->gameItem = item;
    zone->txt = scene.createObject("txt", go)->addComponent<eng::Text>();
    return zone;
}

inline void addBus(eng::Scene& scene) { scene.createObject("EventManager")->addComponent<EventManager>(); }

// The main camera the HUD canvas follows, looking at the origin.
inline eng::Camera* addMainCamera(eng::Scene& scene, float size = 8.0f)
{
    eng::GameObject* camera = scene.createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->transform().setLocalPosition({0, 0, -10});
    auto* cam = camera->addComponent<eng::Camera>();
    cam->setOrthographicSize(size);
    return cam;
}

} // namespace economytest
