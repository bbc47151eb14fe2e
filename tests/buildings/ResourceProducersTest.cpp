// The bolt factory, saw mill, farm and oil pump: their tables against rows worked out by hand,
// and their cycles on the simulated clock with techs, the booster, shortages and fractions.
#include "ResourceTestScene.h"
#include "TableChecks.h"

#include "buildings/BoltFactory.h"
#include "buildings/Farming.h"
#include "buildings/OilPumpMachine.h"
#include "buildings/SawHill.h"
#include "foundation/Nofi.h"

#include "platform/SaveFile.h"

#include <gtest/gtest.h>

using namespace buildingstest;

namespace {

using G = GameItem;
using Row = std::vector<std::pair<GameItem, int>>;

// Each test gets a new fixture, so the town's clock and bus recorder start empty, while the
// stocks, the booster and the random source are statics that outlive it and are reset on both
// sides. The table tests compare rows directly. The cycle tests set stocks, techs and booster
// before the first frame, advance the host's clock, and read what happened from the recorded
// updateItemUI entries (param2 is the amount, at is the time) and from the PlayerManager stocks.
class ResourceProducersTest : public ::testing::Test {
protected:
    // The booster goes back to 1 here, so a test that does not set it sees unboosted amounts.
    void SetUp() override { resetResourceStatics(); }
    // Resetting again afterwards keeps a doubled booster or a filled stock from leaking into other
    // fixtures of the same program.
    void TearDown() override { resetResourceStatics(); }

    ResourceTown town;
};

} // namespace

TEST_F(ResourceProducersTest, BoltFactoryTables)
{
    // priceAt is handed over as a plain function, so no town is needed yet. Rows are compared
    // whole and in order: an item that no longer belongs to a row must be missing from it, not
    // listed with 0. Row 10 still asks for wood, while row 23 has none and asks for gold.
    expectPrices(BoltFactory::priceAt,
                 {{0, {{G::coin, 5000}, {G::electric, 2}, {G::people, 2}, {G::food, 2000}, {G::wood, 2000}}},
                  {1, {{G::coin, 10000}, {G::electric, 2}, {G::people, 2}, {G::food, 2000}, {G::wood, 2000}}},
                  {10,
                   {{G::coin, 150000},
                    {G::electric, 2},
                    {G::people, 3},
                    {G::food, 35500},
                    {G::wood, 30900},
                    {G::stone, 2000}}},
                  {23,
                   {{G::coin, 1780000},
                    {G::electric, 3},
                    {G::people, 4},
                    {G::food, 202000},
                    {G::stone, 44000},
                    {G::gold, 1000}}},
                  {50,
                   {{G::coin, 22830000},
                    {G::electric, 6},
                    {G::people, 8},
                    {G::food, 959500},
                    {G::stone, 202000},
                    {G::gold, 1000}}}},
                 "bolt factory");
    // The production rows are read from a building in a loaded scene. Level 1 is enough, because
    // the bean holds the rows of all levels at once.
    BoltFactory& factory = town.load<BoltFactory>(1);
    // Inputs are negative and outputs positive. From level 1 the cycle loses 0.1 s a level: level
    // 16 gives 13.0 - 15 x 0.1 = 11.5. Stone is 4 and coin 80 a level up to level 50, but the last
    // row jumps to 60 times those amounts (240 and 4800), while wood and bolts stay at 338.
    expectProduction(*factory.buildingBean,
                     {{0, 14.0f, 1, {{G::wood, 0}, {G::coin, 0}}, {{G::bolt, 0}}},
                      {1, 13.0f, 1, {{G::wood, -4}, {G::stone, -4}, {G::coin, -80}}, {{G::bolt, 4}}},
                      {8, 12.3f, 2, {{G::wood, -33}, {G::stone, -32}, {G::coin, -640}}, {{G::bolt, 33}}},
                      {16, 11.5f, 3, {{G::wood, -74}, {G::stone, -64}, {G::coin, -1280}}, {{G::bolt, 74}}},
                      {50, 8.1f, 9, {{G::wood, -338}, {G::stone, -200}, {G::coin, -4000}}, {{G::bolt, 338}}},
                      {51, 8.0f, 9, {{G::wood, -338}, {G::stone, -240}, {G::coin, -4800}}, {{G::bolt, 338}}}},
                     "bolt factory");
    expectListTime(factory, {25, 50, 75, 100, 125, 175, 225}, 7975);
}

TEST_F(ResourceProducersTest, SawMillTables)
{
    // Rows 22 and 23 lie on either side of a change of materials: 22 still costs wood, while 23
    // costs bolts and gold instead.
    expectPrices(SawHill::priceAt,
                 {{0, {{G::coin, 5000}, {G::electric, 1}, {G::people, 1}, {G::food, 2000}, {G::wood, 2000}}},
                  {1, {{G::coin, 13000}, {G::electric, 2}, {G::people, 2}, {G::food, 4000}, {G::wood, 4000}}},
                  {22,
                   {{G::coin, 1555000},
                    {G::electric, 3},
                    {G::people, 4},
                    {G::food, 304000},
                    {G::wood, 246000},
                    {G::stone, 40000}}},
                  {23,
                   {{G::coin, 1855000},
                    {G::electric, 3},
                    {G::people, 4},
                    {G::food, 336800},
                    {G::bolt, 400},
                    {G::stone, 44000},
                    {G::gold, 300}}},
                  {50,
                   {{G::coin, 22255000},
                    {G::electric, 6},
                    {G::people, 8},
                    {G::food, 1522400},
                    {G::bolt, 11200},
                    {G::stone, 202000},
                    {G::gold, 300}}}},
                 "saw mill");
    SawHill& mill = town.load<SawHill>(1);
    // Unlike the bolt factory, level 0 has the same 13.0 s cycle as level 1. Coin is 80 a level
    // (12 x 80 = 960), except in the last row, which charges for 52 levels: 52 x 80 = 4160.
    expectProduction(*mill.buildingBean,
                     {{0, 13.0f, 1, {{G::wood, 0}, {G::coin, 0}}, {{G::woodboard, 0}}},
                      {1, 13.0f, 1, {{G::wood, -4}, {G::coin, -80}}, {{G::woodboard, 4}}},
                      {12, 11.9f, 3, {{G::wood, -49}, {G::coin, -960}}, {{G::woodboard, 49}}},
                      {24, 10.7f, 5, {{G::wood, -110}, {G::coin, -1920}}, {{G::woodboard, 110}}},
                      {51, 8.0f, 9, {{G::wood, -284}, {G::coin, -4160}}, {{G::woodboard, 284}}}},
                     "saw mill");
    expectListTime(mill, {25, 50, 75, 100, 125, 150, 200}, 6750);
}

TEST_F(ResourceProducersTest, FarmTables)
{
    expectPrices(Farming::priceAt,
                 {{0, {{G::coin, 800}, {G::electric, 1}, {G::wood, 100}}},
                  {1, {{G::coin, 1100}, {G::electric, 1}, {G::people, 1}, {G::wood, 100}}},
                  {6, {{G::coin, 13400}, {G::electric, 1}, {G::people, 1}, {G::wood, 1300}}},
                  {15,
                   {{G::coin, 275600},
                    {G::electric, 1},
                    {G::people, 1},
                    {G::wood, 40700},
                    {G::woodboard, 14000},
                    {G::stone, 2000}}},
                  {50,
                   {{G::coin, 14271600},
                    {G::electric, 3},
                    {G::people, 4},
                    {G::woodboard, 769000},
                    {G::stone, 321000},
                    {G::bolt, 2800}}}},
                 "farm");
    // Neighbouring rows pin the change of materials by position: the fourth entry of row 22 is
    // still wood, and the sixth entry of row 23 is already bolts. at() throws on a shorter row,
    // which fails the test as well.
    EXPECT_EQ(pairs(Farming::priceAt(22).listItem).at(3), std::make_pair(G::wood, 173900));
    EXPECT_EQ(pairs(Farming::priceAt(23).listItem).at(5), std::make_pair(G::bolt, 100));
    Farming& farm = town.load<Farming>(1);
    // An empty input list means the row must hold no inputs at all, not inputs of 0. The cycle
    // shortens by 0.2 s a level: level 13 gives 14.0 - 12 x 0.2 = 11.6.
    expectProduction(*farm.buildingBean,
                     {{0, 14.0f, 1, {}, {{G::food, 0}}},
                      {1, 14.0f, 1, {}, {{G::food, 4}}},
                      {5, 13.2f, 5, {}, {{G::food, 20}}},
                      {6, 13.0f, 5, {}, {{G::food, 24}}},
                      {13, 11.6f, 11, {}, {{G::food, 53}}},
                      {50, 4.2f, 56, {}, {{G::food, 275}}},
                      {51, 4.0f, 56, {}, {{G::food, 285}}}},
                     "farm");
    expectListTime(farm, {6, 12, 18, 24, 36, 48, 60}, 2352);
}

TEST_F(ResourceProducersTest, OilPumpTables)
{
    // Row 33 is the first of these samples with gold, right after row 32 without it.
    expectPrices(OilPumpMachine::priceAt,
                 {{0, {{G::coin, 1000}, {G::electric, 1}}},
                  {1, {{G::coin, 2000}, {G::electric, 1}, {G::people, 2}}},
                  {6, {{G::coin, 17000}, {G::electric, 1}, {G::people, 2}, {G::food, 1000}}},
                  {32,
                   {{G::coin, 3595000},
                    {G::electric, 4},
                    {G::people, 4},
                    {G::food, 261000},
                    {G::bolt, 2000},
                    {G::stone, 118000}}},
                  {33,
                   {{G::coin, 4000000},
                    {G::electric, 4},
                    {G::people, 4},
                    {G::food, 279000},
                    {G::bolt, 2200},
                    {G::stone, 129000},
                    {G::gold, 100}}},
                  {50,
                   {{G::coin, 14205000},
                    {G::electric, 5},
                    {G::people, 5},
                    {G::food, 633000},
                    {G::bolt, 5600},
                    {G::stone, 321000},
                    {G::gold, 100}}}},
                 "oil pump");
    OilPumpMachine& pump = town.load<OilPumpMachine>(1);
    // Oil is 4 a level up to level 50 (50 x 4 = 200). The last row pays for 52 levels, 52 x 4 =
    // 208.
    expectProduction(*pump.buildingBean,
                     {{0, 15.0f, 1, {}, {{G::oil, 0}}},
                      {1, 15.0f, 1, {}, {{G::oil, 4}}},
                      {10, 13.2f, 3, {}, {{G::oil, 40}}},
                      {50, 5.2f, 11, {}, {{G::oil, 200}}},
                      {51, 5.0f, 11, {}, {{G::oil, 208}}}},
                     "oil pump");
    expectListTime(pump, {10, 20, 30, 50, 70, 90, 120}, 5130);
}

TEST_F(ResourceProducersTest, BoltFactoryTakesItsInputsHalfASecondApartAndPaysBoostedBolts)
{
    // The lambda runs after the scene is built and before its first frame, so the stocks and the
    // booster are in place when the first cycle starts at time 0.
    BoltFactory& factory = town.load<BoltFactory>(8, [] {
        PlayerManager::wood = PlayerManager::stone = PlayerManager::coin = 100000;
        BtnBoost::boostActive = 2;
    });
    // Two seconds cover the 1.5 s over which one cycle takes and pays, and end well before the
    // next cycle at 12.3 s, so one change per item is expected.
    town.host.advance(2.0);
    const auto wood = town.changesOf("wood");
    const auto stone = town.changesOf("stone");
    const auto coin = town.changesOf("coin");
    const auto bolt = town.changesOf("bolt");
    ASSERT_EQ(wood.size(), 1u);
    ASSERT_EQ(stone.size(), 1u);
    ASSERT_EQ(coin.size(), 1u);
    ASSERT_EQ(bolt.size(), 1u);
    // The booster leaves the inputs at their table amounts and doubles the bolts alone: 33 x 2 =
    // 66.
    EXPECT_EQ(wood[0].param2, -33);
    EXPECT_EQ(stone[0].param2, -32);
    EXPECT_EQ(coin[0].param2, -640);
    EXPECT_EQ(bolt[0].param2, 66);
    // Times are measured from the wood entry, giving the order wood, stone, coin, bolts in steps
    // of half a second. The tolerance of a thirtieth of a second allows for changes landing on
    // whole frames.
    EXPECT_NEAR(stone[0].at - wood[0].at, 0.5, 1.0 / 30);
    EXPECT_NEAR(coin[0].at - wood[0].at, 1.0, 1.0 / 30);
    EXPECT_NEAR(bolt[0].at - wood[0].at, 1.5, 1.0 / 30);
    const auto texts = town.textsWithIcon(G::bolt);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].param, "66");
    EXPECT_EQ(PlayerManager::bolt, 66);
    EXPECT_EQ(PlayerManager::wood, 100000 - 33);
    // ValuePerMinus leaves the booster out: it stays at 33 while the payment was 66.
    EXPECT_EQ(factory.buildingBean->ValuePerMinus(), 33);
}

TEST_F(ResourceProducersTest, AShortInputShowsItsIconAndNothingIsTaken)
{
    // Bolt factory level 1 short of stone, saw mill level 1 short of coin (wood comes first).
    BoltFactory& factory = town.load<BoltFactory>(1, [] {
        PlayerManager::wood = 100;
        PlayerManager::coin = 1000;
        // Level 1 needs 4 wood, 4 stone and 80 coin, so stone is the one input that falls short,
        // by 1.
        PlayerManager::stone = 3;
    });
    town.host.advance(2.0);
    // Wood comes before stone in the cycle and there is plenty of it, so its unchanged stock shows
    // that all inputs are checked before the first one is taken.
    EXPECT_EQ(PlayerManager::wood, 100);
    EXPECT_EQ(PlayerManager::stone, 3);
    EXPECT_EQ(PlayerManager::coin, 1000);
    EXPECT_EQ(PlayerManager::bolt, 0);
    ASSERT_TRUE(factory.nofi->gameObject()->activeSelf());
    // ResourceTown::load names the sprites "item" plus a running index, so the sprite's name tells
    // which item's icon was picked.
    EXPECT_EQ(factory.nofi->icon->sprite()->name(), "item23");

    // Stone arrives: the next attempt, one cycle (13 s) after the refused one, passes.
    PlayerManager::stone = 4;
    // The clock is now at 14 s. The attempt at 13 s has passed, but bolts come 1.5 s after the
    // wood, at 14.5 s, so none are in stock yet.
    town.host.advance(12.0);
    EXPECT_EQ(PlayerManager::bolt, 0);
    town.host.advance(2.5);
    EXPECT_EQ(PlayerManager::bolt, 4);
    // The attempt that passes also hides the icon again.
    EXPECT_FALSE(factory.nofi->gameObject()->activeSelf());
}

TEST_F(ResourceProducersTest, SawMillWithItsIncomeTechAndTheBooster)
{
    SawHill& mill = town.load<SawHill>(12, [] {
        PlayerManager::wood = PlayerManager::coin = 100000;
        // setTech writes through the PlayerManager instance, so it has to run once the scene is
        // built. A value of 1.5 is rounded to 2 before it is added to the income.
        ResourceTown::setTech(SawHill::kIncomeTech, 1.5f);
        ResourceTown::setTech(SawHill::kTimeTech, 0.9f);
        BtnBoost::boostActive = 2;
    });
    // 49 boards at level 12 plus 2 from the tech, with the booster left out.
    EXPECT_EQ(mill.buildingBean->ValuePerMinus(), 51);
    town.host.advance(12.0);
    const auto boards = town.changesOf("woodboard");
    ASSERT_EQ(boards.size(), 2u);
    // The tech is added before the booster multiplies: (49 + 2) x 2 = 102. The wood taken follows
    // neither and stays at 49.
    EXPECT_EQ(boards[0].param2, 102);
    EXPECT_EQ(town.changesOf("wood").at(0).param2, -49);
    // 11.9 s less the tech's 0.9 s: the second cycle is due at 11 s and pays 1 s later.
    EXPECT_NEAR(boards[1].at - boards[0].at, 11.0, 1.0 / 30);
}

TEST_F(ResourceProducersTest, FarmCyclesShortenedByItsTimeTechAndPaidAtOnce)
{
    Farming& farm = town.load<Farming>(13, [] {
        ResourceTown::setTech(Farming::kTimeTech, 0.4f);
        // An income tech of 0 keeps the food at the table's 53, so the amounts below change
        // through the booster alone.
        ResourceTown::setTech(Farming::kIncomeTech, 0.0f);
    });
    town.host.advance(11.0);
    // The booster is switched on between the first cycle at 0 s and the second at 11.2 s, so it
    // must be read when a cycle pays, not once at the start.
    BtnBoost::boostActive = 2;
    // The clock ends at 23 s, after the third cycle at 22.2 s and long before a fourth.
    town.host.advance(12.0);
    const auto food = town.changesOf("food");
    ASSERT_EQ(food.size(), 3u);
    // 11.6 - 0.4 = 11.2 s from the whole second of each due frame.
    const std::vector<std::pair<double, int>> want = {{0.0, 53}, {11.2, 106}, {22.2, 106}};
    // The third time is 11 + 11.2 = 22.2 and not 22.4, because the fraction of the second due time
    // is dropped before the next cycle is added. Amounts and times are checked together, so a
    // payment made late would show here.
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(food[i].at, want[i].first, 1.0 / 30) << i;
        EXPECT_EQ(food[i].param2, want[i].second) << i;
    }
    EXPECT_EQ(town.textsWithIcon(G::food).at(1).param, "106");
    EXPECT_EQ(PlayerManager::food, 53 + 106 + 106);
    EXPECT_EQ(farm.buildingBean->ValuePerMinus(), 53);
}

TEST_F(ResourceProducersTest, OilPumpAtItsTopLevelAndAFractionalCycleAtSixtyFramesASecond)
{
    // The last row pumps 208 every 5.0 s, which the booster doubles to 416. Cycles at 0, 5 and 10
    // s fit into the 10.5 s run.
    town.load<OilPumpMachine>(51, [] { BtnBoost::boostActive = 2; });
    town.host.advance(10.5);
    std::vector<double> at;
    for (const auto& e : town.changesOf("oil")) {
        EXPECT_EQ(e.param2, 416);
        at.push_back(e.at);
    }
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[1] - at[0], 5.0, 1.0 / 30);
    EXPECT_EQ(PlayerManager::oil, 3 * 416);

    // Level 2 pumps every 14.8 s; the due time counts from the whole second: 0, 14.8, 28.8.
    resetResourceStatics();
    // The second half needs a new scene and clock. The statics are reset as well, otherwise the
    // booster of 2 and the oil already earned would carry over.
    town.host.shutdown();
    town.host.restart();
    town.load<OilPumpMachine>(2);
    // Steps of a sixtieth of a second are used because 14.8 s is not a whole number of seconds.
    // The fourth cycle would be due at 28 + 14.8 = 42.8 s, after the end of the run.
    town.host.advance(40.0, 1.0 / 60);
    const auto oil = town.changesOf("oil");
    ASSERT_EQ(oil.size(), 3u);
    EXPECT_NEAR(oil[0].at, 0.0, 1.0 / 30);
    EXPECT_NEAR(oil[1].at, 14.8, 1.0 / 30);
    EXPECT_NEAR(oil[2].at, 28.8, 1.0 / 30);
    EXPECT_EQ(oil[2].param2, 8);
}

TEST_F(ResourceProducersTest, AnUpgradeSavesTheLevelStacksThePartsAndClearsTheSite)
{
    Farming& farm = town.load<Farming>(2);
    int shown = 0;
    for (const auto& part : farm.listUnlockByLevel) shown += part->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // The test raises the level itself. The event then makes the farm refresh its parts, save the
    // level and update its amounts.
    farm.buildingBean->level = 3;
    EventManager::TriggerEvent("Farming1", nullptr, "", 0);
    shown = 0;
    for (const auto& part : farm.listUnlockByLevel) shown += part->activeSelf() ? 1 : 0;
    // Level 3 adds its part to the one shown at level 2 instead of replacing it.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(eng::SaveFile::load("Farming1", 0), 3);
    // Food at level 3 is 3 x 4 = 12, so the amount follows the new level at once, without a frame
    // in between.
    EXPECT_EQ(farm.valueSX, 12);
    EXPECT_TRUE(farm.mask->activeSelf());
}

TEST_F(ResourceProducersTest, AKindWithoutPartsRefreshesAndUpgradesWithoutADropIn)
{
    Farming* farm = nullptr;
    // The scene is loaded by hand because the parts list must be emptied before the first frame,
    // and the configure step of ResourceTown::load is not given the farm.
    town.host.load([&](eng::Scene& scene) {
        town.city.build(scene);
        farm = scene.findObjectOfType<Farming>(true);
        farm->buildingBean->level = 1;
        farm->listUnlockByLevel.clear();
    });
    town.host.frame();
    farm->buildingBean->level = 2;
    EventManager::TriggerEvent("Farming1", nullptr, "", 0);
    // Running on for a second lets whatever the upgrade started play out against the empty list
    // too.
    town.host.advance(1.0);
    EXPECT_EQ(eng::SaveFile::load("Farming1", 0), 2);
    EXPECT_EQ(farm->valueSX, 8);
}
