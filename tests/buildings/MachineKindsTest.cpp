// The bank, the supermarket and the four shipyards: their tables against rows worked out by
// hand, the machines and booster each level runs, and a shipyard's set-up and cycle on the
// simulated clock with short input and with a tech that shortens it.
#include "ResourceTestScene.h"

#include "buildings/Bank.h"
#include "buildings/CargoShipFactory.h"
#include "buildings/CruiseShipFactory.h"
#include "buildings/SailboatFactory.h"
#include "buildings/SuperMarket.h"
#include "buildings/TrawlerFactory.h"
#include "city/BankMachine.h"
#include "city/ShipMachine.h"
#include "economy/EconomyLinks.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Nofi.h"

#include "platform/Presentation.h"
#include "platform/SaveFile.h"

#include <gtest/gtest.h>

using namespace buildingstest;

namespace {

using G = GameItem;
using Row = std::vector<std::pair<GameItem, int>>;

// The machines' bars are tweens: they run only with the presentation in place.
void withTweens(ResourceTown& t) { eng::Presentation::install(t.host.engine(), {true}); }

// GoogleTest builds a new fixture for each test, so every test gets its own town. The stocks are
// static members of PlayerManager and outlive it, which is why they are reset on both sides of a
// test.
class MachineKindsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetResourceStatics();
        // The presentation goes in before a test calls load, because the first set-up already
        // starts a machine's bar.
        withTweens(town);
    }
    void TearDown() override { resetResourceStatics(); }

    // Every consumption of an item the bus carried, as signed amounts.
    std::vector<int> amountsOf(const std::string& item) const
    {
        // Deliveries are listed as well as payments, in the order they were sent: one wood
        // arriving and four leaving gives {1, -4}.
        std::vector<int> out;
        for (const auto& e : town.changesOf(item)) out.push_back(e.param2);
        return out;
    }

    ResourceTown town;
};

// The table is indexed by the level itself, with row 0 for the unbuilt state. A level beyond the
// table throws from at() instead of reading past the end.
const BuildingBean::BUnlock& rowOf(const BuildingBean& bean, int level)
{
    return bean.listUnlock.at(static_cast<std::size_t>(level));
}

// The building must carry a BuildingUnlockControl, since the pointer is used directly. The list is
// returned by value, so callers can hold it freely.
std::vector<int> listTime(const BuildingParrent& kind)
{
    return kind.getComponent<BuildingUnlockControl>()->ListTime();
}

} // namespace

TEST_F(MachineKindsTest, BankTablesAndIncomeFigure)
{
    // The tech is set in the callback so that it is in place when the bank works out its income
    // during loading.
    Bank& bank = town.load<Bank>(10, [] { ResourceTown::setTech(7, 6.0f); });
    const BuildingBean& bean = *bank.buildingBean;
    // An upgrade row is the step from level n to n + 1, so 52 steps join the 53 levels 0 to 52.
    // The sizes are asserted because the indexing below is unchecked and a shorter table must stop
    // the test here.
    ASSERT_EQ(bean.listUpgrade.size(), 52u);
    ASSERT_EQ(bean.listUnlock.size(), 53u);
    // The pairs are compared as vectors, so the order of the items in a cost matters as much as
    // the amounts.
    EXPECT_EQ(pairs(bean.listUpgrade[0].listItem), (Row{{G::coin, 8000}, {G::electric, 1}}));
    EXPECT_EQ(pairs(bean.listUpgrade[13].listItem),
              (Row{{G::coin, 560000}, {G::electric, 1}, {G::people, 2}, {G::food, 73000}, {G::woodboard, 14500}, {G::stone, 1500}}));
    EXPECT_EQ(pairs(bean.listUpgrade[51].listItem), (Row{{G::coin, 23720000},
                                                         {G::electric, 5},
                                                         {G::people, 4},
                                                         {G::woodboard, 632000},
                                                         {G::stone, 347000},
                                                         {G::gold, 8000}}));
    struct Case {
        int level;
        float time;
        Row outputs;
    };
    // Time drops 0.3 s a level from 30 s: level 51 gives 30 - 50 x 0.3 = 15.0. Coin is 20 a level,
    // 51 x 20 = 1020, except that the last level pays 1060, a step of 40. Row 0 keeps its items
    // with zero amounts.
    for (const Case& c : std::vector<Case>{{0, 0.0f, {{G::car, 0}, {G::coin, 0}}},
                                           {1, 30.0f, {{G::car, 1}, {G::coin, 20}}},
                                           {2, 29.7f, {{G::car, 1}, {G::coin, 40}}},
                                           {51, 15.0f, {{G::car, 1}, {G::coin, 1020}}},
                                           {52, 14.7f, {{G::car, 1}, {G::coin, 1060}}}}) {
        const BuildingBean::BUnlock& row = rowOf(bean, c.level);
        EXPECT_FLOAT_EQ(row.timeProduct, c.time) << c.level;
        EXPECT_EQ(row.machines, 1) << c.level;
        EXPECT_TRUE(row.listInput.empty()) << c.level;
        EXPECT_EQ(pairs(row.listOutput), c.outputs) << c.level;
    }
    // The list is two entries longer than the level table, here 55 against 53. The first five
    // entries rise by 20 and the next three by 40.
    const std::vector<int> times = listTime(bank);
    ASSERT_EQ(times.size(), 55u);
    EXPECT_EQ(std::vector<int>(times.begin(), times.begin() + 8), (std::vector<int>{20, 40, 60, 80, 100, 140, 180, 220}));
    EXPECT_EQ(times.back(), 6600);
    // The level's coin plus the rounded income tech.
    EXPECT_EQ(bean.valuePerMinus, 200 + 6);
}

// Three levels cover each change: nothing runs at 0, the machine starts at 1 and the booster joins
// at 2.
TEST_F(MachineKindsTest, BankMachineAndBoosterByLevel)
{
    struct Case {
        int level;
        bool machine;
        bool booster;
        int income;
    };
    // Each case needs its own town and clean statics, because a level is fixed when the town
    // loads. The fixture's town stays unloaded here.
    for (const Case& c : {Case{0, false, false, 0}, Case{1, true, false, 20}, Case{2, true, true, 40}}) {
        resetResourceStatics();
        ResourceTown t;
        withTweens(t);
        Bank& bank = t.load<Bank>(c.level);
        BankMachine* m = bank.bankMachine.get();
        // The machine object exists at level 0 too and is merely inactive, so the pointer must be
        // valid for every case.
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->gameObject()->activeSelf(), c.machine) << c.level;
        EXPECT_EQ(bank.bankBooster->activeSelf(), c.booster) << c.level;
        EXPECT_EQ(bank.baseFool->activeSelf(), c.level > 0) << c.level;
        EXPECT_EQ(bank.buildingGO.get() != nullptr, c.level > 0) << c.level;
        // At level 0 the machine is inactive, so its income, flags and cycle time are not checked.
        if (!c.machine) continue;
        EXPECT_EQ(m->valueIncome, c.income);
        EXPECT_TRUE(m->isAuto);
        // The bank's rows have no inputs, so its machine has nothing to take from the stocks.
        EXPECT_FALSE(m->allowSubInput);
        // The first set-up collects the idle machine and starts the level's cycle.
        EXPECT_FALSE(m->isDone);
        EXPECT_FLOAT_EQ(m->maxTime, c.level == 1 ? 30.0f : 29.7f);
    }
}

TEST_F(MachineKindsTest, SuperMarketTables)
{
    SuperMarket& market = town.load<SuperMarket>(1);
    const BuildingBean& bean = *market.buildingBean;
    ASSERT_EQ(bean.listUpgrade.size(), 70u);
    ASSERT_EQ(bean.listUnlock.size(), 71u);
    EXPECT_EQ(pairs(bean.listUpgrade[0].listItem),
              (Row{{G::coin, 50000}, {G::electric, 2}, {G::food, 10000}, {G::woodboard, 5000}, {G::happy, 5000}}));
    EXPECT_EQ(pairs(bean.listUpgrade[69].listItem),
              (Row{{G::coin, 45500000}, {G::electric, 5}, {G::people, 4}, {G::woodboard, 196000}, {G::stone, 482000}, {G::gold, 100800}}));
    struct Case {
        int level;
        float time;
        int machines;
        Row inputs;
        Row outputs;
    };
    // The rows follow the level: 4 food and 4 wood taken, 80 coin paid, 0.3 s less each time, and
    // level / 4 + 1 machines in whole numbers. Level 23 gives 92, 1840, 30 - 22 x 0.3 = 23.4 and 5
    // + 1 = 6. Level 70 breaks the pattern with the amounts of a 71st step, 284 and 5680. Products
    // appear only in some rows, here 1, 15 and 23.
    for (const Case& c : std::vector<Case>{
             {0, 0.0f, 1, {{G::food, 0}, {G::wood, 0}}, {{G::coin, 0}}},
             {1, 30.0f, 1, {{G::food, -4}, {G::wood, -4}}, {{G::coin, 80}, {G::productfoodcan, 1}, {G::productpizza, 1}}},
             {10, 27.3f, 3, {{G::food, -40}, {G::wood, -40}}, {{G::coin, 800}}},
             {15, 25.8f, 4, {{G::food, -60}, {G::wood, -60}}, {{G::coin, 1200}, {G::productmagnetic, 1}}},
             {23, 23.4f, 6, {{G::food, -92}, {G::wood, -92}}, {{G::coin, 1840}, {G::productlimitedegg, 1}}},
             {69, 9.6f, 18, {{G::food, -276}, {G::wood, -276}}, {{G::coin, 5520}}},
             {70, 9.3f, 18, {{G::food, -284}, {G::wood, -284}}, {{G::coin, 5680}}}}) {
        const BuildingBean::BUnlock& row = rowOf(bean, c.level);
        EXPECT_FLOAT_EQ(row.timeProduct, c.time) << c.level;
        EXPECT_EQ(row.machines, c.machines) << c.level;
        EXPECT_EQ(pairs(row.listInput), c.inputs) << c.level;
        EXPECT_EQ(pairs(row.listOutput), c.outputs) << c.level;
    }
    const std::vector<int> times = listTime(market);
    ASSERT_EQ(times.size(), 73u);
    // The first five entries rise by 30 and the next three by 60.
    EXPECT_EQ(std::vector<int>(times.begin(), times.begin() + 8), (std::vector<int>{30, 60, 90, 120, 150, 210, 270, 330}));
    EXPECT_EQ(times.back(), 17100);
}

TEST_F(MachineKindsTest, SuperMarketSecondMachineJoinsAtLevelTen)
{
    // The stocks are set before set-up because the first machine tries to collect during it. 1000
    // of each covers every payment in this test.
    SuperMarket& market = town.load<SuperMarket>(9, [] {
        PlayerManager::food = 1000;
        PlayerManager::wood = 1000;
    });
    BankMachine* first = market.bankMachine1.get();
    BankMachine* second = market.bankMachine2.get();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    // Level 9 pays 9 x 80 = 720 and takes 9 x 4 = 36 of each input.
    EXPECT_EQ(first->valueIncome, 720);
    EXPECT_TRUE(first->allowSubInput);
    // The first machine took the level's food and wood for its car at once.
    town.host.frames(90);
    EXPECT_EQ(amountsOf("food"), (std::vector<int>{-36}));
    EXPECT_EQ(amountsOf("wood"), (std::vector<int>{-36}));

    // The event carries no level, so the bean must be changed before it is sent. The listener
    // reads the bean, refreshes both machines and saves the level.
    market.buildingBean->level = 10;
    EventManager::TriggerEvent(EventNames::buildingUpgraded("SuperMarket"), nullptr, "", 0);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_EQ(second->valueIncome, 800);
    EXPECT_EQ(first->valueIncome, 800);
    EXPECT_EQ(eng::SaveFile::load("SuperMarket", 0), 10);
    town.host.advance(1.0);
    // One payment of 10 x 4 = 40 is expected, not two: the machine that has just joined sends its
    // car, while the first is still busy with the cycle it paid 36 for.
    EXPECT_EQ(amountsOf("food"), (std::vector<int>{-36, -40}));
}

// Level 1 needs 4 food and 4 wood. Food is sufficient and wood is one short, so the test also
// shows that a collect takes both inputs or neither.
TEST_F(MachineKindsTest, SuperMarketShortInputsKeepTheMachineDoneWithTheMarker)
{
    SuperMarket& market = town.load<SuperMarket>(1, [] {
        PlayerManager::food = 4;
        PlayerManager::wood = 3;
    });
    BankMachine* m = market.bankMachine1.get();
    ASSERT_NE(m->nofi.get(), nullptr);
    EXPECT_TRUE(m->nofi->gameObject()->activeSelf());
    // The refused collect sent nothing; the cycle that follows runs without a car, then the
    // full bar waits with the marker up.
    town.host.advance(31.0, 0.1);
    EXPECT_TRUE(m->isDone);
    EXPECT_TRUE(m->nofi->gameObject()->activeSelf());
    // Food must be untouched although there was enough of it, since a partial payment would lose
    // stock without sending a car.
    EXPECT_TRUE(amountsOf("food").empty());
    // The wood arrives: the next 0.1-s check sends the car and hides the marker.
    EventManager::TriggerEvent("updateItemUI", nullptr, "wood", 1);
    town.host.advance(0.5);
    // Leaving the done state shows that the paid cycle has started. Half a second leaves room for
    // several of the 0.1-s checks.
    EXPECT_FALSE(m->isDone);
    EXPECT_FALSE(m->nofi->gameObject()->activeSelf());
    EXPECT_EQ(amountsOf("food"), (std::vector<int>{-4}));
}

// Until openSuperMarket is set, a tap on a built market must not fall back to the upgrade dialog
// or mark the location.
TEST_F(MachineKindsTest, ABuiltSuperMarketTapOpensNothingUntilTheOrdersAreWired)
{
    SuperMarket& market = town.load<SuperMarket>(3);
    int marked = 0;
    int upgrades = 0;
    // The hooks capture this test's counters by reference, so they must not be called once the
    // test has returned.
    EconomyLinks::showLocation = [&](eng::GameObject*) { ++marked; };
    EconomyLinks::openUpgradeDialog = [&](BuildingBean&) { ++upgrades; };
    market.OnClick(0);
    EXPECT_EQ(marked, 0);
    EXPECT_EQ(upgrades, 0);
    int orders = 0;
    EconomyLinks::openSuperMarket = [&](BuildingBean&) { ++orders; };
    market.OnClick(0);
    EXPECT_EQ(orders, 1);
    // The location is marked only together with the orders opening, so the earlier tap added
    // nothing to the count.
    EXPECT_EQ(marked, 1);
}

namespace {

// The expected figures of one yard: the first and last upgrade costs, the last level's input and
// output, and the times at levels 1, 50 and 51. lastBuild is the final entry of the construction
// times, and name labels the failure messages.
struct YardCase {
    const char* name;
    GameItem input;
    Row row0;
    Row row50;
    Row in51;
    Row out51;
    float time1;
    float time50;
    float time51;
    int lastBuild;
};

// The yard type appears only inside the body, so callers must name it. A failed ASSERT leaves just
// this helper, and the caller goes on to the next yard. No tweens are installed, since only tables
// are read.
template <class Yard> void expectYard(const YardCase& c)
{
    // Four yards are loaded within one test, so the fixture's own reset is not enough.
    resetResourceStatics();
    ResourceTown t;
    Yard& yard = t.load<Yard>(1);
    const BuildingBean& bean = *yard.buildingBean;
    ASSERT_EQ(bean.listUpgrade.size(), 51u) << c.name;
    ASSERT_EQ(bean.listUnlock.size(), 52u) << c.name;
    EXPECT_EQ(pairs(bean.listUpgrade[0].listItem), c.row0) << c.name;
    EXPECT_EQ(pairs(bean.listUpgrade[50].listItem), c.row50) << c.name;
    EXPECT_EQ(pairs(rowOf(bean, 0).listInput), (Row{{c.input, 0}})) << c.name;
    EXPECT_EQ(pairs(rowOf(bean, 0).listOutput), (Row{{G::ship, 0}, {G::coin, 0}})) << c.name;
    // Unlike the bank's row 0 with its zero time, a yard's unbuilt row already holds the level 1
    // time.
    EXPECT_FLOAT_EQ(rowOf(bean, 0).timeProduct, c.time1) << c.name;
    EXPECT_FLOAT_EQ(rowOf(bean, 1).timeProduct, c.time1) << c.name;
    EXPECT_FLOAT_EQ(rowOf(bean, 50).timeProduct, c.time50) << c.name;
    EXPECT_FLOAT_EQ(rowOf(bean, 51).timeProduct, c.time51) << c.name;
    EXPECT_EQ(rowOf(bean, 51).machines, 9) << c.name;
    EXPECT_EQ(pairs(rowOf(bean, 51).listInput), c.in51) << c.name;
    EXPECT_EQ(pairs(rowOf(bean, 51).listOutput), c.out51) << c.name;
    const std::vector<int> times = listTime(yard);
    ASSERT_EQ(times.size(), 54u) << c.name;
    EXPECT_EQ(times.back(), c.lastBuild) << c.name;
}

} // namespace

// Amounts grow evenly with the level. The cargo yard takes 40 oil and pays 120 coin a level, so
// level 51 gives 2040 and 6120. The sailboat and trawler yards save 0.1 s a level and the other
// two 0.2 s: 40 - 49 x 0.2 = 30.2 at level 50.
TEST_F(MachineKindsTest, ShipyardTables)
{
    expectYard<SailboatFactory>({"sailboat", G::wood, {{G::coin, 500}, {G::electric, 1}},
                                 {{G::coin, 12557500}, {G::electric, 3}, {G::people, 2}, {G::wood, 264200},
                                  {G::woodboard, 204000}, {G::stone, 16000}, {G::bolt, 2000}},
                                 {{G::wood, -204}}, {{G::ship, 1}, {G::coin, 204}}, 15.0f, 10.1f, 10.0f, 3190});
    expectYard<TrawlerFactory>({"trawler", G::oil, {{G::coin, 1000}, {G::electric, 1}, {G::wood, 200}},
                                {{G::coin, 20756000}, {G::electric, 4}, {G::people, 4}, {G::woodboard, 220000},
                                 {G::stone, 44000}, {G::bolt, 6000}, {G::gold, 6800}},
                                {{G::oil, -204}}, {{G::ship, 1}, {G::coin, 612}}, 20.0f, 15.1f, 15.0f, 4785});
    expectYard<CruiseShipFactory>({"cruise", G::oil,
                                   {{G::coin, 10000}, {G::electric, 2}, {G::people, 2}, {G::wood, 2000}, {G::food, 2000}},
                                   {{G::coin, 19160000}, {G::electric, 4}, {G::people, 4}, {G::woodboard, 250000},
                                    {G::stone, 55000}, {G::bolt, 6000}, {G::gold, 7000}},
                                   {{G::oil, -816}}, {{G::ship, 1}, {G::coin, 3060}}, 30.0f, 20.2f, 20.0f, 6380});
    expectYard<CargoShipFactory>({"cargo", G::oil,
                                  {{G::coin, 40000}, {G::electric, 2}, {G::people, 2}, {G::wood, 20000}, {G::food, 20000},
                                   {G::woodboard, 5000}},
                                  {{G::coin, 31540000}, {G::electric, 5}, {G::people, 5}, {G::woodboard, 320000},
                                   {G::stone, 72000}, {G::bolt, 10000}, {G::gold, 14000}},
                                  {{G::oil, -2040}}, {{G::ship, 1}, {G::coin, 6120}}, 40.0f, 30.2f, 30.0f, 9570});
}

TEST_F(MachineKindsTest, ShipyardPartsSkillAndIncomeFigure)
{
    CargoShipFactory& yard = town.load<CargoShipFactory>(10, [] { PlayerManager::oil = 100000; });
    // Level 10 at 120 coin a level.
    EXPECT_EQ(yard.buildingBean->valuePerMinus, 1200);
    // Entries 0 to L / 2 of the yard's parts.
    int shown = 0;
    for (const auto& part : yard.listUnlockByLevel) shown += part->activeSelf() ? 1 : 0;
    // Level 10 shows entries 0 to 5, six parts, or all of them if the yard has fewer.
    EXPECT_EQ(shown, std::min(6, static_cast<int>(yard.listUnlockByLevel.size())));
    EXPECT_EQ(yard.listUnlockByLevel.size(), static_cast<std::size_t>(yard.buidlingList->childCount()));

    resetResourceStatics();
    ResourceTown t;
    withTweens(t);
    SailboatFactory& sail = t.load<SailboatFactory>(3, [&] {
        // The skill is set before set-up runs, so that set-up raises it from 10 to 16.
        t.host.scene().findObjectOfType<SailboatFactory>(true)->buildingBean->levelOfSkill = 10;
        PlayerManager::wood = 1000;
    });
    EXPECT_EQ(sail.buildingBean->levelOfSkill, 16);
    // Repeated manager events must not add the skill bonus again, or it would grow with every
    // event.
    for (int i = 0; i < 3; ++i)
        EventManager::TriggerEvent(EventNames::buildingChangeManager("SailboatFactory1"), nullptr, "", 0);
    EXPECT_EQ(sail.buildingBean->levelOfSkill, 16);
    int parts = 0;
    for (const auto& part : sail.listUnlockByLevel) parts += part->activeSelf() ? 1 : 0;
    // 3 / 2 is 1 in whole numbers, so entries 0 and 1 show.
    EXPECT_EQ(parts, 2);
}

TEST_F(MachineKindsTest, ShipyardSetUpWithShortInputSendsNothingAndWaits)
{
    SailboatFactory& yard = town.load<SailboatFactory>(1, [] { PlayerManager::wood = 3; });
    ShipMachine* m = yard.shipMachine.get();
    // The yard stays done while it waits, unlike the supermarket's machine, which runs a cycle
    // without a car after a refused collect.
    EXPECT_TRUE(m->isDone);
    EXPECT_TRUE(m->nofi->gameObject()->activeSelf());
    // Neither a manager event nor the auto run takes wood it does not have.
    EventManager::TriggerEvent(EventNames::buildingChangeManager("SailboatFactory1"), nullptr, "", 0);
    // Three seconds span several of the machine's 1-s checks, so each of them has to refuse too.
    town.host.advance(3.0);
    EXPECT_TRUE(amountsOf("wood").empty());
    EXPECT_EQ(PlayerManager::wood, 3);
    EXPECT_TRUE(m->isDone);
    // One more wood: within a second the ship leaves with the level's 4.
    EventManager::TriggerEvent("updateItemUI", nullptr, "wood", 1);
    town.host.advance(1.1);
    // The 1 is the delivery itself, and the -4 is the ship's payment.
    EXPECT_EQ(amountsOf("wood"), (std::vector<int>{1, -4}));
    EXPECT_EQ(PlayerManager::wood, 0);
    EXPECT_FALSE(m->isDone);
    EXPECT_FALSE(m->nofi->gameObject()->activeSelf());
}

TEST_F(MachineKindsTest, AShipyardTechShortensItsCycle)
{
    SailboatFactory& yard = town.load<SailboatFactory>(1, [] {
        PlayerManager::wood = 1000;
        ResourceTown::setTech(25, 3.0f);
    });
    ShipMachine* m = yard.shipMachine.get();
    // The tech takes its 3 s off the level's 15 s.
    EXPECT_FLOAT_EQ(m->maxTime, 12.0f);
    EXPECT_EQ(amountsOf("wood"), (std::vector<int>{-4}));
    // The step markers light at a third of the cycle each.
    ASSERT_EQ(m->listSep.size(), 3u);
    // A third of 12 s is 4 s, so 4.1 s is just past the first marker and well short of the second
    // at 8 s.
    town.host.advance(4.1);
    EXPECT_TRUE(m->listSep[0]->activeSelf());
    EXPECT_FALSE(m->listSep[1]->activeSelf());
    // Full at 12 s; the next 1-s check sends the next ship.
    town.host.advance(7.0);
    // 11.1 s have passed, so the bar is not yet full and only the first payment exists.
    EXPECT_EQ(amountsOf("wood").size(), 1u);
    // This reaches 13.1 s, enough for the bar to fill at 12 s and for one more check to follow.
    town.host.advance(2.0);
    EXPECT_EQ(amountsOf("wood"), (std::vector<int>{-4, -4}));
}

// If a pop took the marker's current size as its resting size, each restart in mid-pop would shift
// the scale a little further.
TEST_F(MachineKindsTest, AStepMarkerPopRestartedMidwayKeepsItsOwnScale)
{
    SailboatFactory& yard = town.load<SailboatFactory>(1, [] { PlayerManager::wood = 1000; });
    ShipMachine* m = yard.shipMachine.get();
    eng::GameObject* marker = m->listSep[0].get();
    const eng::Vec3 rest = marker->transform().localScale();
    // Three frames are meant to be too few for a pop to end, so each call interrupts the one
    // before.
    for (int i = 0; i < 5; ++i) {
        m->lightMarker(0);
        town.host.frames(3);
    }
    // Hiding in mid-pop has to put the exact scale back. The second check lets a pop run to its
    // end instead.
    m->hideMarker(0);
    EXPECT_EQ(marker->transform().localScale(), rest);
    m->lightMarker(0);
    town.host.advance(0.5);
    EXPECT_EQ(marker->transform().localScale(), rest);
}
