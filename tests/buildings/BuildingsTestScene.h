// Scene pieces shared by the building tests: the statics put back, an event recorder and a
// city of the three sites with the counters that apply stock changes.
#pragma once

#include "economy/EconomyTestScene.h"

#include "buildings/BuildingLinks.h"
#include "buildings/CityBuildingSites.h"
#include "buildings/CityHall.h"
#include "buildings/Park.h"
#include "buildings/PowerPlant.h"
#include "economy/BuildingBean.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/EconomyScene.h"
#include "economy/ItemZone.h"
#include "economy/PlayerManager.h"
#include "foundation/EventManager.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/headless/TestHost.h"

#include <string>
#include <utility>
#include <vector>

namespace buildingstest {

inline void resetStatics()
{
    economytest::resetStatics();
    BuildingLinks::reset();
}

// What the bus carried of stock changes, floating texts and hall upgrades, in order.
class BusRecorder : public eng::Component {
public:
    struct Entry {
        std::string name;
        std::string param;
        int param2 = 0;
        double at = 0.0;
    };
    std::vector<Entry> got;

    std::vector<Entry> named(const std::string& name) const
    {
        std::vector<Entry> out;
        for (const Entry& e : got)
            if (e.name == name) out.push_back(e);
        return out;
    }
    void onUpdate(eng::GameObject*, std::string param, int param2) { add("updateItemUI", std::move(param), param2); }
    void onText(eng::GameObject*, std::string param, int param2)
    {
        add("EffectManager_TextCrit", std::move(param), param2);
    }
    void onHall(eng::GameObject*, std::string param, int param2) { add("CityHallUpgraded", std::move(param), param2); }

protected:
    void onEnable() override
    {
        EventManager::StartListening("updateItemUI", this, &BusRecorder::onUpdate);
        EventManager::StartListening("EffectManager_TextCrit", this, &BusRecorder::onText);
        EventManager::StartListening("CityHallUpgraded", this, &BusRecorder::onHall);
    }

private:
    void add(std::string name, std::string param, int param2)
    {
        got.push_back({std::move(name), std::move(param), param2, eng::Time::timeSinceLevelLoadAsDouble()});
    }
};

// The city: bus, player state, one counter per stock these buildings touch, a recorder and
// the three sites.
struct City {
    CityBuildingSites::Sites sites;
    BusRecorder* recorder = nullptr;

    void build(eng::Scene& scene)
    {
        economytest::addBus(scene);
        scene.createObject("PlayerManager")->addComponent<PlayerManager>();
        for (GameItem item :
             {GameItem::coin, GameItem::wood, GameItem::food, GameItem::worker, GameItem::electric, GameItem::people,
              GameItem::woodboard, GameItem::stone, GameItem::gold, GameItem::bolt, GameItem::diamond, GameItem::oil})
            economytest::addCounter(scene, item);
        recorder = scene.createObject("Recorder")->addComponent<BusRecorder>();
        EconomyScene::registerEconomyTemplates();
        sites = CityBuildingSites::build(scene, scene.createObject("City"));
    }
};

} // namespace buildingstest
