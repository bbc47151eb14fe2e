// The park's production cycle on the simulated clock: the input check and its marker, the
// 0.5 s steps of a paid cycle, whole-second spacing, upgrades mid-cycle and its parts.
#include "BuildingsTestScene.h"

#include "foundation/Nofi.h"

#include "platform/SaveFile.h"

#include <gtest/gtest.h>

using namespace buildingstest;

namespace {

// SetUp only clears the statics. Each test loads the city itself, because the level and stocks
// must be chosen before the first frame.
class ParkTest : public ::testing::Test {
protected:
    void SetUp() override { resetStatics(); }
    void TearDown() override { resetStatics(); }

    // The city with the park at `level`, stocks set before its first frame.
    void load(int level, int food, int wood)
    {
        host.load([&](eng::Scene& scene) {
            city.build(scene);
            city.sites.park->buildingBean->level = level;
            auto* player = scene.findObjectOfType<PlayerManager>(true);
            // Each sprite is named after its item number, so a test can tell from the name which
            // item the marker shows.
            for (int i = 0; i < kGameItemCount; ++i)
                player->ListGameItemSprite.emplace_back("item" + std::to_string(i), nullptr);
        });
        // Stocks are set after the scene is built but before the frame below, which already starts
        // the first cycle and takes its food.
        PlayerManager::food = food;
        PlayerManager::wood = wood;
        coinAtStart = PlayerManager::coin;
        host.frame();
    }
    Park& park() { return *city.sites.park; }
    eng::GameObject* marker() { return park().nofi->gameObject(); }
    // Food and wood changes use the same event, so the coin entries are picked out by name. Each
    // keeps its time for the spacing checks.
    std::vector<BusRecorder::Entry> coinPaid() const
    {
        std::vector<BusRecorder::Entry> out;
        for (const auto& e : city.recorder->named("updateItemUI"))
            if (e.param == "coin") out.push_back(e);
        return out;
    }

    eng::TestHost host;
    City city;
    int coinAtStart = 0;
};

} // namespace

TEST_F(ParkTest, PaidCycleTakesInputsHalfASecondApartThenPaysCoin)
{
    // Exactly one level 1 cycle's inputs: the food is gone after the loading frame and the wood is
    // still there.
    load(1, 8, 4);
    EXPECT_EQ(PlayerManager::food, 0);
    EXPECT_EQ(PlayerManager::wood, 4);
    // 0.45 s and 0.55 s lie on either side of the wood step at 0.5 s. The coin follows at 1.0 s.
    host.advance(0.45);
    EXPECT_EQ(PlayerManager::wood, 4);
    host.advance(0.1);
    EXPECT_EQ(PlayerManager::wood, 0);
    EXPECT_EQ(PlayerManager::coin, coinAtStart);
    host.advance(0.5);
    EXPECT_EQ(PlayerManager::coin, coinAtStart + 80);

    const auto changes = city.recorder->named("updateItemUI");
    const auto texts = city.recorder->named("EffectManager_TextCrit");
    ASSERT_GE(changes.size(), 3u);
    ASSERT_EQ(texts.size(), 3u);
    // The second number is the item: 2 for food, 1 for wood and 0 for coin.
    const std::vector<std::pair<std::string, int>> wantTexts = {{"-8", 2}, {"-4", 1}, {"80", 0}};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(std::make_pair(texts[i].param, texts[i].param2), wantTexts[i]);
    const auto paid = coinPaid();
    ASSERT_EQ(paid.size(), 1u);
    // Steps can only land on a frame, so times are compared to within 1/30 s.
    EXPECT_NEAR(paid[0].at - texts[0].at, 1.0, 1.0 / 30);
    EXPECT_NEAR(texts[1].at - texts[0].at, 0.5, 1.0 / 30);
    EXPECT_FALSE(marker()->activeSelf());
    EXPECT_EQ(park().buildingBean->ValuePerMinus(), 80);
}

TEST_F(ParkTest, ShortInputShowsItsIconAndTheRefusedCycleWaitsAWholePeriod)
{
    // Food is one short of 8 while wood suffices, so unchanged wood shows that nothing is taken in
    // part.
    load(1, 7, 4);
    host.advance(1.5);
    EXPECT_EQ(PlayerManager::food, 7);
    EXPECT_EQ(PlayerManager::wood, 4);
    EXPECT_TRUE(coinPaid().empty());
    ASSERT_TRUE(marker()->activeSelf());
    ASSERT_NE(park().nofi->icon->sprite(), nullptr);
    EXPECT_EQ(park().nofi->icon->sprite()->name(), "item2");

    // The food arrives at once, but the next attempt is one cycle (14 s) after the refused one.
    PlayerManager::food = 8;
    // This reaches 13.5 s, just before the retry at 14 s. The next advance passes it, and one more
    // second covers the coin, due a second after the food.
    host.advance(12.0);
    EXPECT_TRUE(coinPaid().empty());
    host.advance(1.5);
    EXPECT_EQ(PlayerManager::food, 0);
    EXPECT_FALSE(marker()->activeSelf());
    host.advance(1.0);
    EXPECT_EQ(coinPaid().size(), 1u);
}

// Level 2 has a 13.9-s cycle. The fraction counts only once: starts fall at 0, 13.9, 26.9 and
// 39.9, so later gaps are 13 s.
TEST_F(ParkTest, CycleWithAFractionSpacesByWholeSeconds)
{
    load(2, 100000, 100000);
    host.advance(60.0);
    std::vector<double> starts;
    // Food is taken once a cycle, so its texts mark the starts.
    for (const auto& e : city.recorder->named("EffectManager_TextCrit"))
        if (e.param2 == static_cast<int>(GameItem::food)) starts.push_back(e.at);
    ASSERT_GE(starts.size(), 4u);
    EXPECT_NEAR(starts[0], 0.0, 1.0 / 30);
    EXPECT_NEAR(starts[1], 13.9, 1.0 / 30);
    EXPECT_NEAR(starts[2], 26.9, 1.0 / 30);
    EXPECT_NEAR(starts[3], 39.9, 1.0 / 30);
}

TEST_F(ParkTest, UpgradeDuringACycleTakesOldInputsAndPaysTheNewAmount)
{
    load(1, 1000, 1000);
    // At 0.25 s the food is paid and the wood is still due, so the upgrade falls between the two
    // steps.
    host.advance(0.25);
    park().buildingBean->level = 2;
    EventManager::TriggerEvent("Park1", nullptr, "", 0);
    host.advance(1.0);
    EXPECT_EQ(PlayerManager::food, 1000 - 8);
    // The wood is still level 1's 4, while the coin paid is level 2's 2 x 80 = 160.
    EXPECT_EQ(PlayerManager::wood, 1000 - 4);
    EXPECT_EQ(PlayerManager::coin, coinAtStart + 160);
    EXPECT_EQ(eng::SaveFile::load("Park1", 0), 2);
    EXPECT_EQ(park().valueSX, 160);
}

TEST_F(ParkTest, UnbuiltParkRunsNothingAndItsFirstBuildShowsItAndClearsTheSite)
{
    PlayerManager::hallLevel = 9;
    eng::SaveFile::deleteKey("CityHall");
    host.load([&](eng::Scene& scene) {
        // The hall's level is saved before the city is built, so that it is there when the
        // buildings load.
        eng::SaveFile::save("CityHall", 9);
        city.build(scene);
    });
    PlayerManager::food = PlayerManager::wood = 100000;
    // Longer than a whole 14-s cycle, so an unbuilt park that did run would show up.
    host.advance(20.0);
    ASSERT_EQ(park().buildingBean->level, 0);
    EXPECT_TRUE(city.recorder->named("EffectManager_TextCrit").empty());
    EXPECT_FALSE(park().mask->activeSelf());
    ASSERT_NE(park().gameObject()->find("BuildI"), nullptr);

    park().buildingBean->level = 1;
    EventManager::TriggerEvent("Park1", nullptr, "", 0);
    host.frame();
    EXPECT_TRUE(park().mask->activeSelf());
    EXPECT_EQ(park().gameObject()->find("BuildI"), nullptr);
    host.advance(2.0);
    EXPECT_EQ(coinPaid().size(), 1u);
}

// The count is 1 + level / 3 in whole numbers, at most six: level 8 gives 3, level 9 gives 4, and
// level 51 would give 18.
TEST_F(ParkTest, PartsStackEveryThreeLevels)
{
    // Level -> how many of the six parts show.
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {2, 1}, {3, 2}, {8, 3}, {9, 4}, {51, 6}};
    for (auto [level, shown] : cases) {
        resetStatics();
        // The host is shut down and restarted so that each level loads into a new scene.
        host.shutdown();
        host.restart();
        load(level, 0, 0);
        int active = 0;
        for (const auto& part : park().listUnlockByLevel) active += part->activeSelf() ? 1 : 0;
        EXPECT_EQ(active, shown) << "level " << level;
    }
}
