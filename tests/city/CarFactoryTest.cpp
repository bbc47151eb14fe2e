// The car factory on its site: its table, the lines and decorations each level shows, the
// manager that makes the lines collect by themselves, and the finished construction.
#include "buildings/ResourceTestScene.h"

#include "buildings/CarFactoryTable.h"
#include "city/CarFactory.h"
#include "city/CarMachine.h"
#include "city/TrafficScene.h"
#include "economy/ManagerRoster.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"

#include "platform/Presentation.h"
#include "platform/SaveFile.h"

#include <gtest/gtest.h>

using namespace buildingstest;

namespace {

using G = GameItem;

// Each test gets its own town, but the factory and the stocks also live in statics, so these are
// reset before and after each test.
class CarFactoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetResourceStatics();
        eng::Presentation::install(town.host.engine(), {true});
    }
    void TearDown() override { resetResourceStatics(); }

    // The car templates are registered before the callback fills the player state from them, and
    // the callback needs PlayerManager::instane, so it runs inside the town's load and not ahead
    // of it.
    CarFactory& load(int level)
    {
        TrafficScene::registerTrafficTemplates();
        ManagerRoster::registerTemplates();
        return town.load<CarFactory>(level, [] {
            TrafficScene::fillCarTemplates(*PlayerManager::instane);
            ManagerRoster::fill(*PlayerManager::instane);
        });
    }
    // All four line references must be set at every level, level 0 included: a line not yet
    // unlocked is an inactive object, not a null one.
    static int shownLines(const CarFactory& f)
    {
        int n = 0;
        for (const auto* line : {&f.carMachine1, &f.carMachine2, &f.carMachine3, &f.carMachine4})
            n += line->get()->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    // A car posts +1 when it sets out and -1 when its life ends. Counting the positive posts gives
    // the cars ever sent, however many are still on the road.
    int carsSent() const
    {
        int n = 0;
        for (const auto& e : town.changesOf("car")) n += e.param2 > 0 ? 1 : 0;
        return n;
    }

    ResourceTown town;
};

} // namespace

TEST(CarFactoryTableTest, RowsPricesAndTimes)
{
    struct Case {
        int level;
        float time;
        int lines;
        int coin;
    };
    // From level 1 the cycle is 40.5 s less half a second a level and the coin is 24 a level:
    // level 8 gives 36.5 s and 192. Levels 7 and 8 stand on either side of the second line's
    // unlock.
    for (const Case& c : {Case{0, 0.0f, 0, 0}, Case{1, 40.0f, 1, 24}, Case{7, 37.0f, 1, 168}, Case{8, 36.5f, 2, 192},
                          Case{16, 32.5f, 3, 384}, Case{24, 28.5f, 4, 576}, Case{30, 25.5f, 4, 720}}) {
        const BuildingBean::BUnlock row = CarFactoryTable::row(c.level);
        EXPECT_FLOAT_EQ(row.timeProduct, c.time) << c.level;
        EXPECT_EQ(row.machines, c.lines) << c.level;
        // The comparison is ordered: the car entry comes before the coin entry, and level 0 still
        // has both, with zero amounts.
        EXPECT_EQ(pairs(row.listOutput), (std::vector<std::pair<G, int>>{{G::car, c.level > 0 ? 1 : 0}, {G::coin, c.coin}}))
            << c.level;
    }
    EXPECT_EQ(pairs(CarFactoryTable::price(0).listItem), (std::vector<std::pair<G, int>>{{G::coin, 20000}, {G::electric, 1}}));
    EXPECT_EQ(pairs(CarFactoryTable::price(29).listItem),
              (std::vector<std::pair<G, int>>{
                  {G::coin, 4400000}, {G::electric, 3}, {G::people, 3}, {G::woodboard, 70000}, {G::stone, 39000}, {G::bolt, 1600}}));
    const std::vector<int> times = CarFactoryTable::listTime();
    EXPECT_EQ(times.size(), 33u);
    EXPECT_EQ(std::vector<int>(times.begin(), times.begin() + 6), (std::vector<int>{20, 40, 60, 80, 100, 140}));
}

TEST_F(CarFactoryTest, LinesAndDecorationsByLevel)
{
    struct Case {
        int level;
        int lines;
        int decorations;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{3, 1, 2}, Case{9, 2, 4}, Case{16, 3, 4}, Case{24, 4, 4}}) {
        // Every case builds a second town beside the fixture's, so the statics left by the case
        // before must go first and the presentation must be installed on this town's engine.
        resetResourceStatics();
        ResourceTown t;
        eng::Presentation::install(t.host.engine(), {true});
        // No templates are filled in here, since the case counts objects shown and sends no cars.
        CarFactory& f = t.load<CarFactory>(c.level);
        EXPECT_EQ(shownLines(f), c.lines) << c.level;
        int decorations = 0;
        for (const auto& d : f.listUnlockByLevel) decorations += d->activeSelf() ? 1 : 0;
        EXPECT_EQ(decorations, c.decorations) << c.level;
    }
}

TEST_F(CarFactoryTest, AHiredManagerCollectsTheLinesAndAFinishedConstructionAddsOne)
{
    CarFactory& f = load(7);
    CarMachine* line = f.carMachine1.get();
    EXPECT_FALSE(line->isAuto);
    // Without a manager a full line waits for its tap.
    town.host.advance(38.0, 0.1);
    // 38 s outlasts the 37-s cycle of level 7, so the bar is full and stays full.
    EXPECT_TRUE(line->isDone);
    EXPECT_EQ(carsSent(), 0);
    f.buildingBean->managerID = 1;
    // The ID is written to the record first and the event then makes the factory read it. The
    // waiting line is collected within this call: the car is counted below without a frame in
    // between.
    EventManager::TriggerEvent(EventNames::buildingChangeManager("CarFactory"), nullptr, "", 0);
    EXPECT_TRUE(line->isAuto);
    EXPECT_EQ(carsSent(), 1);
    ASSERT_NE(f.manager.get(), nullptr);
    EXPECT_EQ(f.manager->transform().position(), f.managerPos->transform().position());
    // From then on the line sends a car at the end of each 37-s cycle.
    town.host.advance(38.0, 0.1);
    EXPECT_EQ(carsSent(), 2);

    // Level 8 brings the second line, which starts on its own cycle.
    f.buildingBean->level = 8;
    EventManager::TriggerEvent(EventNames::buildingUpgraded("CarFactory"), nullptr, "", 0);
    // The upgrade event also stores the level, under the building's own name.
    EXPECT_EQ(eng::SaveFile::load("CarFactory", 0), 8);
    EXPECT_EQ(shownLines(f), 2);
    // The manager was hired before this line was shown, so the upgrade has to pass the automatic
    // collecting on to it.
    EXPECT_TRUE(f.carMachine2->isAuto);
    // The new line's cycle length is read after a frame has run, and it is level 8's time, not the
    // 37 s the first line started with.
    town.host.frame();
    EXPECT_FLOAT_EQ(f.carMachine2->maxTime, 36.5f);

    // Dismissed: no more collecting by itself, and no figure.
    f.buildingBean->managerID = BuildingBean::kNoManager;
    // The same event serves hiring and dismissal; the ID in the record decides which. The figure's
    // reference is already null when the call returns.
    EventManager::TriggerEvent(EventNames::buildingChangeManager("CarFactory"), nullptr, "", 0);
    EXPECT_FALSE(line->isAuto);
    EXPECT_FALSE(f.carMachine2->isAuto);
    EXPECT_EQ(f.manager.get(), nullptr);
}
