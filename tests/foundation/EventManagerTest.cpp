// The event bus: waking, look-up, subscription identity, order and nested raises.
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;

// Subscribes onEvent under its name while enabled; an optional action runs inside the handler.
class Listener : public eng::Component {
public:
    std::string label;
    std::string eventName = "test";
    std::function<void()> action;

    void onEvent(eng::GameObject* obj, std::string param, int param2)
    {
        calls.push_back(label + ":" + (obj ? obj->name() : "-") + ":" + param + ":" + std::to_string(param2));
        if (action) action();
    }
    void other(eng::GameObject*, std::string, int) { calls.push_back(label + ":other"); }

protected:
    void onEnable() override { EventManager::StartListening(eventName, this, &Listener::onEvent); }
    void onDisable() override { EventManager::StopListening(eventName, this, &Listener::onEvent); }
};

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        calls.clear();
        eng::Log::clearCaptured();
    }

    struct Spec {
        std::string label;
        std::string eventName = "test";
    };

    // A scene with a bus and the listeners, in that order (the bus first unless busLast).
    void load(std::vector<Spec> specs, bool withBus = true, bool busLast = false)
    {
        host.load([this, specs, withBus, busLast](eng::Scene& scene) {
            if (withBus && !busLast) scene.createObject("Bus")->addComponent<EventManager>();
            for (const Spec& s : specs) {
                auto* c = scene.createObject(s.label)->addComponent<Listener>();
                c->label = s.label;
                c->eventName = s.eventName;
                listeners.push_back(c);
            }
            if (withBus && busLast) scene.createObject("Bus")->addComponent<EventManager>();
        });
    }

    MyEvent* entry(const std::string& name)
    {
        auto& dict = EventManager::instance->eventDictionary;
        auto it = dict.find(name);
        return it == dict.end() ? nullptr : &it->second;
    }

    eng::TestHost host;
    std::vector<Listener*> listeners;
};

TEST_F(EventManagerTest, RaiseRunsHandlersInSubscriptionOrderWithThePayload)
{
    load({{"a"}, {"b"}, {"c"}});
    eng::GameObject* sender = host.engine().scene()->createObject("sender");
    EventManager::TriggerEvent("test", sender, "coin", -5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:sender:coin:-5", "b:sender:coin:-5", "c:sender:coin:-5"}));

    // Names are exact: another case or an unknown name reaches nobody and logs nothing.
    calls.clear();
    EventManager::TriggerEvent("Test", nullptr, "", 0);
    EventManager::TriggerEvent("never", nullptr, "", 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(eng::Log::captured().empty());
}

TEST_F(EventManagerTest, NestedRaiseRunsCompletelyBeforeTheNextOuterHandler)
{
    const std::string item(EventNames::updateItemUI);
    load({{"counter", item}, {"hud", item}, {"mission", std::string(EventNames::Misson)}});
    listeners[0]->action = [] { EventManager::TriggerEvent(EventNames::Misson, nullptr, "", 3); };

    EventManager::TriggerEvent(EventNames::updateItemUI, nullptr, "wood", 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"counter:-:wood:3", "mission:-::3", "hud:-:wood:3"}));
}

TEST_F(EventManagerTest, ChangesDuringARaiseTakeEffectForTheRemainingHandlers)
{
    load({{"a"}, {"b"}, {"c"}});
    Listener* late = nullptr;
    listeners[0]->action = [&] {
        listeners[1]->setEnabled(false);           // unsubscribes during the raise
        listeners[2]->gameObject()->setActive(false); // so does deactivating its object
        if (!late) {
            late = host.engine().scene()->createObject("late")->addComponent<Listener>();
            late->label = "late";
        }
    };
    EventManager::TriggerEvent("test", nullptr, "", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:-::1"}));

    // The one subscribed during the raise hears the next one.
    calls.clear();
    listeners[0]->action = nullptr;
    EventManager::TriggerEvent("test", nullptr, "", 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:-::2", "late:-::2"}));
}

TEST_F(EventManagerTest, HandlersOfADestroyedComponentAreNotCalled)
{
    load({{"a"}, {"b"}});
    eng::GameObject* b = listeners[1]->gameObject();
    host.engine().scene()->destroy(b);
    host.frames(1);
    EventManager::TriggerEvent("test", nullptr, "", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:-::1"}));
}

TEST_F(EventManagerTest, SubscriptionIsByComponentAndOperation)
{
    load({{"a"}, {"b"}});
    Listener* a = listeners[0];
    Listener* b = listeners[1];

    // Re-subscribing after an unsubscribe, or a disable/enable cycle, still hears each raise once.
    EventManager::StopListening("test", a, &Listener::onEvent);
    EventManager::StartListening("test", a, &Listener::onEvent);
    b->setEnabled(false);
    b->setEnabled(true);
    // Another operation of the same component, or the same operation of another component,
    // is another handler: removing it leaves the subscribed one in place.
    EventManager::StopListening("test", a, &Listener::other);
    auto* stranger = host.engine().scene()->createObject("stranger")->addComponent<Listener>();
    stranger->setEnabled(false);
    EventManager::StopListening("test", stranger, &Listener::onEvent);
    EventManager::StopListening("no entry", a, &Listener::onEvent);

    // Each re-subscription went to the end of the list: a after b, then b after a.
    EventManager::TriggerEvent("test", nullptr, "", 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:-::7", "b:-::7"}));
}

TEST_F(EventManagerTest, AnEntryOutlivesItsLastHandler)
{
    load({{"a"}});
    ASSERT_NE(entry("test"), nullptr);
    listeners[0]->setEnabled(false);
    MyEvent* kept = entry("test");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->listenerCount(), 0u);
    listeners[0]->setEnabled(true);
    EXPECT_EQ(entry("test"), kept);
    EXPECT_EQ(kept->listenerCount(), 1u);
    EXPECT_EQ(entry("never"), nullptr);
}

TEST_F(EventManagerTest, ASecondBusRemovesItselfAndTheFirstKeepsItsTable)
{
    load({{"a"}});
    EventManager* first = EventManager::instance.get();
    eng::GameObject* second = host.engine().scene()->createObject("Bus2");
    second->addComponent<EventManager>();
    host.frames(1);
    EXPECT_EQ(host.engine().scene()->find("Bus2"), nullptr);
    EXPECT_EQ(EventManager::instance.get(), first);
    EventManager::TriggerEvent("test", nullptr, "", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:-::1"}));
}

TEST_F(EventManagerTest, ASubscriberEnabledBeforeTheBusWokeFindsIt)
{
    // The listener's enable step runs before the bus object wakes.
    load({{"early"}}, true, true);
    EXPECT_FALSE(eng::Log::contains("Have no event manager on scene"));
    EventManager::TriggerEvent("test", nullptr, "", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"early:-::1"}));
}

TEST_F(EventManagerTest, WithoutABusSubscriptionsAreDroppedAndRaisesLost)
{
    load({{"a"}}, false);
    EXPECT_TRUE(eng::Log::contains("Have no event manager on scene"));
    EXPECT_FALSE(EventManager::instance);

    // A bus that wakes later does not bring the dropped listener back.
    host.engine().scene()->createObject("Bus")->addComponent<EventManager>();
    ASSERT_TRUE(EventManager::instance);
    EventManager::TriggerEvent("test", nullptr, "", 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventManagerTest, TheBusIsForgottenWithItsScene)
{
    load({{"a"}});
    ASSERT_TRUE(EventManager::instance);
    host.load([](eng::Scene&) {});
    EXPECT_FALSE(EventManager::instance);
    EventManager::TriggerEvent("test", nullptr, "", 1);
    EventManager::StopListening("test", MyEvent::Listener{});
    EXPECT_TRUE(calls.empty());
}

TEST(EventNamesTest, BuildingEventsAreMadeFromTheBuildingId)
{
    EXPECT_EQ(EventNames::buildingUpgraded("House1"), "House1");
    EXPECT_EQ(EventNames::buildingChangeManager("House1"), "House1ChangeManager");
}

} // namespace
