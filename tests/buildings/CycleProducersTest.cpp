// The school, the wonder, the hotel and the coffee shop: their tables against rows worked out
// by hand, and their cycles on the simulated clock with shortages, techs, models and parts.
#include "CycleTestScene.h"
#include "TableChecks.h"

#include "buildings/CoffeeBuilding.h"
#include "buildings/Hotel.h"
#include "buildings/School.h"
#include "buildings/Wonder1.h"
#include "city/BankMachine.h"
#include "foundation/Nofi.h"

#include <gtest/gtest.h>

using namespace buildingstest;

namespace {

using G = GameItem;
using Row = TableRow;

// Stocks and techs are statics that outlive a town, so they are reset on both sides of each test.
// Tests that build several towns repeat the reset themselves between them.
class CycleProducersTest : public ::testing::Test {
protected:
    void SetUp() override { resetResourceStatics(); }
    void TearDown() override { resetResourceStatics(); }
};

} // namespace

// Checks prices, production and building times at chosen levels, among them level 0 and both sides
// of level 50, where the growth changes.
TEST_F(CycleProducersTest, SchoolTables)
{
    SiteTown town;
    // Each row is a level and its full price. From level 1 on, the expected woodboard is half the
    // food and the stone two fifths of it: 12000, 6000 and 4800 at level 5.
    expectPrices(School::priceAt,
                 {{0, {{G::coin, 20000}, {G::electric, 1}, {G::food, 8000}, {G::woodboard, 8000}}},
                  {1,
                   {{G::coin, 28000},
                    {G::electric, 1},
                    {G::people, 2},
                    {G::food, 2000},
                    {G::woodboard, 1000},
                    {G::stone, 800},
                    {G::gold, 200}}},
                  {5,
                   {{G::coin, 84000},
                    {G::electric, 1},
                    {G::people, 2},
                    {G::food, 12000},
                    {G::woodboard, 6000},
                    {G::stone, 4800},
                    {G::gold, 400}}},
                  {50,
                   {{G::coin, 23524000},
                    {G::electric, 8},
                    {G::people, 6},
                    {G::food, 676000},
                    {G::woodboard, 338000},
                    {G::stone, 270400},
                    {G::gold, 2600}}}},
                 "school");
    School& school = town.loadSite<School>("School1", 1);
    // The time falls by 0.3 s a level, from 30 s at level 1 to 30 - 49 * 0.3 = 15.3 s at level 50.
    // Food grows by 20 and coin by 80 a level up to 50, then by twice that: level 51 takes 1040
    // and pays 4160.
    expectProduction(*school.buildingBean,
                     {{0, 0.0f, 1, {{G::food, 0}}, {{G::car, 0}, {G::coin, 0}}},
                      {1, 30.0f, 1, {{G::food, -20}}, {{G::car, 1}, {G::coin, 80}}},
                      {5, 28.8f, 2, {{G::food, -100}}, {{G::car, 1}, {G::coin, 400}}},
                      {50, 15.3f, 11, {{G::food, -1000}}, {{G::car, 1}, {G::coin, 4000}}},
                      {51, 15.0f, 11, {{G::food, -1040}}, {{G::car, 1}, {G::coin, 4160}}}},
                     "school", 51);
    // The step grows by 15 after every five entries. Five each of 15, 30 and so on up to 150 reach
    // 4125 at entry 50, and four more of 165 give 4785 at entry 54.
    expectListTime(school, {15, 30, 45, 60, 75, 105, 135}, 4785, 54);
}

// The wonder takes no input and keeps one cycle time, so its tables differ from the others mainly
// in the goods that its price asks for.
TEST_F(CycleProducersTest, WonderTables)
{
    SiteTown town;
    // The coin is 200000 times the level plus one: level 12 gives 2600000. The other goods change
    // by level range, so rows from different ranges are needed. Level 12 asks for food but no
    // wood, 23 for wood but no food, and 30 adds diamonds.
    expectPrices(Wonder1::priceAt,
                 {{0,
                   {{G::coin, 200000},
                    {G::electric, 1},
                    {G::people, 2},
                    {G::food, 50000},
                    {G::wood, 50000},
                    {G::woodboard, 10000},
                    {G::stone, 15000}}},
                  {12,
                   {{G::coin, 2600000},
                    {G::electric, 2},
                    {G::people, 3},
                    {G::food, 60000},
                    {G::woodboard, 20000},
                    {G::stone, 10000},
                    {G::gold, 500}}},
                  {23,
                   {{G::coin, 4800000},
                    {G::electric, 3},
                    {G::people, 3},
                    {G::wood, 60000},
                    {G::woodboard, 20000},
                    {G::stone, 15000},
                    {G::gold, 1000}}},
                  {30,
                   {{G::coin, 6200000},
                    {G::electric, 4},
                    {G::people, 4},
                    {G::wood, 60000},
                    {G::woodboard, 20000},
                    {G::gold, 1500},
                    {G::diamond, 100}}}},
                 "wonder");
    Wonder1& wonder = town.loadSite<Wonder1>("Wonder1", 1);
    // The time stays at 15 s. Coin grows by 80 a level up to 30, where it is 2400, and level 31
    // adds 160 to make 2560.
    expectProduction(*wonder.buildingBean,
                     {{0, 0.0f, 1, {}, {{G::coin, 0}}},
                      {1, 15.0f, 1, {}, {{G::coin, 80}}},
                      {30, 15.0f, 1, {}, {{G::coin, 2400}}},
                      {31, 15.0f, 1, {}, {{G::coin, 2560}}}},
                     "wonder", 31);
    // Steps of 120, larger by 120 after every five entries, reach 12600 at entry 30. Four more of
    // 840 give 15960 at entry 34.
    expectListTime(wonder, {120, 240, 360, 480, 600, 840, 1080}, 15960, 34);
}

TEST_F(CycleProducersTest, HotelTables)
{
    SiteTown town;
    // From level 1 on, food, woodboard and stone stand as 6 to 5 to 3, and gold is 100 times the
    // level. Level 0 has a price of its own, with 50 gold and no food or stone.
    expectPrices(Hotel::priceAt,
                 {{0, {{G::coin, 50000}, {G::electric, 1}, {G::people, 2}, {G::woodboard, 5000}, {G::gold, 50}}},
                  {1,
                   {{G::coin, 53000},
                    {G::electric, 1},
                    {G::people, 2},
                    {G::food, 600},
                    {G::woodboard, 500},
                    {G::stone, 300},
                    {G::gold, 100}}},
                  {5,
                   {{G::coin, 74000},
                    {G::electric, 1},
                    {G::people, 2},
                    {G::food, 3600},
                    {G::woodboard, 3000},
                    {G::stone, 1800},
                    {G::gold, 500}}},
                  {50,
                   {{G::coin, 8864000},
                    {G::electric, 10},
                    {G::people, 6},
                    {G::food, 202800},
                    {G::woodboard, 169000},
                    {G::stone, 101400},
                    {G::gold, 5000}}}},
                 "hotel");
    Hotel& hotel = town.loadSite<Hotel>("Hotel1", 1);
    // The time falls by 0.2 s a level: 30 - 3 * 0.2 = 29.4 s at level 4. Coin grows by 24 a level
    // to 1200 at level 50, and level 51 adds 48.
    expectProduction(*hotel.buildingBean,
                     {{0, 0.0f, 1, {{G::food, 0}}, {{G::coin, 0}}},
                      {1, 30.0f, 1, {{G::food, -4}}, {{G::coin, 24}}},
                      {4, 29.4f, 2, {{G::food, -16}}, {{G::coin, 96}}},
                      {50, 20.2f, 13, {{G::food, -200}}, {{G::coin, 1200}}},
                      {51, 20.0f, 13, {{G::food, -208}}, {{G::coin, 1248}}}},
                     "hotel", 51);
    // Steps of 20, larger by 20 after every five entries, reach 5500 at entry 50, and four of 220
    // give 6380 at entry 54.
    expectListTime(hotel, {20, 40, 60, 80, 100, 140, 180}, 6380, 54);
}

TEST_F(CycleProducersTest, CoffeeShopTables)
{
    SiteTown town;
    // The goods asked for shift with the level. Wood is gone by level 11, where woodboard and
    // stone stand in its place, and gold has joined by level 21. The rows are picked from these
    // different ranges.
    expectPrices(CoffeeBuilding::priceAt,
                 {{0, {{G::coin, 3000}, {G::electric, 1}, {G::people, 1}, {G::food, 1000}, {G::wood, 1000}}},
                  {1, {{G::coin, 18000}, {G::electric, 1}, {G::people, 1}, {G::food, 1000}}},
                  {7, {{G::coin, 158000}, {G::electric, 1}, {G::people, 1}, {G::food, 10000}, {G::wood, 4000}}},
                  {11,
                   {{G::coin, 478000},
                    {G::electric, 1},
                    {G::people, 1},
                    {G::food, 29500},
                    {G::woodboard, 4000},
                    {G::stone, 400}}},
                  {21,
                   {{G::coin, 2678000},
                    {G::electric, 2},
                    {G::people, 2},
                    {G::food, 162500},
                    {G::woodboard, 48000},
                    {G::stone, 8000},
                    {G::gold, 400}}},
                  {50,
                   {{G::coin, 20278000},
                    {G::electric, 2},
                    {G::people, 2},
                    {G::food, 1087500},
                    {G::woodboard, 370000},
                    {G::stone, 204000},
                    {G::gold, 20000}}}},
                 "coffee shop");
    CoffeeBuilding& shop = town.loadSite<CoffeeBuilding>("Coffee1", 1);
    // The time falls by 0.1 s a level: 11 - 7 * 0.1 = 10.3 s at level 8. Level 51 pays 40 more
    // than level 50, twice the usual 20.
    expectProduction(*shop.buildingBean,
                     {{0, 0.0f, 1, {{G::food, 0}}, {{G::coin, 0}}},
                      {1, 11.0f, 1, {{G::food, -4}}, {{G::coin, 20}}},
                      {8, 10.3f, 2, {{G::food, -32}}, {{G::coin, 160}}},
                      {50, 6.1f, 7, {{G::food, -200}}, {{G::coin, 1000}}},
                      {51, 6.0f, 7, {{G::food, -208}}, {{G::coin, 1040}}}},
                     "coffee shop", 51);
    // Here the step grows after every four entries, not five: 10, 20, 30, 40, then 60. Thirteen
    // such groups reach 3640 at entry 52, and two steps of 140 give 3920 at entry 54.
    expectListTime(shop, {10, 20, 30, 40, 60, 80, 100}, 3920, 54);
}

// The school's own cycle takes food and pays coin; a shortage shows on its marker and pays
// nothing; its machine sends cars either way and takes no food.
TEST_F(CycleProducersTest, SchoolCycleTakesFoodPaysCoinAndItsMachineSendsCarsEitherWay)
{
    struct Case {
        int food;
        bool pays;
    };
    // A level 1 cycle takes 20 food, so 20 is just enough and 19 is one short. That pins the check
    // to "at least the price".
    for (const Case c : {Case{20, true}, Case{19, false}}) {
        resetResourceStatics();
        SiteTown town;
        // The stock is set in the callback so that the first cycle, due as the site starts,
        // already meets it.
        School& school = town.loadSite<School>("School1", 1, [&](School&) { PlayerManager::food = c.food; });
        // One second holds the start-up cycle and its payment half a second later. The next cycle
        // is 30 s away, so exactly one change of each stock is expected.
        town.host.advance(1.0);
        const auto food = town.timedChanges("food");
        const auto coin = town.timedChanges("coin");
        // These checks stand before the split into cases because the machine behaves the same with
        // and without food. Its income is the level 1 coin of the table, 80.
        BankMachine* machine = school.bankMachine.get();
        ASSERT_NE(machine, nullptr);
        EXPECT_TRUE(machine->gameObject()->activeSelf());
        EXPECT_FALSE(machine->isDone) << "the start-up collect sent a car and began the next cycle";
        EXPECT_EQ(machine->valueIncome, 80);
        EXPECT_FALSE(machine->allowSubInput);
        if (c.pays) {
            ASSERT_EQ(food.size(), 1u);
            EXPECT_EQ(food[0].second, -20);
            ASSERT_EQ(coin.size(), 1u);
            EXPECT_EQ(coin[0].second, 80);
            // The food goes first and the coin follows half a second later.
            EXPECT_NEAR(coin[0].first - food[0].first, 0.5, 0.02);
            EXPECT_FALSE(school.nofi->gameObject()->activeSelf());
        } else {
            EXPECT_TRUE(food.empty());
            EXPECT_TRUE(coin.empty());
            // The shortage marker is on, and neither stock moved: a cycle short of food doesn't
            // take the part that is there.
            EXPECT_TRUE(school.nofi->gameObject()->activeSelf());
        }
        // The income figure comes from the level, so a shortage leaves it at 80.
        EXPECT_EQ(school.buildingBean->ValuePerMinus(), 80);
    }
}

// Varies the level against the length of the model list. Level 2 shows the first model, level 51
// stays on the last of three, and level 9 shows the last of four.
TEST_F(CycleProducersTest, SwappedModelsFollowTheLevelAndAnEmptyModelListShowsNone)
{
    struct Case {
        int level;
        int models;
        const char* want;
    };
    for (const Case c : {Case{51, 3, "School2"}, Case{2, 3, "School0"}, Case{9, 4, "School3"}, Case{5, 0, ""}}) {
        resetResourceStatics();
        SiteTown town;
        School& school = town.loadSite<School>("School1", c.level, [&](School& s) {
            // The list is cut or grown before the site picks its model, so the length is already
            // in force for the first choice.
            s.listUnlockByLevelPrelab.resize(static_cast<std::size_t>(c.models));
            // Plenty of food keeps shortages out of a test that is about models only.
            PlayerManager::food = 100000;
        });
        eng::GameObject* model = school.buildingGO.get();
        if (c.models == 0) {
            // With no models to choose from the building stands without one, and the upgrade below
            // must cope with that as well.
            EXPECT_EQ(model, nullptr);
        } else {
            ASSERT_NE(model, nullptr) << c.level;
            EXPECT_EQ(model->name(), c.want) << c.level;
        }
        // An upgrade destroys the model shown and makes the new one; nothing stays behind.
        SiteTown::upgrade(school);
        // The frame lets the old model's destruction finish. Counted before it, the old child
        // could still be in the list.
        town.host.frame();
        int shown = 0;
        for (int i = 0; i < school.gameObject()->childCount(); ++i)
            shown += school.gameObject()->child(i)->name().rfind("School", 0) == 0 ? 1 : 0;
        EXPECT_EQ(shown, c.models == 0 ? 0 : 1) << c.level;
    }
}

// The hotel's income tech with halves to even: the paid coin carries it, its income figure
// does not; its guests walk once it is built.
TEST_F(CycleProducersTest, HotelPaysItsTechBonusRoundedHalfToEven)
{
    // Both bonuses end in a half, which shows the rounding. 24 + 2.5 = 26.5 goes down to 26 where
    // rounding up would give 27, and 24 + 3.5 = 27.5 goes up to 28 where cutting off would give
    // 27.
    for (const auto& row : std::vector<std::pair<float, int>>{{0.0f, 24}, {2.5f, 26}, {3.5f, 28}}) {
        // Named copies: clang 14 cannot capture a structured binding in a lambda.
        const float tech = row.first;
        const int paid = row.second;
        resetResourceStatics();
        SiteTown town;
        Hotel& hotel = town.loadSite<Hotel>("Hotel1", 1, [&](Hotel&) {
            PlayerManager::food = 100;
            ResourceTown::setTech(Hotel::kIncomeTech, tech);
        });
        town.host.advance(1.0);
        const auto coin = town.timedChanges("coin");
        ASSERT_EQ(coin.size(), 1u) << tech;
        EXPECT_EQ(coin[0].second, paid) << tech;
        // The income figure leaves the tech out, so it stays at 24 in all three cases.
        EXPECT_EQ(hotel.buildingBean->ValuePerMinus(), 24) << tech;
        ASSERT_EQ(hotel.listPeople.size(), 2u);
        for (const auto& guest : hotel.listPeople) EXPECT_TRUE(guest->activeSelf());
    }
}

// The coffee shop's time tech comes off the row's time unrounded: with 0.5 the next cycle
// is due 10.5 s after the whole second in which the one before came due.
TEST_F(CycleProducersTest, CoffeeShopTimeTechShortensItsCycleUnrounded)
{
    SiteTown town;
    CoffeeBuilding& shop = town.loadSite<CoffeeBuilding>("Coffee1", 1, [](CoffeeBuilding&) {
        PlayerManager::food = 1000;
        // The level 1 time of 11 s less 0.5 gives the 10.5 s cycle. The income tech of 1 makes the
        // payment 20 + 1 = 21.
        ResourceTown::setTech(CoffeeBuilding::kTimeTech, 0.5f);
        ResourceTown::setTech(CoffeeBuilding::kIncomeTech, 1.0f);
    });
    // Small steps keep the measured times within the 0.05 s allowed below. The fourth cycle would
    // be due at 20 + 10.5 = 30.5 s, so 25 s holds three payments.
    town.host.advance(25.0, 1.0 / 60.0);
    const auto coin = town.timedChanges("coin");
    ASSERT_EQ(coin.size(), 3u);
    // Due at 0, then 0 + 10.5, then 10 + 10.5; each paid 0.5 s after its food.
    EXPECT_NEAR(coin[0].first, 0.5, 0.05);
    EXPECT_NEAR(coin[1].first, 11.0, 0.05);
    EXPECT_NEAR(coin[2].first, 21.0, 0.05);
    EXPECT_EQ(coin[0].second, 21);
    // Unlike the hotel's, this income figure includes the tech: 21, not the table's 20.
    EXPECT_EQ(shop.buildingBean->ValuePerMinus(), 21);
}

// Checks how the wonder's parts appear as its level rises, then that a wonder without parts still
// runs its cycles.
TEST_F(CycleProducersTest, WonderPartsSpreadOverItsLevelsAndItPaysWithoutParts)
{
  {
    // The inner block ends this town before the statics are reset for the second one.
    SiteTown town;
    // Six parts: five levels each; the drop-in stops from level 6.
    Wonder1& wonder = town.loadSite<Wonder1>("Wonder1", 4);
    ASSERT_EQ(wonder.listUnlockByLevel.size(), 6u);
    // Thirty levels over six parts give a new part every five levels.
    EXPECT_EQ(wonder.partStep(), 5);
    auto shown = [&] {
        int n = 0;
        for (const auto& part : wonder.listUnlockByLevel) n += part->activeSelf() ? 1 : 0;
        return n;
    };
    // The first part shows from the start and another joins at each multiple of five: 1 + 4 / 5 =
    // 1 at level 4, and 1 + 5 / 5 = 2 after the upgrade.
    EXPECT_EQ(shown(), 1);
    SiteTown::upgrade(wonder);
    EXPECT_EQ(shown(), 2);
    EXPECT_GT(wonder.listUnlockByLevel[1]->transform().localPosition().y, 0.5f) << "entry 1 drops in";
    // No tweens run in this town: the part is put back by hand.
    wonder.listUnlockByLevel[1]->transform().setLocalPosition({});
    SiteTown::upgrade(wonder);
    for (std::size_t i = 0; i < wonder.listUnlockByLevel.size(); ++i)
        EXPECT_FLOAT_EQ(wonder.listUnlockByLevel[i]->transform().localPosition().y, 0.0f) << "no drop-in at level 6, part " << i;
    // Sets the level directly to skip the upgrades between. The upgrade then makes it 25, and 1 +
    // 25 / 5 = 6 shows all the parts.
    wonder.buildingBean->level = 24;
    SiteTown::upgrade(wonder);
    EXPECT_EQ(shown(), 6);
    // No input and no check: every cycle pays the row's coin at once.
    EXPECT_EQ(wonder.buildingBean->ValuePerMinus(), 2000);
  }
    resetResourceStatics();
    SiteTown other;
    // The parts are cleared before the site uses them. With none to spread the levels over, the
    // step is 0.
    Wonder1& bare = other.loadSite<Wonder1>("Wonder1", 3, [](Wonder1& w) { w.listUnlockByLevel.clear(); });
    EXPECT_EQ(bare.partStep(), 0);
    // The start-up cycle has already been taken at level 3, so the upgrade to 4 shows only in the
    // second payment.
    SiteTown::upgrade(bare);
    // 16 s covers the payment due 15 s after the first, but not the one after that.
    other.host.advance(16.0, 0.25);
    const auto coin = other.timedChanges("coin");
    ASSERT_EQ(coin.size(), 2u);
    // 3 * 80 from the start-up cycle, then 4 * 80 after the upgrade. The gap of 15 s shows that
    // the upgrade didn't restart or shorten the running cycle.
    EXPECT_EQ(coin[0].second, 240);
    EXPECT_EQ(coin[1].second, 320);
    EXPECT_NEAR(coin[1].first - coin[0].first, 15.0, 0.01);
}
