// Resource counters: which stock each item changes and the text it shows, the mission
// forward before the change, reveal on change, saturation at the 32-bit limits.
#include "EconomyTestScene.h"

#include "economy/CoinZone.h"
#include "economy/ItemCanReload.h"

#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <climits>

using namespace economytest;

namespace {

using G = PlayerManager::GameItem;

// Exercises one resource counter at a time in a minimal scene holding a bus, the counter and a
// recorder of mission events. A test sets the static stocks, loads the scene, posts an amount on
// the bus, then reads back the stock, the text and what the recorder heard. Stocks and preferences
// survive a second load within a test, which some tests rely on. The last tests cover the cost
// cell, which pays through the same counter, and the coin display with its own event.
class MissonRecorder : public eng::Component {
public:
    std::vector<int> amounts;
    // Runs parallel to the amounts: entry i is the wood stock at the moment amount i was
    // delivered, which reveals whether the counter had already applied the change.
    std::vector<int> stockSeen;
    void on(eng::GameObject*, std::string, int amount)
    {
        amounts.push_back(amount);
        stockSeen.push_back(PlayerManager::wood);
    }

protected:
    void onEnable() override { EventManager::StartListening("Misson", this, &MissonRecorder::on); }
};

class ItemZoneTest : public ::testing::Test {
protected:
    void SetUp() override { resetStatics(); }

    // Can be called several times in one test; the zone and missions pointers then refer to the
    // latest scene. The visibility flag is set during the load, before the first frame, and the
    // images are added here because the shared counter helper creates only the text.
    ItemZone* load(G item, bool needCheckVisiable = false)
    {
        host.load([&](eng::Scene& scene) {
            addBus(scene);
            missions = scene.createObject("Missions")->addComponent<MissonRecorder>();
            zone = addCounter(scene, item);
            zone->gameObject()->addComponent<eng::Image>();
            zone->icon = scene.createObject("icon", zone->gameObject())->addComponent<eng::Image>();
            zone->needCheckVisiable = needCheckVisiable;
        });
        host.frame();
        return zone;
    }
    void post(const std::string& item, int amount) { EventManager::TriggerEvent("updateItemUI", nullptr, item, amount); }
    // True only when the text, the icon and the background image all show, so a false result means
    // at least one of them is hidden.
    bool shown() const
    {
        return zone->txt->gameObject()->activeSelf() && zone->icon->gameObject()->activeSelf() &&
               zone->getComponent<eng::Image>()->enabled();
    }

    eng::TestHost host;
    ItemZone* zone = nullptr;
    MissonRecorder* missions = nullptr;
};

TEST_F(ItemZoneTest, EachItemChangesItsOwnStockAndShowsItsText)
{
    struct Case {
        G item;
        int* stock;
        int amount;
        const char* text;
    };
    // These totals are the right-hand numbers of the "used/total" texts; the posted amounts never
    // change them.
    PlayerManager::people = 40;
    PlayerManager::electric = 30;
    PlayerManager::workerAll = 4;
    // The same 1990 reads "2.0K" for coin, which rounds, and "1.9K" for wood, which cuts off.
    // Diamond is shown in full. People and electric change the amount in use, not the total, and
    // worker goes from its reset value of 2 to 3 of 4. Each stock appears once, so no case shifts
    // the text of a later one.
    const Case cases[] = {
        {G::coin, &PlayerManager::coin, 1890, "2.0K"}, // 100 + 1890, coin's rounded form
        {G::wood, &PlayerManager::wood, 1990, "1.9K"},
        {G::stone, &PlayerManager::stone, 12345, "12.3K"},
        {G::diamond, &PlayerManager::diamond, 12345, "12345"},
        {G::people, &PlayerManager::peopleuse, 25, "25/40"},
        {G::electric, &PlayerManager::electricUse, -3, "-3/30"},
        {G::worker, &PlayerManager::worker, 1, "3/4"},
        {G::car, &PlayerManager::car, 7, "7"},
        {G::ship, &PlayerManager::ship, 2, "2"},
    };
    for (const Case& c : cases) {
        load(c.item);
        const int before = *c.stock;
        post(std::string(PlayerManager::gameItemName(c.item)), c.amount);
        EXPECT_EQ(*c.stock, before + c.amount) << PlayerManager::gameItemName(c.item);
        EXPECT_EQ(zone->txt->text(), c.text) << PlayerManager::gameItemName(c.item);
    }
}

TEST_F(ItemZoneTest, OnlyTheNamedCounterApplies)
{
    load(G::wood);
    zone->txt->setText("unchanged");
    post("food", 50);
    EXPECT_EQ(PlayerManager::food, 0);
    EXPECT_EQ(zone->txt->text(), "unchanged");

    // Water has no stock behind it: the event leaves the text alone and must not fall through to
    // another stock such as coin, yet it still plays the icon's animation.
    load(G::water);
    zone->txt->setText("unchanged");
    eng::AnimationState pulse;
    pulse.events.emplace_back(0.5f, [] {});
    auto* animator = zone->icon->gameObject()->addComponent<eng::Animator>();
    animator->addState("CoinAdd", pulse);
    post("water", 50);
    EXPECT_EQ(zone->txt->text(), "unchanged");
    EXPECT_EQ(animator->currentState(), "CoinAdd") << "every refresh pulses the icon";
    EXPECT_EQ(PlayerManager::coin, 100);
}

TEST_F(ItemZoneTest, CoinCanGoBelowZero)
{
    PlayerManager::coin = 300;
    load(G::coin);
    post("coin", -500);
    EXPECT_EQ(PlayerManager::coin, -200);
    EXPECT_EQ(zone->txt->text(), "-200");
}

TEST_F(ItemZoneTest, StocksStopAtTheThirtyTwoBitLimits)
{
    PlayerManager::coin = INT_MAX - 10;
    load(G::coin);
    post("coin", 100);
    EXPECT_EQ(PlayerManager::coin, INT_MAX);
    // The 90 coins that did not fit are forgotten rather than owed, so spending 5 takes effect at
    // once from the limit.
    post("coin", -5);
    EXPECT_EQ(PlayerManager::coin, INT_MAX - 5);
    PlayerManager::coin = INT_MIN + 1;
    post("coin", -2);
    EXPECT_EQ(PlayerManager::coin, INT_MIN);
    // The two extremes cancel to -1, which fits, so nothing may be clamped here.
    EXPECT_EQ(ItemZone::addSaturated(INT_MIN, INT_MAX), -1);
}

TEST_F(ItemZoneTest, MissionHearsTheChangeBeforeTheStockMoves)
{
    PlayerManager::wood = 100;
    MissonPanel::currentMission = MissonPanel::MissonBean(G::wood, 50, "", G::coin, 10);
    load(G::wood);
    post("wood", 30);
    EXPECT_TRUE(missions->amounts.empty()) << "no progress while gains do not count";

    // With the flag on, wood stands at 130 when -20 is posted. The recorder sees 130, and only
    // then does the stock drop to 110.
    PlayerManager::activeItemMisson = true;
    post("wood", -20);
    ASSERT_EQ(missions->amounts, std::vector<int>{-20});
    EXPECT_EQ(missions->stockSeen, std::vector<int>{130});
    EXPECT_EQ(PlayerManager::wood, 110);

    // The mission now wants food, so a wood change is no longer forwarded even though the flag is
    // still on.
    MissonPanel::currentMission->item = G::food;
    post("wood", 5);
    EXPECT_EQ(missions->amounts.size(), 1u);
}

TEST_F(ItemZoneTest, HiddenCounterIsRevealedByItsFirstChangeAndStaysRevealed)
{
    load(G::electric, true);
    EXPECT_FALSE(shown());
    // An amount of 0 is enough: the event itself reveals the counter, not a change in stock.
    post("electric", 0);
    EXPECT_TRUE(shown());
    EXPECT_EQ(eng::Prefs::getInt("electricvisiable", 0), 1);

    // The flag is passed as true again, but the stored preference wins: the counter shows without
    // any event and clears its own flag.
    load(G::electric, true);
    EXPECT_TRUE(shown()) << "the preference keeps it shown in the next run";
    EXPECT_FALSE(zone->needCheckVisiable);
}

TEST_F(ItemZoneTest, ResidentsNeverReveal)
{
    // Even a real change of 3 keeps this counter hidden, and no preference is written that would
    // show it on a later load.
    load(G::people, true);
    post("people", 3);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(eng::Prefs::hasKey("peoplevisiable"));
}

TEST_F(ItemZoneTest, ADisabledCounterMissesTheChange)
{
    load(G::wood);
    zone->setEnabled(false);
    post("wood", 10);
    // The counter does the adding, so with none enabled the posted amount is lost, not queued.
    EXPECT_EQ(PlayerManager::wood, 0);
}

TEST(ItemCanReloadText, NeedAgainstHaveWithColourAndLineBreak)
{
    struct Case {
        int need;
        int have;
        bool skip;
        const char* text;
    };
    // The need comes first, then the stock: red when short, green when it covers the need, with 80
    // of 80 counting as enough. 12000 against 3000 breaks the line after the slash while 1200
    // against 300 does not, and the skip flag suppresses the break.
    const Case cases[] = {
        {1200, 300, false, "1.2K/<color=#ff7464>300</color>"},
        {12000, 3000, false, "12.0K/\n<color=#ff7464>3.0K</color>"},
        {12000, 3000, true, "12.0K/<color=#ff7464>3.0K</color>"},
        {50, 80, false, "50/<color=green>80</color>"},
        {80, 80, false, "80/<color=green>80</color>"},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemCanReload::cellText(c.need, c.have, c.skip), c.text) << c.need;
}

TEST_F(ItemZoneTest, CellRefreshesEachSecondAndPaysThroughTheCounter)
{
    load(G::wood);
    ItemCanReload* cell = nullptr;
    ItemCanReload* fixed = nullptr;
    std::vector<std::string> crits;
    struct CritRecorder : eng::Component {
        std::vector<std::string>* out = nullptr; // set right after the component enables
        void on(eng::GameObject*, std::string text, int) { out->push_back(text); }
        void onEnable() override { EventManager::StartListening("EffectManager_TextCrit", this, &CritRecorder::on); }
    };
    auto* rec = host.scene().createObject("Crits")->addComponent<CritRecorder>();
    // The listener is registered as soon as the component is added and writes through this
    // pointer, so no crit text may be posted before it is set.
    rec->out = &crits;
    cell = host.scene().createObject("Cell")->addComponent<ItemCanReload>();
    cell->txt = host.scene().createObject("txt", cell->gameObject())->addComponent<eng::Text>();
    fixed = host.scene().createObject("Fixed")->addComponent<ItemCanReload>();
    fixed->txt = host.scene().createObject("txt", fixed->gameObject())->addComponent<eng::Text>();
    // 40 per unit times 2 gives a need of 80, and the wood stock is still 0.
    cell->setup(G::wood, 40, 2);
    fixed->setupstatic(G::wood, 40);
    EXPECT_EQ(cell->num, 80);
    EXPECT_FALSE(cell->CheckOk());

    PlayerManager::wood = 100;
    // Just over one second, so the refresh picks up the 100 wood without another setup call.
    host.advance(1.1);
    EXPECT_TRUE(cell->CheckOk());
    EXPECT_EQ(cell->txt->text(), "80/<color=green>100</color>");
    // A static cell shows only its number and never compares it with the stock, so it stays not ok
    // although 100 covers 40.
    EXPECT_FALSE(fixed->CheckOk());
    EXPECT_EQ(fixed->txt->text(), "40");

    // Payment goes over the bus, so the wood counter loaded above must be enabled to take 80 from
    // 100.
    cell->subResource(false);
    EXPECT_EQ(PlayerManager::wood, 20);
    EXPECT_EQ(crits, std::vector<std::string>{"-80"});
    cell->setUpdateAble(false);
    EXPECT_EQ(cell->txt->text(), "80");
}

TEST_F(ItemZoneTest, CoinZoneGroupsThousandsWithDots)
{
    EXPECT_EQ(CoinZone::groupedText(999), "999");
    EXPECT_EQ(CoinZone::groupedText(1000), "1.000");
    EXPECT_EQ(CoinZone::groupedText(12345), "12.345");
    EXPECT_EQ(CoinZone::groupedText(1000000), "1.000.000");
    // Negative amounts come back without grouping dots.
    EXPECT_EQ(CoinZone::groupedText(-5000), "-5000");

    PlayerManager::coin = 900;
    host.load([](eng::Scene& scene) {
        addBus(scene);
        auto* zone = scene.createObject("CoinZone")->addComponent<CoinZone>();
        zone->coinText = scene.createObject("txt", zone->gameObject())->addComponent<eng::Text>();
    });
    host.frame();
    // This display listens to its own event and adds the amount itself: 900 plus 100 crosses into
    // the first grouped value.
    EventManager::TriggerEvent("updateCoinUI", nullptr, "", 100);
    EXPECT_EQ(PlayerManager::coin, 1000);
    EXPECT_EQ(host.scene().find("CoinZone/txt")->getComponent<eng::Text>()->text(), "1.000");
}

} // namespace
