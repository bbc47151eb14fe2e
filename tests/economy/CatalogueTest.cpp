// The tech and market catalogues: four-times prices, saved levels, products by market level.
#include "economy/PlayerManager.h"

#include "foundation/EventManager.h"

#include "platform/KeyValueStore.h"
#include "platform/Localization.h"
#include "platform/Random.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using G = PlayerManager::GameItem;

// Stands in for the random source: it gives back a preset number and notes the bounds it was asked
// with, so a test can check both the range of a draw and what is done with the result.
class CountingRandom : public eng::RandomSource {
public:
    // Returned as it is, without being fitted into the bounds, so a test has to choose a number
    // inside the range it expects.
    int value = 0;
    std::vector<std::pair<int, int>> asked;
    int rangeInt(int lo, int hi) override
    {
        asked.emplace_back(lo, hi);
        return value;
    }
    float rangeFloat(float lo, float) override { return lo; }
};

class CatalogueTest : public ::testing::Test {
protected:
    // A test installs a source that lives in its own body, so the pointer must be taken back
    // before anything draws again.
    void TearDown() override { eng::Random::setSource(nullptr); }

    // Each call builds a new PlayerManager over the same save file, which is how the tests play a
    // restart. References into the old catalogue are no longer valid after it.
    PlayerManager* load(std::function<void()> beforeWake = {})
    {
        host.load([this, beforeWake](eng::Scene& scene) {
            // Runs before the manager exists, so saved levels written here are in place when it
            // reads them.
            if (beforeWake) beforeWake();
            scene.createObject("EventManager")->addComponent<EventManager>();
            pm = scene.createObject("PlayerManager")->addComponent<PlayerManager>();
        });
        host.frame(); // start steps run in the first frame
        return pm;
    }

    // Relies on a row's id being its index, which the first test checks; at() throws for an id out
    // of range.
    const PlayerManager::TechBean& tech(int id) { return pm->listTechUpgrade.at(static_cast<std::size_t>(id)); }

    eng::TestHost host;
    PlayerManager* pm = nullptr;
};

TEST_F(CatalogueTest, ANewGameHasEveryTechAtLevelZeroWithFourTimesThePrices)
{
    load();
    ASSERT_EQ(pm->listTechUpgrade.size(), 37u);
    for (int id = 0; id < 37; ++id) {
        const auto& t = tech(id);
        EXPECT_EQ(t.id, id);
        EXPECT_EQ(t.level, 0);
        EXPECT_FALSE(t.isMaxLevel);
        EXPECT_EQ(t.getCurrentValue(), 0.0f);
        // The price is looked up with the current level as index, so level 0 pays the first entry.
        EXPECT_EQ(t.CostByLevel(), t.cost.front());
    }
    EXPECT_EQ(tech(0).cost.size(), 6u);
    // Prices are four times the list entry: 5000 in the list becomes 20000 here, and 100000
    // becomes 400000.
    EXPECT_EQ(tech(0).cost[0], 20000);
    EXPECT_EQ(tech(0).cost[5], 400000);
    // List W is not increasing, and its prices follow it entry by entry.
    EXPECT_EQ(tech(36).cost[2], 360000);
    // The entries behind these two are 90000 and 80000, so the price falls by 40000 at this step.
    // Sorting the list would break the match between level and price.
    EXPECT_EQ(tech(36).cost[3], 320000);
    EXPECT_EQ(tech(36).cost[15], 1040000);
    EXPECT_EQ(tech(36).cost.size(), 20u);
    EXPECT_EQ(tech(21).cost.back(), 4800000);

    // Rows that share a list each charge four times it, never compounded.
    for (int id : {1, 25, 26, 28, 29}) {
        ASSERT_EQ(tech(id).cost.size(), 20u) << id;
        // Had the shared list itself been multiplied once for every row, the second row to use it
        // would start at 80000 instead of 20000.
        EXPECT_EQ(tech(id).cost[0], 20000) << id;
        EXPECT_EQ(tech(id).cost[16], 340000) << id;
        EXPECT_EQ(tech(id).cost[19], 600000) << id;
    }
    // Building the catalogue again gives the same prices.
    const std::vector<int> before = tech(25).cost;
    // The copy taken above is needed because the rebuild replaces the rows. A size of 37
    // afterwards shows that the list was cleared first and not extended to 74.
    pm->initTechUpgrade();
    EXPECT_EQ(pm->listTechUpgrade.size(), 37u);
    EXPECT_EQ(tech(25).cost, before);
}

TEST_F(CatalogueTest, TechRowsCarryTheirBuildingEffectAndStep)
{
    load();
    struct Row {
        int id, hall;
        G building;
        WordIDs name;
        G effect;
        float step;
        std::size_t levels;
    };
    // A sample of rows with different buildings, effects and list lengths. The step is what one
    // level adds, so a step of 0.5 over 6 levels ends at 3.
    const std::vector<Row> rows = {
        {0, 2, G::iconhouse, WordIDs::TechBuildingTaxTime, G::timeProduct, 0.5f, 6},
        {8, 3, G::iconbank, WordIDs::TechBankBoosterTimeReduced, G::booster, 2.0f, 10},
        {18, 8, G::iconhotel, WordIDs::TechBuildingIncome, G::coin, 3.0f, 10},
        {21, 6, G::iconsupermarket, WordIDs::TechOrderincome, G::productbook, 5.0f, 20},
        {24, 7, G::iconminer, WordIDs::TechProductionIncome, G::gold, 1.0f, 3},
        {34, 5, G::iconCagoShipFactory, WordIDs::TechShipProductionTime, G::timeProduct, 0.3f, 20},
    };
    for (const Row& r : rows) {
        const auto& t = tech(r.id);
        EXPECT_EQ(t.Halllevel(), r.hall) << r.id;
        EXPECT_EQ(t.GameItem(), r.building) << r.id;
        EXPECT_EQ(t.Name(), r.name) << r.id;
        EXPECT_EQ(t.GameItem2(), r.effect) << r.id;
        EXPECT_FLOAT_EQ(t.StartValue(), r.step) << r.id;
        EXPECT_EQ(t.Cost().size(), r.levels) << r.id;
    }
    // Texts are looked up by the number of the enumerator. An entry added in the middle of WordIDs
    // would shift the later titles onto wrong texts, and this line catches it.
    EXPECT_EQ(static_cast<int>(WordIDs::TechShipProductionTime), 246);

    // Every title has an English text.
    eng::Localization::current().load(std::string(HALLSTEAD_DATA_DIR) + "/lang");
    for (const auto& t : pm->listTechUpgrade)
        EXPECT_TRUE(eng::Localization::current().has(static_cast<int>(t.name))) << t.id;
}

TEST_F(CatalogueTest, BuyingLevelsSavesThemAndTheyLoadAgain)
{
    load();
    auto& t0 = pm->listTechUpgrade[0];
    // Three levels at a step of 0.5 give 1.5, and the next price is entry 3 of the list. Each
    // purchase writes the new level to the save at once.
    for (int i = 0; i < 3; ++i) t0.addLevel();
    EXPECT_EQ(eng::SaveFile::load<int>("TechLv0", -1), 3);
    EXPECT_FLOAT_EQ(t0.getCurrentValue(), 1.5f);
    EXPECT_EQ(t0.CostByLevel(), 120000);
    // Level 6 equals the number of prices, so nothing is left to buy: the row is marked as full
    // and the price becomes -1, which callers must not take for an amount.
    for (int i = 0; i < 3; ++i) t0.addLevel();
    EXPECT_TRUE(t0.isMaxLevel);
    EXPECT_EQ(t0.CostByLevel(), -1);
    EXPECT_FLOAT_EQ(t0.getCurrentValue(), 3.0f);

    pm->listTechUpgrade[7].addLevel();
    host.frames(1);
    // From here on the rows are read through tech(), since t0 pointed into the catalogue that this
    // load replaces.
    load();
    EXPECT_EQ(tech(0).level, 6);
    EXPECT_TRUE(tech(0).isMaxLevel);
    EXPECT_EQ(tech(7).level, 1);
    // After loading, one level is already paid, so the price is the second entry and not the
    // first.
    EXPECT_EQ(tech(7).CostByLevel(), 100000);
    EXPECT_EQ(tech(8).level, 0);
}

// A level above the cost list stays as saved: no next price, not at the last level, and the
// bonus keeps counting. A negative one would index before the list and reads as 0.
TEST_F(CatalogueTest, ADamagedSavedLevelAboveTheListStaysAndANegativeOneReadsAsZero)
{
    load([] {
        eng::SaveFile::save<int>("TechLv0", 99);
        eng::SaveFile::save<int>("TechLv24", 3);
        eng::SaveFile::save<int>("TechLv5", -4);
    });
    EXPECT_EQ(tech(0).level, 99);
    // The last-level mark is set only when the level equals the length of the list: 99 against 6
    // prices is not marked, while row 24 below, with 3 of 3, is.
    EXPECT_FALSE(tech(0).isMaxLevel);
    EXPECT_EQ(tech(0).CostByLevel(), -1);
    // The bonus is level times step without an upper limit: 99 * 0.5 = 49.5.
    EXPECT_FLOAT_EQ(tech(0).getCurrentValue(), 49.5f);
    EXPECT_EQ(tech(24).level, 3);
    EXPECT_TRUE(tech(24).isMaxLevel);
    EXPECT_EQ(tech(5).level, 0);
    EXPECT_EQ(tech(5).CostByLevel(), 40000);
}

TEST_F(CatalogueTest, ProductTableAndDrawsByMarketLevel)
{
    CountingRandom random;
    // Installed before the load, so no draw in this test can reach the normal source.
    eng::Random::setSource(&random);
    load();
    ASSERT_EQ(pm->listProduct.size(), 17u);
    const auto& canned = pm->listProduct[0];
    EXPECT_EQ(canned.name, "Food Can");
    EXPECT_EQ(canned.product, G::productfoodcan);
    EXPECT_EQ(canned.timeNeed, 16);
    EXPECT_EQ(canned.hard, 10);
    ASSERT_EQ(canned.listItem.size(), 3u);
    EXPECT_EQ(canned.listItem[1].item, G::wood);
    EXPECT_EQ(canned.listItem[1].number, 10);
    const auto& egg = pm->listProduct[16];
    EXPECT_EQ(egg.name, "Limited EGG");
    EXPECT_EQ(egg.levelUnlockByMarket, 23);
    EXPECT_EQ(egg.reward, 7);
    EXPECT_EQ(egg.listItem.back().item, G::ruby);
    for (std::size_t i = 0; i < pm->listProduct.size(); ++i) {
        EXPECT_EQ(pm->listProduct[i].id, static_cast<int>(i));
        EXPECT_EQ(static_cast<int>(pm->listProduct[i].product) - 31 >= 0, true);
    }

    // Holds the market level, the number the source will give back, the size of the pool the draw
    // must ask for, and the id of the product that should come out.
    struct Case {
        int level;
        int drawn;
        int count;
        int expectedId;
    };
    // Level 1 already has two products to draw from, level 10 has ten and level 11 eleven. From
    // 23, where the last product opens, the pool is all 17, and level 99 does not ask for more.
    for (const Case& c : std::vector<Case>{{1, 1, 2, 1}, {10, 9, 10, 9}, {11, 10, 11, 10}, {23, 16, 17, 16}, {99, 0, 17, 0}}) {
        random.value = c.drawn;
        // Emptied for each case, so the bounds checked below belong to this draw and not to an
        // earlier one.
        random.asked.clear();
        const PlayerManager::ProductBean* p = PlayerManager::getRandomProduct(c.level);
        ASSERT_NE(p, nullptr) << c.level;
        EXPECT_EQ(p->id, c.expectedId) << c.level;
        // The upper bound is exclusive: with 17 products the highest index drawn is 16.
        EXPECT_EQ(random.asked.back(), std::make_pair(0, c.count)) << c.level;
    }
    // At level 0 no product is open, so the result is null and callers have to check for it.
    EXPECT_EQ(PlayerManager::getRandomProduct(0), nullptr);
}

} // namespace
