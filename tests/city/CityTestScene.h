// Scene pieces shared by the city tests: a scripted random source, the bus with counters that
// apply stock changes and a recorder, a two-crossing road, and a small building that owns a
// machine the way the building kinds do.
#pragma once

#include "buildings/BuildingsTestScene.h"

#include "city/BankMachine.h"
#include "city/Car.h"
#include "city/NoteRoad.h"
#include "city/Point4.h"
#include "city/RoadNetwork.h"
#include "city/ShipMachine.h"
#include "city/TrafficScene.h"
#include "economy/BuildingBean.h"
#include "economy/PlayerManager.h"
#include "foundation/Nofi.h"

#include "platform/GameObject.h"
#include "platform/Presentation.h"
#include "platform/Random.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/headless/TestHost.h"

#include <deque>
#include <string>
#include <vector>

namespace citytest {

// Draws what the test queued, in order; once empty, the lower bound of each range.
class ScriptedRandom : public eng::RandomSource {
public:
    std::deque<int> ints;
    std::deque<float> floats;
    std::vector<std::pair<int, int>> asked;
    int rangeInt(int lo, int hi) override
    {
        asked.emplace_back(lo, hi);
        if (ints.empty()) return lo;
        const int v = ints.front();
        ints.pop_front();
        return v;
    }
    float rangeFloat(float lo, float hi) override
    {
        if (floats.empty()) return lo;
        const float v = floats.front();
        floats.pop_front();
        return v < lo ? lo : (v > hi ? hi : v);
    }
};

// Two crossings side by side: P's A side faces Q's C side.
struct TwoCrossings {
    Point4* p = nullptr;
    Point4* q = nullptr;

    static Point4* crossing(eng::Scene& scene, const std::string& name, float x)
    {
        eng::GameObject* go = scene.createObject(name);
        go->transform().setPosition({x, 0, 0});
        auto* point = go->addComponent<Point4>();
        eng::Ref<eng::GameObject>* notes[] = {&point->noteA, &point->noteB, &point->noteC, &point->noteD};
        const float dx[] = {0.2f, 0.2f, -0.2f, -0.2f};
        const float dy[] = {-0.1f, 0.1f, 0.1f, -0.1f};
        const char* names[] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* node = scene.createObject(names[i], go);
            node->transform().setPosition({x + dx[i], dy[i], 0});
            node->addComponent<NoteRoad>()->point4 = point;
            *notes[i] = node;
        }
        return point;
    }
    void build(eng::Scene& scene)
    {
        p = crossing(scene, "P", 0.0f);
        q = crossing(scene, "Q", 3.0f);
        p->connectA = q;
        q->connectC = p;
    }
    static NoteRoad* node(Point4* c, const char* name) { return c->gameObject()->find(name)->getComponent<NoteRoad>(); }
};

// The bus, the player state with the vehicle templates, counters for the stocks vehicles and
// machines touch, and a recorder of what the bus carried.
struct Town {
    buildingstest::BusRecorder* recorder = nullptr;
    PlayerManager* player = nullptr;

    void build(eng::Scene& scene)
    {
        economytest::addBus(scene);
        player = scene.createObject("PlayerManager")->addComponent<PlayerManager>();
        TrafficScene::registerTrafficTemplates();
        TrafficScene::fillCarTemplates(*player);
        // Item icons for the missing-input marker.
        for (int i = 0; i < kGameItemCount; ++i) player->ListGameItemSprite.emplace_back();
        for (GameItem item : {GameItem::coin, GameItem::car, GameItem::ship, GameItem::food, GameItem::wood,
                              GameItem::woodboard, GameItem::stone})
            economytest::addCounter(scene, item);
        recorder = scene.createObject("Recorder")->addComponent<buildingstest::BusRecorder>();
    }
    int sum(const std::string& item) const
    {
        int total = 0;
        for (const auto& e : recorder->named("updateItemUI"))
            if (e.param == item) total += e.param2;
        return total;
    }
    std::vector<buildingstest::BusRecorder::Entry> posts(const std::string& item) const
    {
        std::vector<buildingstest::BusRecorder::Entry> out;
        for (const auto& e : recorder->named("updateItemUI"))
            if (e.param == item) out.push_back(e);
        return out;
    }
};

// A building with a record of the kind and rows given, at level 1, and an out point node.
struct FixtureBuilding {
    BuildingBean* bean = nullptr;
    eng::GameObject* go = nullptr;
    eng::GameObject* out = nullptr;

    void build(eng::Scene& scene, GameItem icon, std::vector<BuildingBean::BUnlock> rows, int level = 1)
    {
        go = scene.createObject("Fixture");
        go->transform().setPosition({0, 0, 0});
        bean = go->addComponent<BuildingBean>();
        bean->idBuilding = "Fixture";
        bean->iconBuilding = icon;
        bean->level = level;
        bean->listUnlock = std::move(rows);
        out = scene.createObject("Out");
        out->transform().setPosition({2, 1, 0});
    }
    // A machine set up as the kinds set one up: bar, start point, out point, optional marker.
    template <class Machine>
    Machine* machine(eng::Scene& scene, bool withMarker)
    {
        eng::GameObject* m = scene.createObject("Machine", go);
        auto* machine = m->addComponent<Machine>();
        machine->buildingBean = bean;
        machine->progress = scene.createObject("Bar", m)->template addComponent<eng::Image>();
        machine->IconDone = scene.createObject("Done", m)->template addComponent<eng::Image>();
        eng::GameObject* start = scene.createObject("Start", m);
        start->transform().setPosition({0.5f, -0.5f, 0});
        machine->startPoint = start;
        machine->outPoint = out;
        if (withMarker) {
            eng::GameObject* marker = scene.createObject("Nofi", m);
            auto* nofi = marker->addComponent<Nofi>();
            nofi->icon = scene.createObject("Icon", marker)->addComponent<eng::SpriteRenderer>();
            marker->setActive(false);
            machine->nofi = nofi;
        }
        return machine;
    }
};

inline BuildingBean::BUnlock row(float time, std::vector<BuildingBean::Items> in, std::vector<BuildingBean::Items> out)
{
    return BuildingBean::BUnlock(time, 1, 1, std::move(in), std::move(out));
}

inline std::vector<Car*> vehicles(eng::Scene& scene)
{
    std::vector<Car*> out;
    for (Car* c : scene.findObjectsOfType<Car>(false))
        if (!c->gameObject()->isDestroying()) out.push_back(c);
    return out;
}

} // namespace citytest
