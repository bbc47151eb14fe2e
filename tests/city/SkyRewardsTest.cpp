// Planes and balloons: when they come, what a tap pays with scripted draws, the plane's own
// hold on taps and the back key beside the dialogs' flag, and one claim per balloon.
#include "city/SkyTestScene.h"

#include "city/BaloonSwamp.h"
#include "city/DialogVideoItemRewand.h"
#include "city/PlaneSky.h"
#include "city/PlaneSwamp.h"
#include "city/baloon.h"
#include "economy/Tutorial.h"
#include "foundation/ButtonBack.h"
#include "foundation/DialogConfirm.h"
#include "foundation/DialogHost.h"
#include "foundation/EventManager.h"
#include "foundation/PowerPlantCheck.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"

#include "platform/Input.h"
#include "platform/Template.h"
#include "platform/Text.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using G = GameItem;

// Tests share one stage, and the pointers below stay null until load() fills them, so a test calls
// load() before any of the send helpers.
class SkyRewardsTest : public ::testing::Test {
protected:
    // The lambda builds both spawners, a building site and a back button in one scene, so the
    // gates a plane or a dialog closes can be read side by side.
    void load(int hallLevel)
    {
        stage.load(hallLevel, [this](eng::Scene& s) {
            planes = s.createObject("PlaneSwamp")->addComponent<PlaneSwamp>();
            planes->planePrelab = eng::Resources::loadTemplate(std::string(CityAmbience::kPlaneSky));
            // Checks only when a test asks for one.
            planes->time = 1000000;
            balloons = s.createObject("BaloonSwamp")->addComponent<BaloonSwamp>();
            balloons->planePrelab = eng::Resources::loadTemplate(std::string(CityAmbience::kBaloon));
            site = economytest::addSite(s, "1", "House1", 1);
            back = s.createObject("Back")->addComponent<ButtonBack>();
            back->isExit = true;
        });
        // No electricity free: the power-plant hint has nothing else in its way.
        PlayerManager::electricUse = 0;
    }
    // Scripts only the chance draw, where 0 makes the plane come at any hall level tested here.
    // The start x is not scripted, so callers should not rely on the position.
    PlaneSky* sendPlane()
    {
        stage.random.script = {0};
        PlaneSky* plane = planes->check();
        stage.host.frame();
        return plane;
    }
    // Spawns directly instead of waiting for the 80 second schedule, then runs a frame, after
    // which the item and text can be read.
    baloon* sendBalloon()
    {
        baloon* b = balloons->spawn();
        stage.host.frame();
        return b;
    }
    // Presses and releases Escape with a frame after each, so the next call sees a fresh press.
    // The question is removed again before returning, which lets a test ask several times.
    bool backKeyOpensExitQuestion()
    {
        eng::Input::injectKey(eng::KeyCode::Escape, true);
        stage.host.frame();
        eng::Input::injectKey(eng::KeyCode::Escape, false);
        stage.host.frame();
        const bool open = DialogHost::isOpen(DialogConfirm::kName);
        if (eng::GameObject* d = UIControl::instane->gameObject()->find(DialogConfirm::kName)) {
            stage.host.scene().destroy(d);
            // Destroying the object bypasses the dialog's own closing, so the flag is reset by
            // hand; left set, it would block the gates checked next. When no question opened, the
            // flag is not touched.
            SettingLoad::isShowingDialogConfirm = false;
            stage.host.frame();
        }
        return open;
    }

    skytest::Stage stage;
    PlaneSwamp* planes = nullptr;
    BaloonSwamp* balloons = nullptr;
    economytest::Site site;
    ButtonBack* back = nullptr;
};

TEST_F(SkyRewardsTest, APlaneComesWithOneChanceInHallLevelPlusThree)
{
    struct Case {
        int hallLevel;
        int draw;
        bool comes;
    };
    // The draw comes from hall level + 3 values and only 0 brings a plane: one chance in 4 at hall
    // 1 (0 to 3), one in 13 at hall 10 (0 to 12).
    for (const Case& c : {Case{1, 0, true}, Case{1, 1, false}, Case{1, 3, false}, Case{10, 0, true}, Case{10, 12, false}}) {
        SCOPED_TRACE(testing::Message() << "hall " << c.hallLevel << " draw " << c.draw);
        PlayerManager::hallLevel = c.hallLevel;
        // The scene is built once and serves all the cases, which is why the hall level is also
        // set by hand above.
        if (!planes) load(c.hallLevel);
        stage.random.asked.clear();
        // The second value is the start x. It goes unused when no plane comes, and replacing the
        // script per case keeps it from leaking into the next chance draw.
        stage.random.script = {c.draw, 20};
        PlaneSky* plane = planes->check();
        ASSERT_FALSE(stage.random.asked.empty());
        EXPECT_EQ(stage.random.asked.front(), std::make_pair(0, c.hallLevel + 3));
        ASSERT_EQ(plane != nullptr, c.comes);
        if (!plane) continue;
        // From (x, 16) down to (x - 54, -16), x drawn in [16, 27).
        EXPECT_EQ(stage.random.asked.at(1), std::make_pair(16, 27));
        EXPECT_EQ(plane->transform().position(), (eng::Vec3{20.0f, 16.0f, 0.0f}));
        // The Ref turns false once the plane is destroyed, so it can be tested after the flight,
        // when the raw pointer may no longer be used.
        const eng::Ref<PlaneSky> ref = plane;
        stage.host.advance(PlaneSwamp::kFlightSeconds + 0.5, 0.25);
        EXPECT_FALSE(ref) << "gone at the end of its flight";
    }
}

TEST_F(SkyRewardsTest, EachPlaneTapPaysItsDrawnRewardWithAFloatingText)
{
    struct Case {
        int hallLevel;
        int draw;
        G item;
        int amount;
    };
    load(5);
    // The bands at hall 5: draws 0 to 3 give food, 4 to 7 wood, 8 alone woodboard, and 9 up to 19
    // coin.
    for (const Case& c : {Case{5, 0, G::food, 15}, Case{5, 3, G::food, 15}, Case{5, 4, G::wood, 15},
                          Case{5, 7, G::wood, 15}, Case{5, 8, G::woodboard, 5}, Case{5, 9, G::coin, 50},
                          Case{5, 19, G::coin, 50}}) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw);
        const PlaneSky::Reward r = PlaneSky::rewardFor(c.draw, c.hallLevel);
        EXPECT_EQ(r.item, c.item);
        EXPECT_EQ(r.amount, c.amount);
    }
    // Amounts grow with the hall level: draw 8 pays 5 at hall 5 and 10 at hall 10, and a coin draw
    // goes from 50 to 100.
    EXPECT_EQ(PlaneSky::rewardFor(8, 10).amount, 10);
    EXPECT_EQ(PlaneSky::rewardFor(12, 10).amount, 100);

    // Three taps pay three rewards, each credited when its icon reaches the counter.
    PlaneSky* plane = sendPlane();
    ASSERT_NE(plane, nullptr);
    for (int draw : {2, 8, 15}) {
        stage.random.script = {draw};
        plane->OnClick(0);
        // Half a second is well inside the plane's hold, so this also shows that the hold does not
        // stop further taps on the plane itself.
        stage.host.advance(0.5);
    }
    // Credits arrive with the flying icons, so they are read only after this wait; the plane must
    // still be in flight for the state check at the end.
    stage.host.advance(4.0);
    EXPECT_EQ(stage.creditsOf(G::food), std::vector<int>{15});
    EXPECT_EQ(stage.creditsOf(G::woodboard), std::vector<int>{5});
    EXPECT_EQ(stage.creditsOf(G::coin), std::vector<int>{50});
    const auto texts = stage.recorder->named("EffectManager_TextCrit");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].param, "15");
    EXPECT_EQ(texts[0].param2, static_cast<int>(G::food));
    EXPECT_EQ(texts[2].param, "50");
    EXPECT_EQ(plane->anim->currentState(), PlaneSky::kTouchState);
}

// What the plane's hold blocks, and that it never clears the flag of a dialog left open.
TEST_F(SkyRewardsTest, APlaneHoldsTapsWithAGuardOfItsOwn)
{
    load(3);
    PlaneSky* plane = sendPlane();
    ASSERT_NE(plane, nullptr);
    const eng::Ref<PlaneSky> ref = plane;

    // The gates, held and free.
    auto blocked = [&] {
        // True means blocked, in the order building tap, balloon claim, power-plant hint.
        return std::vector<bool>{site.kind->tapBlock() == BuildingParrent::TapBlock::ModalDialog,
                                 !baloon::canOpenClaim(), !PowerPlantCheck::canShowHint()};
    };
    EXPECT_EQ(blocked(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(backKeyOpensExitQuestion());

    // Taps at 0 s, 1 s and 2 s: held until 3 s after the last one, the flag never set.
    const double start = eng::Time::timeSinceLevelLoadAsDouble();
    for (int i = 0; i < 3; ++i) {
        plane->OnClick(0);
        EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
        stage.host.advance(1.0);
    }
    // The loop ends at 3 s, one second after the last tap, so about two seconds of hold remain for
    // these checks.
    EXPECT_EQ(blocked(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(backKeyOpensExitQuestion());
    // Measured from start because the back key helper runs frames of its own. This lands at 4.8 s,
    // just before the hold ends at 2 + 3 = 5 s, and the next step lands at 5.2 s.
    stage.host.advance(start + 2.0 + PlaneSky::kHoldSeconds - 0.2 - eng::Time::timeSinceLevelLoadAsDouble());
    // The modal check covers both the flag and the plane's hold: it is true here although the flag
    // was never set.
    EXPECT_TRUE(SettingLoad::isModalShowing());
    stage.host.advance(0.4);
    EXPECT_FALSE(SettingLoad::isModalShowing());
    EXPECT_EQ(blocked(), (std::vector<bool>{false, false, false}));

    // A dialog opened while the plane holds stays modal when the hold ends and when the
    // plane's flight ends.
    plane->OnClick(0);
    // Set by hand to stand for an open dialog; from here on the flag alone must keep the gates
    // closed.
    SettingLoad::isShowingDialogConfirm = true;
    stage.host.advance(PlaneSky::kHoldSeconds + 0.5);
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    plane->OnClick(0);
    stage.host.advance(PlaneSwamp::kFlightSeconds, 0.25);
    ASSERT_FALSE(ref);
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm) << "the plane cleared a flag it did not set";
    EXPECT_EQ(blocked(), (std::vector<bool>{true, true, true}));
    SettingLoad::isShowingDialogConfirm = false;

    // A plane that goes while it holds takes its hold with it.
    PlaneSky* second = sendPlane();
    second->OnClick(0);
    EXPECT_TRUE(SettingLoad::isModalShowing());
    stage.host.scene().destroy(second->gameObject());
    // One frame is far shorter than the hold, so the release can only come from the plane's
    // destruction, not from time running out.
    stage.host.frame();
    EXPECT_FALSE(SettingLoad::isModalShowing());
}

TEST_F(SkyRewardsTest, ABalloonCarriesAnItemByHallLevelAndStocks)
{
    struct Case {
        int hallLevel;
        int food;
        int wood;
        int draw;
        G item;
    };
    load(1);
    // Up to hall 3 it is coin. At 5 and 7, food below 3000 comes first, then wood below 3000, and
    // a draw of three decides once both are stocked. From 8 a draw of five decides even with empty
    // stocks. A draw of -1 marks cases that must not draw.
    for (const Case& c : {Case{1, 0, 0, -1, G::coin}, Case{3, 0, 0, -1, G::coin}, Case{5, 2999, 0, -1, G::food},
                          Case{5, 3000, 2999, -1, G::wood}, Case{5, 3000, 3000, 0, G::food},
                          Case{5, 3000, 3000, 1, G::wood}, Case{5, 3000, 3000, 2, G::coin},
                          Case{7, 0, 0, -1, G::food}, Case{8, 0, 0, 2, G::woodboard}, Case{8, 0, 0, 3, G::stone},
                          Case{10, 0, 0, 4, G::coin}}) {
        SCOPED_TRACE(testing::Message() << "hall " << c.hallLevel << " food " << c.food << " wood " << c.wood);
        PlayerManager::hallLevel = c.hallLevel;
        PlayerManager::food = c.food;
        PlayerManager::wood = c.wood;
        stage.random.asked.clear();
        stage.random.script.clear();
        if (c.draw >= 0) stage.random.script = {c.draw};
        EXPECT_EQ(baloon::pickItem(), c.item);
        EXPECT_EQ(stage.random.asked.empty(), c.draw < 0) << "draws only when the stocks do not decide";
        if (c.draw >= 0) {
            EXPECT_EQ(stage.random.asked.front().second, c.hallLevel >= 8 ? 5 : 3);
        }
    }
    // reward weight x h x (2h + 20), four times for coin, twice for the rest.
    EXPECT_FLOAT_EQ(baloon::rewardValue(G::coin, 1), 250.0f * 22.0f * 4.0f);
    // 90 x 5 x 30 x 2 = 27000, the amount the balloon below shows as +27.0K.
    EXPECT_FLOAT_EQ(baloon::rewardValue(G::food, 5), 90.0f * 5.0f * 30.0f * 2.0f);
    EXPECT_FLOAT_EQ(baloon::rewardValue(G::stone, 10), 15.0f * 10.0f * 40.0f * 2.0f);

    PlayerManager::hallLevel = 5;
    PlayerManager::food = 0;
    baloon* b = balloons->spawn();
    ASSERT_NE(b, nullptr);
    // Read before any frame runs, while the balloon is still at its start; item and text are
    // checked after one.
    EXPECT_EQ(b->transform().position(), BaloonSwamp::kStart);
    stage.host.frame();
    EXPECT_EQ(b->currentItem, G::food);
    EXPECT_EQ(b->txt->text(), "+27.0K");
}

TEST_F(SkyRewardsTest, ABalloonOpensOneClaimThatPaysItsAmountOnce)
{
    load(1);
    baloon* b = sendBalloon();
    ASSERT_NE(b, nullptr);
    const eng::Ref<baloon> ref = b;
    // Set after the first frame so that it replaces the computed reward. A half shows how the
    // claim rounds.
    b->currentValue = 2.5f;

    // Nothing while the tutorial forbids building taps or a dialog is modal.
    Tutorial::isCanShowUprade = false;
    // Neither refused tap may use up the balloon's single claim, since the later tap has to open
    // the dialog.
    b->OnClick();
    Tutorial::isCanShowUprade = true;
    SettingLoad::isShowingDialogConfirm = true;
    b->OnClick();
    SettingLoad::isShowingDialogConfirm = false;
    stage.host.frame();
    EXPECT_FALSE(DialogHost::isOpen(DialogVideoItemRewand::kName));

    b->OnClick();
    stage.host.frame();
    eng::GameObject* dialogObject = UIControl::instane->gameObject()->find(DialogVideoItemRewand::kName);
    ASSERT_NE(dialogObject, nullptr);
    auto* dialog = dialogObject->getComponent<DialogVideoItemRewand>();
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    EXPECT_FALSE(dialog->iconVideoButton->activeSelf());
    EXPECT_EQ(dialog->txt->text(), "+2.5");
    EXPECT_EQ(dialog->currentItem, G::coin);

    // Claimed: 2.5 rounds to the even 2; the dialog closes and frees the taps.
    dialog->OnClick();
    stage.host.advance(4.0);
    EXPECT_FALSE(DialogHost::isOpen(DialogVideoItemRewand::kName));
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    EXPECT_EQ(stage.creditsOf(G::coin), std::vector<int>{2});

    // The balloon is still there, but a second tap opens nothing; it goes 10 s after the first.
    ASSERT_TRUE(ref);
    b->OnClick();
    stage.host.frame();
    EXPECT_FALSE(DialogHost::isOpen(DialogVideoItemRewand::kName));
    // With the 4 s already waited this passes 10 s from the opening tap, far short of the 80 s an
    // untouched balloon stays.
    stage.host.advance(6.5);
    EXPECT_FALSE(ref);
    EXPECT_EQ(stage.creditsOf(G::coin), std::vector<int>{2});
}

TEST_F(SkyRewardsTest, TheClaimDialogOpensOnceAndItsCloseButtonPaysNothing)
{
    load(1);
    DialogVideoItemRewand* dialog = DialogVideoItemRewand::ShowDialog(G::wood, 1234.5f);
    ASSERT_NE(dialog, nullptr);
    // While one claim is open a second request returns null, and the text checked next is still
    // that of the first.
    EXPECT_EQ(DialogVideoItemRewand::ShowDialog(G::food, 1.0f), nullptr);
    stage.host.frame();
    EXPECT_EQ(dialog->txt->text(), "+1234.5");
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    dialog->onClose();
    // Long enough for a credit to have arrived, so the empty list at the end means that closing
    // pays nothing.
    stage.host.advance(3.0);
    EXPECT_FALSE(DialogHost::isOpen(DialogVideoItemRewand::kName));
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    EXPECT_TRUE(stage.creditsOf(G::wood).empty());
}

TEST_F(SkyRewardsTest, BalloonsComeAt80SecondsThenEveryMinuteAndLeaveAfter80)
{
    load(1);
    EXPECT_TRUE(stage.host.scene().findObjectsOfType<baloon>().empty());
    stage.host.advance(79.0 - eng::Time::timeSinceLevelLoadAsDouble(), 0.25);
    // The last stretch uses the default step, so a coarse quarter-second step cannot run past 80 s
    // before the check that none has come.
    stage.host.advance(79.9 - eng::Time::timeSinceLevelLoadAsDouble());
    EXPECT_TRUE(stage.host.scene().findObjectsOfType<baloon>().empty());
    stage.host.advance(0.2);
    ASSERT_EQ(stage.host.scene().findObjectsOfType<baloon>().size(), 1u);
    const eng::Ref<baloon> first = stage.host.scene().findObjectsOfType<baloon>().front();
    stage.host.advance(60.0, 0.25);
    EXPECT_EQ(stage.host.scene().findObjectsOfType<baloon>().size(), 2u);
    // Now at about 160.6 s: the first balloon, from 80 s, has passed its 80 seconds, the second,
    // from 140 s, is still drifting left, and the third is not due until 200 s.
    stage.host.advance(20.5, 0.25);
    EXPECT_FALSE(first);
    ASSERT_EQ(stage.host.scene().findObjectsOfType<baloon>().size(), 1u);
    EXPECT_LT(stage.host.scene().findObjectsOfType<baloon>().front()->transform().position().x, BaloonSwamp::kStart.x);
}

} // namespace
