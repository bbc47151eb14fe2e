// The race: the reward by hall level, the modal flag, blocks falling every three seconds in
// their patterns, the lane moves and their stop at the road's edge, and a block that hits the
// car freezing where it is.
#include "foundation/ScriptedRandom.h"
#include "foundation/SideFixture.h"

#include "economy/CarInRaceCarGame.h"
#include "economy/DialogRaceCar.h"
#include "economy/PlayerManager.h"

#include "platform/Random.h"
#include "platform/Image.h"
#include "platform/Tweens.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Item = PlayerManager::GameItem;

class RaceCarTest : public ::testing::Test {
protected:
    void SetUp() override { stage.load(); }
    void TearDown() override
    {
        // The hall level and the modal flag are statics, and most of these tests end with the race
        // still open, so both are put back by hand along with the random source.
        eng::Random::setSource(nullptr);
        PlayerManager::hallLevel = 0;
        SettingLoad::isShowingDialogConfirm = false;
    }
    DialogRaceCar& open()
    {
        DialogRaceCar* race = DialogRaceCar::ShowDialog();
        // A fatal assertion is not possible here, since it returns nothing and this function
        // returns a reference.
        EXPECT_NE(race, nullptr);
        stage.host.frame();
        return *race;
    }
    // Returns the tagged blocks in child order, which the tests rely on to tell left from right.
    // The pointers are plain, so a test that waits for a block to go holds it through a Ref.
    std::vector<eng::GameObject*> blocks(DialogRaceCar& race)
    {
        std::vector<eng::GameObject*> out;
        for (int i = 0; i < race.road->childCount(); ++i)
            if (race.road->child(i)->compareTag(CarInRaceCarGame::kBlockTag)) out.push_back(race.road->child(i));
        return out;
    }
    float carX(DialogRaceCar& race) { return race.carMain->transform().localPosition().x; }

    side_test::SideStage stage;
    side_test::ScriptedRandom draws;
};

TEST_F(RaceCarTest, TheRewardGrowsWithTheHallAndItsKindsWiden)
{
    // Levels on both sides of a step are listed: 3 has coin alone and 4 adds food, 7 adds wood,
    // and 8 adds woodboard and stone.
    const std::vector<std::pair<int, std::set<int>>> kinds = {
        {0, {int(Item::coin)}},
        {3, {int(Item::coin)}},
        {4, {int(Item::food), int(Item::coin)}},
        {5, {int(Item::food), int(Item::coin)}},
        {7, {int(Item::food), int(Item::wood), int(Item::coin)}},
        {8, {int(Item::food), int(Item::wood), int(Item::woodboard), int(Item::stone), int(Item::coin)}},
        {10, {int(Item::food), int(Item::wood), int(Item::woodboard), int(Item::stone), int(Item::coin)}},
    };
    for (const auto& [level, expected] : kinds) {
        std::set<int> seen;
        // The draws are not scripted here. The sets must be equal, so every kind has to turn up as
        // well as no other; 200 draws make a missing kind very unlikely.
        for (int i = 0; i < 200; ++i) seen.insert(DialogRaceCar::rewardItem(level));
        EXPECT_EQ(seen, expected) << "hall level " << level;
    }

    // Set before opening, because the reward is settled by then. At level 2 coin is the only kind,
    // which makes the result certain without a script.
    PlayerManager::hallLevel = 2;
    DialogRaceCar& race = open();
    EXPECT_EQ(race.currentItem, int(Item::coin));
    EXPECT_EQ(race.currentValue, 15000.0f);
    EXPECT_EQ(race.txt->text(), "+15000");
    EXPECT_NE(race.icon->sprite(), nullptr);
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    race.onClose();
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
}

TEST_F(RaceCarTest, BlocksFallEveryThreeSecondsInTheirPatterns)
{
    DialogRaceCar& race = open();
    // Five seconds is longer than the gap between drops, so a race that ran without its start
    // button would show a block.
    stage.host.advance(5.0);
    EXPECT_TRUE(blocks(race).empty()) << "nothing falls before the start";

    eng::Random::setSource(&draws);
    // The three patterns drop two blocks, one and two, which gives the totals 2, 3 and 5 below.
    draws.draws = {5, 0, 4};
    stage.tap("DialogRaceCar/Panel/ButtonStart");
    stage.host.frame();
    std::vector<eng::GameObject*> first = blocks(race);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->transform().localPosition().x, -DialogRaceCar::kLane);
    EXPECT_EQ(first[1]->transform().localPosition().x, DialogRaceCar::kLane);
    EXPECT_NEAR(first[0]->transform().localPosition().y, DialogRaceCar::kStartY, 1.0f);

    stage.host.advance(2.5);
    EXPECT_EQ(blocks(race).size(), 2u);
    stage.host.advance(1.0);
    EXPECT_EQ(blocks(race).size(), 3u);
    // Now 6.5 s after the start, just past the third drop. The first block is 0.65 of the way
    // through a ten-second fall: 2400 x 0.65 x 0.65 = 1014 below 1200, so near 186.
    stage.host.advance(3.0);
    EXPECT_EQ(blocks(race).size(), 5u);
    // The fall starts slowly (in-quad): a fifth of the way after half its time.
    EXPECT_NEAR(first[0]->transform().localPosition().y, 1200.0f - 2400.0f * 0.65f * 0.65f, 30.0f);

    // Blocks in the side lanes miss the car and go when they reach the end.
    eng::Ref<eng::GameObject> gone = first[0];
    // This makes 10.5 s, past the end of the first block's fall; the Ref turns false once the
    // block is destroyed.
    stage.host.advance(4.0);
    EXPECT_FALSE(gone);
}

TEST_F(RaceCarTest, LaneMovesStopAtTheRoadsEdge)
{
    DialogRaceCar& race = open();
    stage.tap("DialogRaceCar/Panel/ButtonLeft");
    stage.host.advance(1.2);
    EXPECT_NEAR(carX(race), -DialogRaceCar::kLane, 0.5f);
    auto* car = race.carMain->getComponent<CarInRaceCarGame>();
    // The tilt has a sign: 15 for a move to the left, -15 for one to the right.
    EXPECT_EQ(car->rorate, 15);
    EXPECT_TRUE(car->actionRorate);

    // Past -320 the move stops and the car comes back 50.
    stage.tap("DialogRaceCar/Panel/ButtonLeft");
    // A full second move would end at twice the lane width. It is cut short past -320 and 50 is
    // given back, so the car rests near -270, between the edge and the left lane.
    stage.host.advance(1.5);
    EXPECT_GT(carX(race), -320.0f);
    EXPECT_LT(carX(race), -DialogRaceCar::kLane);

    // Moves are relative to where the car rests, not to the lane centres, so two moves right end
    // near -270 plus two lane widths. The tolerance is wide because the stop comes a little past
    // -320.
    stage.tap("DialogRaceCar/Panel/ButtonRight");
    stage.host.advance(1.2);
    stage.tap("DialogRaceCar/Panel/ButtonRight");
    stage.host.advance(1.2);
    EXPECT_EQ(car->rorate, -15);
    EXPECT_NEAR(carX(race), -320.0f + 50.0f + 2 * DialogRaceCar::kLane, 25.0f);
}

TEST_F(RaceCarTest, ABlockThatHitsTheCarFreezesWhereItIs)
{
    DialogRaceCar& race = open();
    eng::Random::setSource(&draws);
    // Pattern 2 puts a block in the middle lane, x = 0, where the car stands as long as it has not
    // moved.
    draws.draws = {2};
    race.onStart();
    stage.host.frame();
    // Only the first drop is scripted; the drops that follow during the long wait draw from the
    // default source.
    eng::Random::setSource(nullptr);
    ASSERT_FALSE(blocks(race).empty());
    eng::Ref<eng::GameObject> hit = blocks(race)[0];
    ASSERT_EQ(hit->transform().localPosition().x, 0.0f);
    // Longer than the whole ten-second fall, so a block that had missed the car would be gone by
    // now.
    stage.host.advance(14.0);
    ASSERT_TRUE(hit) << "a block stopped by the car is never destroyed";
    const float y = hit->transform().localPosition().y;
    EXPECT_GT(y, race.targetY);
    // The fall itself has ended, so nothing is left to move the block on; the further three
    // seconds confirm it with an exact comparison.
    EXPECT_FALSE(eng::Tweens::isTweening(&hit->transform()));
    stage.host.advance(3.0);
    EXPECT_EQ(hit->transform().localPosition().y, y);
}

} // namespace
