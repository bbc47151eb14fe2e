// Reward and cost effects: the reward is credited once, by the icon that carries it, on
// arrival or at the moment that icon ends early; the location marker and the HUD panel.
#include "HudFixture.h"

#include "foundation/ItemEffect.h"

#include "platform/SaveFile.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

namespace {

using hud_test::HudStage;
using hud_test::StandInCounter;
using Item = PlayerManager::GameItem;

class UIControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The balances are set after the load, so whatever loading does to these static counts
        // cannot change the starting values.
        stage.load();
        PlayerManager::coin = 5000;
        PlayerManager::gold = 0;
    }
    // Searches the scene anew on every call. Icons are destroyed as time advances, so call it
    // again after an advance instead of keeping the old pointers.
    std::vector<ItemEffect*> icons() { return stage.host.scene().findObjectsOfType<ItemEffect>(); }
    UIControl& hud() { return *stage.hud.control; }
    // Parks the coin zone far away, so icons cannot reach it within their ten seconds.
    void coinZoneOutOfReach()
    {
        eng::GameObject* far = stage.host.scene().createObject("Far");
        far->transform().setPosition({500.0f, 500.0f, 0.0f});
        hud().iconCoinZone = far;
    }

    // GoogleTest builds a new fixture object per test, so changes to the HUD, such as a replaced
    // coin zone, do not reach the next one.
    HudStage stage;
};

TEST_F(UIControlTest, RewardIsCreditedOnceWhenItsIconArrives)
{
    hud().EffectAddItem(&stage.building->transform(), Item::coin, 1000, false);
    ASSERT_EQ(icons().size(), 6u);
    // One icon must hold the whole amount. If all six held 1000, the balance would end at 11000
    // instead of 6000.
    int carrying = 0;
    for (ItemEffect* e : icons()) {
        EXPECT_EQ(e->gameItem, Item::coin);
        if (e->num != 0) ++carrying;
    }
    EXPECT_EQ(carrying, 1);
    EXPECT_EQ(PlayerManager::coin, 5000);

    // Scatter for a second, then fly: nothing is credited on the way.
    stage.host.advance(1.0);
    EXPECT_EQ(PlayerManager::coin, 5000);
    ASSERT_EQ(icons().size(), 6u);
    for (ItemEffect* e : icons()) EXPECT_EQ(e->target.get(), hud().iconCoinZone.get());

    // Five seconds in total is enough for all six to land. The balance proves the sum (5000 +
    // 1000), and the single credit proves it was not paid in portions.
    stage.host.advance(4.0);
    EXPECT_TRUE(icons().empty());
    EXPECT_EQ(PlayerManager::coin, 6000);
    EXPECT_EQ(stage.creditsOf("coin"), 1);
    // The trails left behind at the counter fade out after their own time.
    stage.host.advance(1.0);
    EXPECT_EQ(hud().effectLayer->childCount(), 0);
}

TEST_F(UIControlTest, GoldFliesToTheCoinIconAndCreditsGold)
{
    // This overload also takes the number of icons. 40 does not divide evenly by 3, yet the
    // balance must gain exactly 40 in one credit.
    hud().EffectAddItem(&stage.building->transform(), Item::gold, 40, 3, false);
    ASSERT_EQ(icons().size(), 3u);
    stage.host.advance(1.1);
    for (ItemEffect* e : icons()) EXPECT_EQ(e->target.get(), hud().iconCoinZone.get());
    stage.host.advance(4.0);
    EXPECT_EQ(PlayerManager::gold, 40);
    EXPECT_EQ(PlayerManager::coin, 5000);
    EXPECT_EQ(stage.creditsOf("gold"), 1);
    EXPECT_EQ(stage.creditsOf("coin"), 0);
}

TEST_F(UIControlTest, EachItemFliesToItsOwnIcon)
{
    // Ruby and productpizza are expected at the coin zone, which gold uses too; the other items
    // here have a zone of their own.
    const std::pair<Item, eng::GameObject*> cases[] = {
        {Item::wood, hud().iconWoodZone.get()},   {Item::food, hud().iconFoodZone.get()},
        {Item::woodboard, hud().iconWoodBoardZone.get()}, {Item::happy, hud().iconHappyZone.get()},
        {Item::stone, hud().iconStoneZone.get()}, {Item::diamond, hud().iconDiamondZone.get()},
        {Item::worker, hud().iconWorkerZone.get()}, {Item::oil, hud().iconOilZone.get()},
        {Item::bolt, hud().iconBoltZone.get()},   {Item::ruby, hud().iconCoinZone.get()},
        {Item::productpizza, hud().iconCoinZone.get()},
    };
    for (const auto& [item, zone] : cases) {
        // Without this check, a zone missing from the HUD would match a null result from
        // flyTargetOf and the case would pass.
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(hud().flyTargetOf(item), zone) << static_cast<int>(item);
    }
}

TEST_F(UIControlTest, DecorationOnlyRewardCreditsNothing)
{
    // With no source transform and an amount of 0, the usual six icons still fly. The counters
    // must hear nothing at all, not even a credit of zero.
    hud().EffectAddItem(nullptr, Item::coin, 0, true);
    EXPECT_EQ(icons().size(), 6u);
    stage.host.advance(6.0);
    EXPECT_TRUE(icons().empty());
    EXPECT_TRUE(StandInCounter::heard.empty());
}

TEST_F(UIControlTest, CentredRewardGathersAroundTheCamera)
{
    // The camera is moved before the reward starts, so the icons have to gather around 10, 20 and
    // not around a default position.
    eng::Camera::main()->transform().setPosition({10.0f, 20.0f, -10.0f});
    hud().EffectAddItem(&stage.building->transform(), Item::coin, 5, true);
    stage.host.advance(1.0);
    for (ItemEffect* e : icons()) {
        const eng::Vec3 p = e->transform().position();
        // Accepts x from 8.5 to 11.5 and y from 18.5 to 21.5; the extra thousandth absorbs float
        // rounding.
        EXPECT_LE(std::abs(p.x - 10.0f), 1.5f + 1e-3f);
        EXPECT_LE(std::abs(p.y - 20.0f), 1.5f + 1e-3f);
    }
}

TEST_F(UIControlTest, IconThatTimesOutStillCreditsItsReward)
{
    coinZoneOutOfReach();
    hud().EffectAddItem(&stage.building->transform(), Item::coin, 1000, false);
    // The two advances bracket the time limit: about one second of scatter plus ten of flight ends
    // near 11 s, so the icons are alive at 10.5 and gone at 11.5.
    stage.host.advance(10.5);
    EXPECT_EQ(icons().size(), 6u);
    EXPECT_EQ(PlayerManager::coin, 5000);
    stage.host.advance(1.0);
    EXPECT_TRUE(icons().empty());
    EXPECT_EQ(PlayerManager::coin, 6000);
    EXPECT_EQ(stage.creditsOf("coin"), 1);
}

TEST_F(UIControlTest, PauseCreditsTheRewardBeforeTheStocksAreWritten)
{
    hud().EffectAddItem(&stage.building->transform(), Item::coin, 1000, false);
    // Half a second is still within the scatter, so no icon can have arrived and the credit must
    // come from the pause itself.
    stage.host.advance(0.5);
    stage.host.pause(true);
    EXPECT_EQ(PlayerManager::coin, 6000);
    // The saved value tells the order: 5000 would mean the stocks were written before the credit,
    // and the default -1 that nothing was written.
    EXPECT_EQ(eng::SaveFile::load<int>("coin", -1), 6000);
    stage.host.pause(false);

    // The icons fly on as decoration and credit nothing more.
    stage.host.advance(6.0);
    EXPECT_EQ(PlayerManager::coin, 6000);
    EXPECT_EQ(stage.creditsOf("coin"), 1);
}

TEST_F(UIControlTest, QuitCreditsTheRewardBeforeTheStocksAreWritten)
{
    // Same order as for a pause, but through quit and with gold: the carried 70 must be in both
    // the balance and the save.
    hud().EffectAddItem(&stage.building->transform(), Item::gold, 70, false);
    stage.host.advance(0.3);
    stage.host.quit();
    EXPECT_EQ(PlayerManager::gold, 70);
    EXPECT_EQ(eng::SaveFile::load<int>("gold", -1), 70);
    EXPECT_EQ(stage.creditsOf("gold"), 1);
}

TEST_F(UIControlTest, SceneEndCreditsTheRewardWhileTheCountersListen)
{
    hud().EffectAddItem(&stage.building->transform(), Item::coin, 1000, false);
    stage.host.advance(0.5);
    // Loading another scene ends the icons early. The balance alone would not show whether the
    // counters were still there, so the heard credit is checked too.
    stage.host.load([](eng::Scene& s) { s.createObject("Elsewhere"); });
    EXPECT_EQ(PlayerManager::coin, 6000);
    EXPECT_EQ(stage.creditsOf("coin"), 1);
}

TEST_F(UIControlTest, CostIconFliesFromTheCounterAndCarriesNothing)
{
    // Here the building is the destination, not the source. The lone icon has num 0, so its
    // arrival must not reach the counters.
    hud().EffectSubItem(&stage.building->transform(), Item::worker);
    ASSERT_EQ(icons().size(), 1u);
    ItemEffect* icon = icons().front();
    EXPECT_EQ(icon->num, 0);
    EXPECT_EQ(icon->target.get(), stage.building);
    stage.host.advance(5.0);
    EXPECT_TRUE(icons().empty());
    EXPECT_TRUE(StandInCounter::heard.empty());
}

TEST_F(UIControlTest, OneLocationMarkerAtATime)
{
    eng::Scene& scene = stage.host.scene();
    eng::GameObject* other = scene.createObject("Other");
    other->transform().setPosition({-3.0f, 1.0f, 0.0f});
    hud().showLocation(stage.building->transform());
    eng::GameObject* marker = hud().locationGO.get();
    ASSERT_NE(marker, nullptr);
    // A second call moves the existing marker; the pointer comparison fails if a new one is
    // created instead.
    hud().showLocation(other->transform());
    EXPECT_EQ(hud().locationGO.get(), marker);
    EXPECT_EQ(marker->transform().position(), other->transform().position());
    hud().removeLocation();
    // Removing twice must be harmless. After the next frame the reference is empty, and
    // showLocation has to supply a marker again.
    hud().removeLocation();
    stage.host.frame();
    EXPECT_FALSE(hud().locationGO);
    hud().showLocation(stage.building->transform());
    EXPECT_NE(hud().locationGO.get(), nullptr);
}

TEST(UIControlPanelTest, PanelHiddenBelowHallLevelTwo)
{
    // The hall level is an argument of load, so each level gets its own stage: hidden at 0 and 1,
    // shown at 2 and 5.
    for (int level : {0, 1, 2, 5}) {
        HudStage stage;
        stage.load(level);
        stage.host.frame();
        EXPECT_EQ(stage.hud.uiPanel->activeSelf(), level >= 2) << level;
    }
}

} // namespace

#include "economy/DialogUpgrade.h"
#include "foundation/CameraManager.h"

#include "platform/CameraController2D.h"

namespace {

TEST_F(UIControlTest, CameraMovesToAFinishedBuildingAndPanningWaitsTwoSeconds)
{
    eng::Scene& scene = stage.host.scene();
    eng::GameObject* pan = scene.createObject("Pan");
    auto* controller = eng::Camera::main()->gameObject()->addComponent<eng::CameraController2D>();
    controller->addTarget(&pan->transform());
    // The controller, its target and targetPan must all be in place before moveToBuildingDone is
    // called.
    CameraManager::targetPan = pan;

    hud().moveToBuildingDone(stage.building->transform());
    // Checked with no frame in between: the pan target jumps during the call itself.
    EXPECT_EQ(pan->transform().position(), (eng::Vec3{2.0f, -6.0f, -10.0f}));
    EXPECT_FALSE(controller->panEnabled());
    // 1.9 s and then 2.1 s bracket the two-second wait.
    stage.host.advance(1.9);
    EXPECT_FALSE(controller->panEnabled());
    stage.host.advance(0.2);
    EXPECT_TRUE(controller->panEnabled());

    // While the upgrade dialog shows, nothing moves.
    eng::GameObject* dialog = scene.createObject("DialogUpgrade");
    PlayerManager::instane->dialogUpgrade = dialog->addComponent<DialogUpgrade>();
    // Moved away from the earlier result, so a wrongly executed move would show as 2, -6 again.
    pan->transform().setPosition({0.0f, 0.0f, -10.0f});
    hud().moveToBuildingDone(stage.building->transform());
    EXPECT_EQ(pan->transform().position(), (eng::Vec3{0.0f, 0.0f, -10.0f}));
    EXPECT_TRUE(controller->panEnabled());
    // targetPan is static and would otherwise still refer to this test's object in later tests.
    CameraManager::targetPan.reset();
}

} // namespace
