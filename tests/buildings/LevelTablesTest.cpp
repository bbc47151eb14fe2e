// The level tables of the park, the city hall and the power plant against figures worked out
// by hand.
#include "BuildingsTestScene.h"

#include <gtest/gtest.h>

#include <utility>

using namespace buildingstest;
using Items = BuildingBean::Items;
using G = GameItem;

namespace {

// Turns the items into plain pairs that compare with ==. Order and length count, so an expected
// list must name every item of the row in table order.
std::vector<std::pair<G, int>> pairs(const std::vector<Items>& items)
{
    std::vector<std::pair<G, int>> out;
    for (const Items& it : items) out.emplace_back(it.item, it.number);
    return out;
}

// Each test gets its own freshly built town and only reads the tables of its buildings.
class LevelTablesTest : public ::testing::Test {
protected:
    // The order matters: statics are cleared first, then the town is built in the scene, then one
    // frame runs, so the tables are read from buildings that have started.
    void SetUp() override
    {
        resetStatics();
        host.load([this](eng::Scene& scene) { city.build(scene); });
        host.frame();
    }
    void TearDown() override { resetStatics(); }

    // The building and its bean are dereferenced unchecked, so the town must have set both before
    // a test asks.
    BuildingBean& bean(BuildingParrent* kind) { return *kind->buildingBean; }
    // The construction times belong to a separate component on the building's object, not to the
    // bean that holds prices and production.
    const std::vector<int>& times(BuildingParrent* kind)
    {
        return kind->getComponent<BuildingUnlockControl>()->ListTime();
    }

    eng::TestHost host;
    City city;
};

} // namespace

// Rows 0 to 5 grow evenly: coin by 40000, food by 8000, wood by 4000 and woodboard by 400, so row
// 5 costs 30000 + 5 * 40000 = 230000 coin. Row 6 is the change of stage, where wood drops out and
// stone and gold come in; the later rows sample the steeper growth up to the last one.
TEST_F(LevelTablesTest, ParkPriceRows)
{
    const BuildingBean& b = bean(city.sites.park);
    // Has to be an ASSERT: the rows are reached below with an unchecked index, up to 50.
    ASSERT_EQ(b.listUpgrade.size(), 51u);
    const std::vector<std::pair<int, std::vector<std::pair<G, int>>>> rows = {
        {0, {{G::coin, 30000}, {G::electric, 1}, {G::people, 1}, {G::food, 5000}, {G::wood, 5000}}},
        {1,
         {{G::coin, 70000}, {G::electric, 1}, {G::people, 2}, {G::food, 13000}, {G::wood, 9000}, {G::woodboard, 400}}},
        {5,
         {{G::coin, 230000},
          {G::electric, 1},
          {G::people, 2},
          {G::food, 45000},
          {G::wood, 25000},
          {G::woodboard, 2000}}},
        {6,
         {{G::coin, 350000},
          {G::electric, 1},
          {G::people, 3},
          {G::food, 57000},
          {G::woodboard, 8000},
          {G::stone, 2200},
          {G::gold, 80}}},
        {11,
         {{G::coin, 1080000},
          {G::electric, 2},
          {G::people, 3},
          {G::food, 125000},
          {G::woodboard, 44000},
          {G::stone, 10000},
          {G::gold, 600}}},
        {30,
         {{G::coin, 7330000},
          {G::electric, 2},
          {G::people, 3},
          {G::food, 555000},
          {G::woodboard, 252000},
          {G::stone, 87000},
          {G::gold, 6400}}},
        {50,
         {{G::coin, 21330000},
          {G::electric, 2},
          {G::people, 3},
          {G::food, 1305000},
          {G::woodboard, 602000},
          {G::stone, 267000},
          {G::gold, 20400}}},
    };
    // The row index is printed on a failure, since the lists alone don't tell which level they
    // belong to.
    for (const auto& [k, want] : rows) EXPECT_EQ(pairs(b.listUpgrade[static_cast<std::size_t>(k)].listItem), want) << k;
}

// What the park takes is written as negative amounts and what it pays as positive. Up to level 50
// the listed rows follow 8 food, 4 wood and 80 coin a level, so level 8 takes 64 and 32 and pays
// 640. The step to level 51 is twice as large, from 400 to 416 food, so that row can't be worked
// out from the same rule.
TEST_F(LevelTablesTest, ParkProductionRowsAndConstructionTimes)
{
    const BuildingBean& b = bean(city.sites.park);
    ASSERT_EQ(b.listUnlock.size(), 52u);
    struct Row {
        int level;
        float time;
        int machines;
        int food, wood, coin;
    };
    const std::vector<Row> rows = {{0, 0.0f, 1, 0, 0, 0},           {1, 14.0f, 1, -8, -4, 80},
                                   {2, 13.9f, 1, -16, -8, 160},     {8, 13.3f, 2, -64, -32, 640},
                                   {50, 9.1f, 7, -400, -200, 4000}, {51, 9.0f, 7, -416, -208, 4160}};
    for (const Row& r : rows) {
        const BuildingBean::BUnlock& u = b.listUnlock[static_cast<std::size_t>(r.level)];
        // An exact comparison of floats: the table must hold the very value that the literal
        // gives, so a different way of calculating the time can fail here by its last bit.
        EXPECT_EQ(u.timeProduct, r.time) << r.level;
        EXPECT_EQ(u.machines, r.machines) << r.level;
        EXPECT_EQ(u.tech, 1) << r.level;
        // Both inputs are expected at level 0 too, with an amount of zero; an empty list would
        // fail.
        EXPECT_EQ(pairs(u.listInput), (std::vector<std::pair<G, int>>{{G::food, r.food}, {G::wood, r.wood}}))
            << r.level;
        EXPECT_EQ(pairs(u.listOutput), (std::vector<std::pair<G, int>>{{G::coin, r.coin}})) << r.level;
    }
    const std::vector<int>& t = times(city.sites.park);
    ASSERT_EQ(t.size(), 54u);
    // The step grows by 15 after every five entries: 15 up to 75, then 30 up to 225, then 45 for
    // 270.
    EXPECT_EQ(std::vector<int>(t.begin(), t.begin() + 11),
              (std::vector<int>{15, 30, 45, 60, 75, 105, 135, 165, 195, 225, 270}));
    // Ten full blocks of five end at 5 * 15 * (1 + ... + 10) = 4125, and the step is then 165:
    // three more entries give 4620, four give 4785.
    EXPECT_EQ(t[52], 4620);
    EXPECT_EQ(t[53], 4785);
}

// The hall's tables have no row for level 0: index i stands for level i + 1, unlike the park and
// the power plant, whose level rows are indexed by the level itself.
TEST_F(LevelTablesTest, CityHallTables)
{
    const BuildingBean& b = bean(city.sites.cityHall);
    ASSERT_EQ(b.listUnlock.size(), 10u);
    ASSERT_EQ(b.listUpgrade.size(), 10u);
    std::vector<int> builders;
    for (const auto& row : b.listUnlock) {
        // In the hall's rows the machines column is read as the number of builders.
        builders.push_back(row.machines);
        // Keeps the two reads of the first output below from reaching into an empty list.
        ASSERT_FALSE(row.listOutput.empty());
        EXPECT_EQ(row.listOutput[0].item, G::electric);
        EXPECT_EQ(row.listOutput[0].number, 10);
        EXPECT_TRUE(row.listInput.empty());
        EXPECT_EQ(row.timeProduct, 0.0f);
    }
    EXPECT_EQ(builders, (std::vector<int>{1, 2, 3, 4, 4, 4, 4, 5, 5, 5}));
    // Index 3 is level 4. The electricity comes first and the icons follow in table order, and
    // this level has no worker entry.
    EXPECT_EQ(pairs(b.listUnlock[3].listOutput), (std::vector<std::pair<G, int>>{{G::electric, 10},
                                                                                 {G::iconsupermarket, 1},
                                                                                 {G::iconhouse, 1},
                                                                                 {G::iconhigh, 2},
                                                                                 {G::iconcoffee, 1},
                                                                                 {G::iconfarm, 1},
                                                                                 {G::iconwoodb, 1}}));
    // "worker" is listed on levels 1, 2, 3, 5 and 8.
    std::vector<int> listsWorker;
    // Goes through all outputs of a level without stopping at the first match, so a worker listed
    // twice on one level would show up as a repeated number. The + 1 turns the index into the
    // level.
    for (int i = 0; i < 10; ++i)
        for (const Items& it : b.listUnlock[static_cast<std::size_t>(i)].listOutput)
            if (it.item == G::worker) listsWorker.push_back(i + 1);
    EXPECT_EQ(listsWorker, (std::vector<int>{1, 2, 3, 5, 8}));

    EXPECT_EQ(pairs(b.listUpgrade[0].listItem), (std::vector<std::pair<G, int>>{{G::coin, 100}}));
    // The third row is the first one checked that asks for more than coin.
    EXPECT_EQ(pairs(b.listUpgrade[2].listItem),
              (std::vector<std::pair<G, int>>{
                  {G::coin, 10000}, {G::electric, 1}, {G::people, 1}, {G::food, 500}, {G::wood, 800}}));
    // The last row, where food, wood and people are no longer asked for and diamond is.
    EXPECT_EQ(pairs(b.listUpgrade[9].listItem), (std::vector<std::pair<G, int>>{{G::coin, 100000000},
                                                                                {G::electric, 10},
                                                                                {G::woodboard, 30000},
                                                                                {G::stone, 20000},
                                                                                {G::bolt, 5000},
                                                                                {G::gold, 2000},
                                                                                {G::diamond, 300}}));
    // The list is longer than the ten levels of the other two tables, so its size is checked by
    // itself.
    const std::vector<int>& t = times(city.sites.cityHall);
    ASSERT_EQ(t.size(), 25u);
    EXPECT_EQ(std::vector<int>(t.begin(), t.begin() + 10),
              (std::vector<int>{10, 10, 180, 1200, 4800, 5400, 7200, 9000, 10800, 12600}));
    // The times stay level from index 10 to 17 and rise again at 18; the checks pin both ends of
    // the flat stretch, the first entry after it and the last one.
    EXPECT_EQ(t[10], 14400);
    EXPECT_EQ(t[17], 14400);
    EXPECT_EQ(t[18], 18000);
    EXPECT_EQ(t[24], 72000);
}

// Level rows run from 0 to 142, one more than the price rows. The output's step widens with the
// level: 10 up to level 4, 11 up to level 8 (50 to 94), then 12, and it is 22 between levels 50
// and 51 and 45 between the last two.
TEST_F(LevelTablesTest, PowerPlantTables)
{
    const BuildingBean& b = bean(city.sites.powerPlant);
    ASSERT_EQ(b.listUpgrade.size(), 142u);
    ASSERT_EQ(b.listUnlock.size(), 143u);
    std::vector<int> e;
    // Level 0 has an output entry as well, with an amount of 0. at(0) throws on an empty list,
    // which fails the test instead of reading past the end.
    for (int L = 0; L <= 11; ++L) e.push_back(b.listUnlock[static_cast<std::size_t>(L)].listOutput.at(0).number);
    EXPECT_EQ(e, (std::vector<int>{0, 20, 30, 40, 50, 61, 72, 83, 94, 106, 118, 130}));
    EXPECT_EQ(b.listUnlock[50].listOutput[0].number, 798);
    EXPECT_EQ(b.listUnlock[51].listOutput[0].number, 820);
    EXPECT_EQ(b.listUnlock[141].listOutput[0].number, 3835);
    EXPECT_EQ(b.listUnlock[142].listOutput[0].number, 3880);
    // Holds for all 143 rows, level 0 included: the plant takes nothing in and its machine count
    // doesn't grow.
    for (const auto& row : b.listUnlock) {
        EXPECT_EQ(row.machines, 1);
        EXPECT_TRUE(row.listInput.empty());
    }

    // The four rows follow the list of items as it grows: coin alone, then food as well, then the
    // building materials. From row 52 to the last row the items stay the same and just the amounts
    // rise.
    EXPECT_EQ(pairs(b.listUpgrade[0].listItem), (std::vector<std::pair<G, int>>{{G::coin, 2000}}));
    EXPECT_EQ(pairs(b.listUpgrade[10].listItem), (std::vector<std::pair<G, int>>{{G::coin, 17500}, {G::food, 200}}));
    EXPECT_EQ(pairs(b.listUpgrade[52].listItem), (std::vector<std::pair<G, int>>{{G::coin, 682500},
                                                                                 {G::food, 51300},
                                                                                 {G::wood, 50500},
                                                                                 {G::woodboard, 11400},
                                                                                 {G::stone, 7600},
                                                                                 {G::gold, 40},
                                                                                 {G::bolt, 80}}));
    EXPECT_EQ(pairs(b.listUpgrade[141].listItem), (std::vector<std::pair<G, int>>{{G::coin, 13652500},
                                                                                  {G::food, 219800},
                                                                                  {G::wood, 219000},
                                                                                  {G::woodboard, 36800},
                                                                                  {G::stone, 57200},
                                                                                  {G::gold, 1600},
                                                                                  {G::bolt, 7200}}));
    const std::vector<int>& t = times(city.sites.powerPlant);
    ASSERT_EQ(t.size(), 145u);
    // The step grows by 8 after every five entries: 8 up to 40, then 16 for 56. The 145 entries
    // make 29 blocks, so the last time is 5 * 8 * (1 + ... + 29) = 17400.
    EXPECT_EQ(std::vector<int>(t.begin(), t.begin() + 6), (std::vector<int>{8, 16, 24, 32, 40, 56}));
    EXPECT_EQ(t.back(), 17400);
}
