// Houses and high-rises: their tables against rows worked out by hand, the coin cycle with
// techs, the booster and fractions, the residents an upgrade adds, the model, plate, machine
// and figures by level, and the stocks an upgrade writes with its level.
#include "CycleTestScene.h"

#include "buildings/House.h"
#include "city/BankMachine.h"

#include "platform/SaveFile.h"

#include <gtest/gtest.h>

using namespace buildingstest;

namespace {

using G = GameItem;
using Row = std::vector<std::pair<GameItem, int>>;

// Towns, stocks, techs and the booster go through static members, so the reset runs on both sides
// of each test. A test that builds several towns must also call resetResourceStatics itself
// between them, because SetUp covers just the first.
class HouseTest : public ::testing::Test {
protected:
    void SetUp() override { resetResourceStatics(); }
    void TearDown() override { resetResourceStatics(); }
};

// Keeps the order of the changes and drops their amounts; an item that didn't change gives an
// empty list.
std::vector<double> timesOf(const std::vector<std::pair<double, int>>& changes)
{
    std::vector<double> out;
    for (const auto& c : changes) out.push_back(c.first);
    return out;
}

// The size check guards the indexing of want and, being an ASSERT, leaves this helper alone: the
// calling test carries on with its next case. The tolerance of 0.02 s is a little more than one
// frame at 60 frames a second (0.0167 s), so a payment may land one frame off.
void expectTimes(const std::vector<double>& got, const std::vector<double>& want, const char* what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.02) << what << " payment " << i;
}

} // namespace

// Needs no town, since the price rows come from static functions of the row index. The rows sit on
// both sides of the places where the list of items changes: high-rise row 13 still asks for wood,
// row 14 asks for woodboard and stone instead. Early house rows grow by 200 coin each, so row 4 is
// 500 + 4 * 200 = 1300.
TEST_F(HouseTest, PriceRowsOfBothTypes)
{
    struct Case {
        bool highRise;
        int k;
        Row want;
    };
    const std::vector<Case> cases = {
        {false, 0, {{G::coin, 500}, {G::electric, 1}, {G::wood, 100}}},
        {false, 1, {{G::coin, 700}, {G::electric, 2}, {G::wood, 100}}},
        {false, 4, {{G::coin, 1300}, {G::electric, 2}, {G::wood, 100}}},
        {false, 7, {{G::coin, 19300}, {G::electric, 2}, {G::food, 1600}, {G::wood, 100}}},
        {false, 10, {{G::coin, 52300}, {G::electric, 2}, {G::food, 8000}, {G::wood, 1300}}},
        {false,
         50,
         {{G::coin, 14374800},
          {G::electric, 3},
          {G::food, 319500},
          {G::wood, 205500},
          {G::stone, 21700},
          {G::gold, 4950},
          {G::bolt, 1300}}},
        {true, 0, {{G::coin, 2000}, {G::electric, 1}, {G::wood, 2000}}},
        {true, 1, {{G::coin, 2400}, {G::electric, 2}, {G::wood, 2000}}},
        {true, 13, {{G::coin, 425600}, {G::electric, 2}, {G::food, 7000}, {G::wood, 8500}}},
        {true, 14, {{G::coin, 585600}, {G::electric, 2}, {G::food, 11400}, {G::woodboard, 5000}, {G::stone, 1000}}},
        {true,
         50,
         {{G::coin, 57265600},
          {G::electric, 5},
          {G::food, 226500},
          {G::woodboard, 81500},
          {G::stone, 77500},
          {G::gold, 9900},
          {G::bolt, 3300}}},
    };
    // Whole lists are compared, so an extra item, a missing one or a different order fails as much
    // as a wrong amount.
    for (const Case& c : cases)
        EXPECT_EQ(pairs((c.highRise ? House::priceAtHR(c.k) : House::priceAt(c.k)).listItem), c.want)
            << (c.highRise ? "high-rise" : "house") << " row " << c.k;
}

// In the listed rows from level 1 up, the cycle shortens by 0.1 s a level and the coin grows by a
// fixed step. House level 9 has 15 - 8 * 0.1 = 14.2 s and 9 * 4 = 36 coin; high-rise level 8 has
// 20 - 7 * 0.1 = 19.3 s and 8 * 8 = 64 coin. Level 0 produces nothing but still counts one
// machine.
TEST_F(HouseTest, ProductionRowsAndConstructionTimesOfBothTypes)
{
    struct Case {
        int level;
        float time;
        int machines;
        Row outputs;
    };
    struct Type {
        const char* id;
        std::vector<Case> rows;
        // The first construction times and, below, the final one. The step grows after every six
        // entries: 10 up to 60, then 20, giving 80 and 100. Nine such blocks make the 54 entries
        // and end at 6 * 10 * (1 + ... + 9) = 2700; with a step of 14 the high-rise ends at 3780.
        std::vector<int> head;
        int last;
    };
    const std::vector<Type> types = {
        {"House1",
         {{0, 0.0f, 1, {{G::people, 0}, {G::car, 0}, {G::coin, 0}}},
          {1, 15.0f, 1, {{G::people, 1}, {G::car, 1}, {G::coin, 4}}},
          {9, 14.2f, 1, {{G::people, 9}, {G::car, 1}, {G::coin, 36}}},
          {10, 14.1f, 2, {{G::people, 11}, {G::car, 1}, {G::coin, 40}}},
          {18, 13.3f, 3, {{G::people, 28}, {G::car, 1}, {G::coin, 72}}},
          {50, 10.1f, 3, {{G::people, 124}, {G::car, 1}, {G::coin, 200}}},
          {51, 10.0f, 3, {{G::people, 127}, {G::car, 1}, {G::coin, 204}}}},
         {10, 20, 30, 40, 50, 60, 80, 100},
         2700},
        {"HouseResident1",
         {{1, 20.0f, 2, {{G::people, 2}, {G::car, 1}, {G::coin, 8}}},
          {8, 19.3f, 3, {{G::people, 17}, {G::car, 1}, {G::coin, 64}}},
          {50, 15.1f, 11, {{G::people, 307}, {G::car, 1}, {G::coin, 400}}},
          {51, 15.0f, 11, {{G::people, 318}, {G::car, 1}, {G::coin, 408}}}},
         {14, 28, 42, 56, 70, 84, 112},
         3780},
    };
    for (const Type& type : types) {
        // The reset has to come before the town is constructed, so that the second type doesn't
        // start from what the first one left in the statics.
        resetResourceStatics();
        SiteTown town;
        House& house = town.loadSite<House>(type.id, 1);
        const BuildingBean& bean = *house.buildingBean;
        // Level rows run from 0 to 51, which makes 52, while the price rows are one fewer.
        ASSERT_EQ(bean.listUpgrade.size(), 51u);
        ASSERT_EQ(bean.listUnlock.size(), 52u);
        for (const Case& c : type.rows) {
            const BuildingBean::BUnlock& row = bean.listUnlock.at(static_cast<std::size_t>(c.level));
            // Compared within float rounding, as a time such as 14.2 has no exact binary form.
            EXPECT_FLOAT_EQ(row.timeProduct, c.time) << type.id << " level " << c.level;
            EXPECT_EQ(row.machines, c.machines) << type.id << " level " << c.level;
            EXPECT_TRUE(row.listInput.empty());
            EXPECT_EQ(pairs(row.listOutput), c.outputs) << type.id << " level " << c.level;
        }
        const auto& times = house.getComponent<BuildingUnlockControl>()->ListTime();
        ASSERT_EQ(times.size(), 54u);
        EXPECT_EQ(std::vector<int>(times.begin(), times.begin() + static_cast<long>(type.head.size())), type.head);
        EXPECT_EQ(times.back(), type.last);
    }
}

// The coin of a cycle: the level's coin plus the income tech rounded, times the booster; the
// income figure leaves the booster out.
TEST_F(HouseTest, CoinPerCycleWithIncomeTechAndBooster)
{
    // paid is (level coin + rounded tech) * boost, and figure is the same without boost. Halves
    // round to the even neighbour: 2.5 becomes 2, so a house pays 4 + 2 = 6, while 3.5 becomes 4,
    // so a high-rise pays 8 + 4 = 12. Rounding halves up would give 7 in the first case.
    struct Case {
        const char* id;
        int tech;
        float value;
        int boost;
        int paid;
        int figure;
    };
    const std::vector<Case> cases = {
        {"House1", House::kIncomeTech, 0.0f, 1, 4, 4},
        {"House1", House::kIncomeTech, 0.0f, 2, 8, 4},
        {"House1", House::kIncomeTech, 3.0f, 1, 7, 7},
        {"House1", House::kIncomeTech, 3.0f, 2, 14, 7},
        {"House1", House::kIncomeTech, 2.5f, 1, 6, 6},
        {"HouseResident1", House::kIncomeTechHR, 3.5f, 1, 12, 12},
    };
    for (const Case& c : cases) {
        resetResourceStatics();
        SiteTown town;
        // Set in the configure step, which loadSite runs after the load and before the first
        // frame. The first payment falls in that frame, so a later change would miss it.
        House& house = town.loadSite<House>(c.id, 1, [&](House&) {
            ResourceTown::setTech(c.tech, c.value);
            BtnBoost::boostActive = c.boost;
        });
        // Sixteen seconds reach the second payment of a house (15 s cycle) but not of a high-rise
        // (20 s cycle), which is why one payment is enough below.
        town.host.advance(16.0, 0.25);
        const auto coin = town.timedChanges("coin");
        ASSERT_GE(coin.size(), 1u) << c.id;
        for (const auto& [at, amount] : coin) EXPECT_EQ(amount, c.paid) << c.id << " tech " << c.value;
        EXPECT_EQ(house.buildingBean->ValuePerMinus(), c.figure) << c.id << " tech " << c.value;
    }
}

// Due times take the whole second of the frame they came due in: a 13.9 s row at 60 frames a
// second pays every 13 s after its first cycle, and the time tech comes off unrounded.
TEST_F(HouseTest, CycleSpacingWithFractionsAndTheTimeTech)
{
    // Level 12 has a 13.9 s cycle. The first due time, 13.9, counts as 13, so the next is 13 +
    // 13.9 = 26.9 and the one after is 26 + 13.9 = 39.9. With 1.5 s of tech, level 1 runs at 13.5
    // s and gives 13.5, 26.5 and 39.5. Whole cycles of 15 s lose nothing.
    struct Case {
        int level;
        float timeTech;
        std::vector<double> want;
    };
    const std::vector<Case> cases = {
        {1, 0.0f, {0.0, 15.0, 30.0}},
        {12, 0.0f, {0.0, 13.9, 26.9, 39.9}},
        {1, 1.5f, {0.0, 13.5, 26.5, 39.5}},
    };
    for (const Case& c : cases) {
        resetResourceStatics();
        SiteTown town;
        town.loadSite<House>("House1", c.level, [&](House&) { ResourceTown::setTech(House::kTimeTech, c.timeTech); });
        town.host.advance(40.0, 1.0 / 60.0);
        // Recorded times count from the load, so one frame is taken off each to line them up with
        // lists that start at zero.
        std::vector<double> got = timesOf(town.timedChanges("coin"));
        // The first frame runs at 1/60 s.
        for (double& t : got) t -= 1.0 / 60.0;
        expectTimes(got, c.want, ("level " + std::to_string(c.level)).c_str());
    }
}

// Each finished upgrade adds the new level's residents to all and to free residents, and
// refreshes the counter; the levels shown are the Part's cases.
TEST_F(HouseTest, UpgradesAddTheNewLevelsResidents)
{
    // The people column of the level table holds totals, so an upgrade adds the difference between
    // two neighbouring rows: from 9 to 10 a house goes from 9 to 11 residents, which adds 2.
    struct Case {
        const char* id;
        int from;
        int added;
    };
    for (const Case c : {Case{"House1", 9, 2}, Case{"House1", 17, 3}, Case{"HouseResident1", 0, 2}, Case{"House1", 0, 1}}) {
        resetResourceStatics();
        SiteTown town;
        // The two stocks start at different values so that mixing them up would show, and they are
        // set after the load so that loading can't overwrite them.
        House& house = town.loadSite<House>(c.id, c.from, [](House&) {
            PlayerManager::people = 5;
            PlayerManager::peopleuse = 3;
        });
        // Counted before the upgrade, as the loading itself may already have raised refreshes.
        const std::size_t refreshes = town.changesOf("people").size();
        SiteTown::upgrade(house);
        EXPECT_EQ(PlayerManager::people, 5 + c.added) << c.id << " from " << c.from;
        EXPECT_EQ(PlayerManager::peopleuse, 3 + c.added) << c.id << " from " << c.from;
        EXPECT_GT(town.changesOf("people").size(), refreshes);
        // An amount of 0 marks the event as a plain refresh of the counter. An amount here would
        // mean that residents also travel through the event, next to the direct change of the
        // statics.
        for (const auto& e : town.changesOf("people")) EXPECT_EQ(e.param2, 0) << "residents change directly";
    }
}

// Each block owns its town, so that town is destroyed before the statics are reset for the next
// one.
TEST_F(HouseTest, ModelPlateMachineAndFiguresFollowTheLevel)
{
    {
        SiteTown town;
        House& house = town.loadSite<House>("House1", 0);
        EXPECT_FALSE(house.baseFool->activeSelf());
        EXPECT_EQ(house.buildingGO.get(), nullptr);
        ASSERT_NE(house.bankMachine.get(), nullptr);
        EXPECT_FALSE(house.bankMachine->gameObject()->activeSelf());
        // Stops the test before the element is read from a list of another size.
        ASSERT_EQ(house.listPeople.size(), 1u);
        EXPECT_FALSE(house.listPeople[0]->activeSelf());

        SiteTown::upgrade(house);
        EXPECT_TRUE(house.baseFool->activeSelf());
        ASSERT_NE(house.buildingGO.get(), nullptr);
        // The model index is the level divided by 3 in whole numbers: 1 / 3 = 0 picks the first
        // model.
        EXPECT_EQ(house.buildingGO->name(), "House0");
        EXPECT_TRUE(house.listPeople[0]->activeSelf());
        // The machine: automatic, taking nothing, its cars paying no coin over time; its
        // first collect has begun the next cycle.
        BankMachine& machine = *house.bankMachine;
        EXPECT_TRUE(machine.gameObject()->activeSelf());
        EXPECT_TRUE(machine.isAuto);
        EXPECT_FALSE(machine.allowSubInput);
        EXPECT_FALSE(machine.canCoin);
        EXPECT_EQ(machine.valueIncome, 4);
        EXPECT_FALSE(machine.isDone);
        // Checked as a range, 20 up to but not including 30, and so apart from the 15 s production
        // cycle of level 1.
        EXPECT_GE(machine.maxTime, 20.0f);
        EXPECT_LT(machine.maxTime, 30.0f);
    }
    resetResourceStatics();
    {
        // Five models: level 51 shows the last (51 / 3 = 17, clamped); an empty list none.
        SiteTown town;
        House& house = town.loadSite<House>("HouseResident1", 51);
        ASSERT_EQ(house.listUnlockByLevelPrelab.size(), 5u);
        ASSERT_NE(house.buildingGO.get(), nullptr);
        EXPECT_EQ(house.buildingGO->name(), "HighRise4");
        // The machine shows the coin of the level row: 51 * 8 = 408.
        EXPECT_EQ(house.bankMachine->valueIncome, 408);
    }
    resetResourceStatics();
    {
        SiteTown town;
        // The list is emptied before the first frame, so neither the start at level 4 nor the
        // upgrade after it has a model to show, while the base still appears.
        House& house = town.loadSite<House>("House2", 4, [](House& h) { h.listUnlockByLevelPrelab.clear(); });
        EXPECT_EQ(house.buildingGO.get(), nullptr);
        EXPECT_TRUE(house.baseFool->activeSelf());
        SiteTown::upgrade(house);
        EXPECT_EQ(house.buildingGO.get(), nullptr);
    }
}

// An app killed right after an upgrade finished, before any pause: the residents, and the
// free electricity of the hall and the power plant, are in the save file with the level.
TEST_F(HouseTest, AnUpgradeWritesTheStocksItChangedWithItsLevel)
{
    struct Case {
        const char* id;
        int from;
    };
    // Loaded through the common base type, because the three ids belong to different kinds of
    // building.
    for (const Case c : {Case{"House1", 9}, Case{"PowerPlant", 3}, Case{"CityHall", 2}}) {
        resetResourceStatics();
        SiteTown town;
        auto& kind = town.loadSite<BuildingParrent>(c.id, c.from);
        // One more frame runs before the stocks are noted, so the comparison below starts from a
        // town already in play and sees just the upgrade.
        town.host.frame();
        const int people = PlayerManager::people;
        const int peopleuse = PlayerManager::peopleuse;
        const int electricUse = PlayerManager::electricUse;
        SiteTown::upgrade(kind);
        town.host.frame();
        const int wantPeople = PlayerManager::people;
        const int wantPeopleuse = PlayerManager::peopleuse;
        const int wantElectricUse = PlayerManager::electricUse;
        // Guards the test itself: if no stock moved, the comparisons after the restart would prove
        // nothing about the upgrade's write.
        EXPECT_TRUE(wantPeople != people || wantPeopleuse != peopleuse || wantElectricUse != electricUse) << c.id << " changes a stock";
        town.host.crash();
        resetResourceStatics();
        // -1 is a value the stocks don't hold in play, so a match after the restart has to come
        // from the save file and not from leftovers in memory.
        PlayerManager::people = PlayerManager::peopleuse = PlayerManager::electricUse = -1;
        town.host.restart();
        town.loadSite<BuildingParrent>(c.id, c.from);
        EXPECT_EQ(PlayerManager::people, wantPeople) << c.id;
        EXPECT_EQ(PlayerManager::peopleuse, wantPeopleuse) << c.id;
        EXPECT_EQ(PlayerManager::electricUse, wantElectricUse) << c.id;
        // Read from the file and not from the bean, because loadSite has just set the bean's level
        // back to the old one. The default of 0 can't pass for a saved level, as the lowest
        // expected value is 3.
        EXPECT_EQ(eng::SaveFile::load<int>(c.id, 0), c.from + 1) << c.id;
    }
}
