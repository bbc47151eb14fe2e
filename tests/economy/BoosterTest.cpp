// The income booster on the simulated wall clock: what an activation adds to the time left,
// the band the HUD bar keeps, when the multiplier switches on and off (across a restart and a
// time away too), and the texts of its countdown.
#include "BoostShopStage.h"

#include "economy/BtnBoost.h"
#include "economy/DialogBoost.h"
#include "economy/FreeShop.h"

#include "platform/SaveFile.h"

#include <gtest/gtest.h>

#include <optional>

using namespace boostshoptest;

namespace {

class BoosterTest : public ::testing::Test {
protected:
    void SetUp() override { stage.load(); }

    BtnBoost& button() { return *stage.built.boost; }
    DialogBoost* dialog()
    {
        eng::GameObject* go = stage.hud(BtnBoost::kDialogName);
        return go && !go->isDestroying() ? go->getComponent<DialogBoost>() : nullptr;
    }
    void openDialog()
    {
        stage.press("BtnBoost");
        ASSERT_NE(dialog(), nullptr);
        stage.host.frame();
    }
    void activate() { stage.press("DialogBoost/Panel/ButtonActivate"); }
    void closeDialog()
    {
        stage.press("DialogBoost/Panel/ButtonClose");
        ASSERT_EQ(dialog(), nullptr);
    }

    Stage stage;
};

TEST_F(BoosterTest, ActivationAddsHalfAnHourOrTopsUpToThreeHours)
{
    struct Case {
        const char* what;
        std::optional<double> left; // none: no boost saved
        double endAfter;            // seconds from now to the new end
        int band;                   // "BoostMaxTime" after the activation
    };
    constexpr int kEarlierBand = 5400;
    const Case cases[] = {
        {"first activation", std::nullopt, 1800, 1800},
        {"ten minutes left", 600, 2400, 3600},
        {"9500 s left tops up", 9500, 10800, 10800},
        {"exactly 9000 s left", 9000, 10800, 10800},
        {"past three hours", 10830, 12630, kEarlierBand},
        {"four hours left", 14400, 16200, kEarlierBand},
        // Ran out an hour ago and nobody noticed: the half hour counts from now.
        {"ended unnoticed", -3600, 1800, 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::SaveFile::deleteKey(BtnBoost::kBoostKey);
        eng::SaveFile::save(BtnBoost::kBoostMaxTimeKey, kEarlierBand);
        if (c.left) Stage::saveFromNow(BtnBoost::kBoostKey, *c.left);
        openDialog();
        activate();
        // The saved end moves by whole seconds from a time left that a frame has just cut.
        EXPECT_NEAR(Stage::secondsUntilSaved(BtnBoost::kBoostKey), c.endAfter, 1.0);
        EXPECT_EQ(eng::SaveFile::load(BtnBoost::kBoostMaxTimeKey, 0), c.band);
        EXPECT_EQ(stage.sounds.back(), "boost");
        closeDialog();
    }
}

TEST_F(BoosterTest, ActivationsInOneDialogAddUpAndTheBarFollows)
{
    openDialog();
    EXPECT_EQ(Stage::textOf(dialog()->timeTxt->gameObject()), "Not boosted yet");
    for (int i = 0; i < 6; ++i) activate();
    EXPECT_NEAR(Stage::secondsUntilSaved(BtnBoost::kBoostKey), 10800.0, 1.0);
    EXPECT_EQ(dialog()->progress->maxValue(), 10800.0f);
    EXPECT_NEAR(dialog()->progress->value(), 10800.0f, 1.0f);
    EXPECT_EQ(eng::SaveFile::load(BtnBoost::kBoostMaxTimeKey, 0), 10800);
    // Just under three hours left: the activation only tops up to the whole three hours.
    activate();
    EXPECT_NEAR(Stage::secondsUntilSaved(BtnBoost::kBoostKey), 10801.0, 1.0);
    // From three hours on, half an hour each, and the band stays.
    activate();
    EXPECT_NEAR(Stage::secondsUntilSaved(BtnBoost::kBoostKey), 12601.0, 1.0);
    EXPECT_EQ(eng::SaveFile::load(BtnBoost::kBoostMaxTimeKey, 0), 10800);
}

TEST_F(BoosterTest, MultiplierSwitchesOnAtCloseAndOffWhenTheTimeIsUp)
{
    EXPECT_EQ(BtnBoost::boostActive, 1);
    EXPECT_TRUE(button().panel1->activeSelf());
    EXPECT_FALSE(button().panel2->activeSelf());

    openDialog();
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    activate();
    stage.host.advance(2.0);
    EXPECT_EQ(BtnBoost::boostActive, 1) << "the multiplier waits for the dialog to close";
    closeDialog();
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    EXPECT_EQ(BtnBoost::boostActive, 2);
    EXPECT_FALSE(button().panel1->activeSelf());
    EXPECT_TRUE(button().panel2->activeSelf());
    EXPECT_EQ(button().progress->maxValue(), 1800.0f);
    stage.host.advance(1.0);
    EXPECT_EQ(Stage::textOf(button().timeTxt->gameObject()).substr(0, 4), "29m ");

    stage.host.advance(1790.0, 0.25);
    EXPECT_EQ(BtnBoost::boostActive, 2);
    stage.host.advance(15.0, 0.25);
    EXPECT_EQ(BtnBoost::boostActive, 1);
    EXPECT_TRUE(button().panel1->activeSelf());
    EXPECT_FALSE(eng::SaveFile::keyExists(BtnBoost::kBoostKey));
}

TEST_F(BoosterTest, BoostRunsOnWhileTheAppIsClosedOrAway)
{
    openDialog();
    activate();
    activate();
    closeDialog();
    ASSERT_EQ(BtnBoost::boostActive, 2);

    // Closed for 1000 s of a 3600 s boost: it comes back running with what is left.
    stage.host.clock().advanceWall(1000.0);
    stage.restart();
    EXPECT_EQ(BtnBoost::boostActive, 2);
    EXPECT_NEAR(button().travelTime_Second, 2600.0, 2.0);
    EXPECT_EQ(button().progress->maxValue(), 3600.0f);

    // Sent to the background past its end: the resume reads the end, the first tick ends it.
    stage.host.pause(true);
    stage.host.clock().advanceWall(3000.0);
    stage.host.pause(false);
    EXPECT_LE(button().travelTime_Second, 0.0);
    stage.host.advance(1.5);
    EXPECT_EQ(BtnBoost::boostActive, 1);
    EXPECT_FALSE(eng::SaveFile::keyExists(BtnBoost::kBoostKey));

    // A boost that ended while the app was closed is over from the first second.
    openDialog();
    activate();
    closeDialog();
    stage.host.clock().advanceWall(4000.0);
    stage.restart();
    stage.host.advance(1.0);
    EXPECT_EQ(BtnBoost::boostActive, 1);
    EXPECT_FALSE(eng::SaveFile::keyExists(BtnBoost::kBoostKey));
}

// The button's countdown runs out in the very second a new activation moves the end: the
// button reads the end before it deletes it, so the half hour just bought is kept.
TEST_F(BoosterTest, AnActivationInTheSecondTheCountdownEndsIsKept)
{
    Stage::saveFromNow(BtnBoost::kBoostKey, 0.5);
    stage.restart();
    ASSERT_EQ(BtnBoost::boostActive, 2);
    openDialog();
    activate();
    stage.host.advance(2.0);
    ASSERT_TRUE(eng::SaveFile::keyExists(BtnBoost::kBoostKey));
    EXPECT_NEAR(Stage::secondsUntilSaved(BtnBoost::kBoostKey), 1800.0, 3.0);
    EXPECT_EQ(BtnBoost::boostActive, 2);
    closeDialog();
    EXPECT_EQ(BtnBoost::boostActive, 2);
    EXPECT_NEAR(button().travelTime_Second, 1798.0, 3.0);
}

TEST_F(BoosterTest, CloseStaticClosesAnOpenDialogAndRefreshesTheButton)
{
    DialogBoost::onCloseStatic(); // nothing open: nothing happens
    openDialog();
    activate();
    DialogBoost::onCloseStatic();
    stage.host.frame();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    EXPECT_EQ(BtnBoost::boostActive, 2);
    // One dialog at a time.
    stage.press("BtnBoost");
    stage.press("BtnBoost");
    int open = 0;
    for (eng::Transform* child : stage.hud()->transform().children())
        if (child->gameObject()->name() == BtnBoost::kDialogName) ++open;
    EXPECT_EQ(open, 1);
}

TEST(CountdownTexts, FormsChangeAtTheMinuteAndTheHour)
{
    struct Case {
        double seconds;
        const char* boost;
        const char* freeSpin;
    };
    const Case cases[] = {
        {0, "00m 00s", "00s"},
        {59, "00m 59s", "59s"},
        {60, "01m 00s", "01m 00s"},
        {3599, "59m 59s", "59m 59s"},
        {3600, "01h 00m 00s", "01h 00m"},
        {5 * 3600 - 1, "04h 59m 59s", "04h 59m"},
        {27 * 3600 + 61, "27h 01m 01s", "27h 01m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BtnBoost::countdownText(c.seconds), c.boost) << c.seconds;
        EXPECT_EQ(FreeShop::countdownText(eng::TimeSpan::fromSeconds(c.seconds)), c.freeSpin) << c.seconds;
    }
}

} // namespace
