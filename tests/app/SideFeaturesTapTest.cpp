// The side features played by taps in the real City scene: the rank list from its HUD button,
// scrolled to the player's row, the test panel and its toasts, the sheep farm reached from the
// panel with a slot bought and a sheep placed, grown while the app was away and collected, and
// a race played; the panel's frame-rate label counting again when the panel shows again; then
// the City and the farm as they stand after a restart.
#include "CityScene.h"
#include "CityTapStage.h"
#include "ReturningPlayer.h"
#include "buildings/BuildingsTestScene.h"

#include "economy/DialogRaceCar.h"
#include "economy/PlayerManager.h"
#include "foundation/CommonFarming.h"
#include "foundation/DialogRankList.h"
#include "foundation/FrameRateCounter.h"
#include "foundation/ItemSheepFarm.h"
#include "foundation/LoadListAds.h"
#include "foundation/SettingLoad.h"
#include "foundation/SideFixture.h"
#include "foundation/TestLib_ToastandDialog.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/RectTransform.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kFarm = CommonFarming::FILECOMMON;

using side_test::textOf;

class SideFeaturesTapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Log::setStderr(false);
        ASSERT_TRUE(eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang"));
        buildingstest::resetStatics();
        LoadListAds::isListAppLoaded = false;
        registerGameContent();
        startGame();
    }
    void TearDown() override
    {
        buildingstest::resetStatics();
        SettingLoad::isShowingDialogConfirm = false;
    }
    void startGame()
    {
        apptest::startCity(host);
        host.frames(2);
    }

    eng::GameObject* hud(const std::string& path) { return host.scene().find("HUD/" + path); }
    // A tap where the player sees the object; fails when it is hidden or off screen.
    void tap(const std::string& path)
    {
        eng::GameObject* go = hud(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(go->activeInHierarchy()) << path;
        apptest::tapOnScreen(host, go, path);
        host.frame();
    }
    ItemSheepFarm& slot(int i)
    {
        return *hud("DialogFarm/Panel/Slots/" + std::to_string(i))->getComponent<ItemSheepFarm>();
    }
    std::string slotPath(int i, const char* button) { return "DialogFarm/Panel/Slots/" + std::to_string(i) + "/" + button; }

    eng::TestHost host;
};

TEST_F(SideFeaturesTapTest, RankListTestPanelSheepFarmAndRaceByTaps)
{
    const int coin = PlayerManager::coin;
    // No network here: the promoted-app tiles show nothing.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(hud("MainMenuAds/Tile" + std::to_string(i) + "/Image")->activeSelf());
        EXPECT_FALSE(hud("MainMenuAds/Tile" + std::to_string(i) + "/Text")->activeSelf());
    }

    // The rank list from its button, the player's row among the authored table.
    tap("BtnRank");
    host.advance(0.5);
    auto* rank = hud(DialogRankList::kName)->getComponent<DialogRankList>();
    EXPECT_EQ(rank->yourRankTxt->text(), "Your rank 42 with 150 levels");
    EXPECT_EQ(rank->grid->childCount(), 39);
    // Scrolled so that the player's row (the 22nd) stands whole at the view's top.
    eng::GameObject* you = rank->grid->child(21);
    EXPECT_EQ(textOf(you->find("Name")), "You");
    const eng::RectF row = eng::RectTransform::of(you)->screenRect();
    const eng::RectF view = eng::RectTransform::of(rank->content->parent())->screenRect();
    EXPECT_NEAR(row.y, view.y, 2.0f);
    EXPECT_LE(row.y + row.h, view.y + view.h);
    tap(std::string(DialogRankList::kName) + "/Panel/ButtonClose");
    host.advance(0.5);
    EXPECT_EQ(hud(DialogRankList::kName), nullptr);

    // The test panel, a toast from it.
    tap("BtnTestPanel");
    tap("TestPanel/Panel/BtnToast");
    EXPECT_EQ(hud("TestPanel")->getComponent<TestLib_ToastandDialog>()->count, 1);
    EXPECT_EQ(textOf(hud("TestPanel/Panel/ZoneSheep/SheepTotal")), "0");

    // The farm: nothing in the game gives sheep or farm coins, so the save file is given some.
    eng::SaveFile::save(CommonFarming::KEY_SHEEP, 1, kFarm);
    eng::SaveFile::save(CommonFarming::KEY_COIN, 1200.0, kFarm);
    tap("TestPanel/Panel/BtnFarm");
    host.advance(0.5);
    EXPECT_EQ(textOf(hud("DialogFarm/Panel/Stock/SheepTotal")), "1");
    tap(slotPath(1, "btnLock"));
    host.advance(1.0);
    EXPECT_FALSE(slot(1).locked);
    EXPECT_EQ(eng::SaveFile::load(CommonFarming::KEY_COIN, 0.0, kFarm), 200.0);
    tap(slotPath(0, "btnAdd"));
    host.advance(1.5);
    EXPECT_EQ(textOf(hud("DialogFarm/Panel/Stock/SheepTotal")), "0");
    EXPECT_EQ(textOf(hud("TestPanel/Panel/ZoneSheep/SheepTotal")), "0");
    EXPECT_TRUE(slot(0).btnTime->activeSelf());
    EXPECT_EQ(slot(0).btnTimeText->text(), "59m 57s");
    tap("DialogFarm/Panel/ButtonClose");
    host.advance(0.5);
    // Open again while the sheep grows: the slot shows its countdown and its add button.
    tap("TestPanel/Panel/BtnFarm");
    host.advance(0.5);
    EXPECT_TRUE(slot(0).btnTime->activeSelf());
    EXPECT_TRUE(slot(0).btnAdd->activeSelf());
    tap("DialogFarm/Panel/ButtonClose");
    host.advance(0.5);

    // An hour away: the town's offline earnings are offered first (nothing built earns, so a
    // coin row of 0) and claimed; then the sheep has grown and is collected.
    host.pause(true);
    host.clock().advanceWall(3600.0);
    host.pause(false);
    host.advance(1.5);
    tap("DialogOffline/Frame/Panel/ButtonX2");
    host.advance(1.5);
    tap("TestPanel/Panel/BtnFarm");
    host.advance(0.5);
    EXPECT_TRUE(slot(0).btnCollect->activeSelf());
    tap(slotPath(0, "btnCollect"));
    host.advance(1.0);
    EXPECT_EQ(eng::SaveFile::load(CommonFarming::KEY_COIN, 0.0, kFarm), 700.0);
    EXPECT_TRUE(slot(0).btnAdd->activeSelf());
    tap("DialogFarm/Panel/ButtonClose");
    host.advance(0.5);

    // A race: the reward shown, blocks falling, the car moved a lane, then closed.
    tap("TestPanel/Panel/BtnRace");
    host.frame();
    auto* race = hud("DialogRaceCar")->getComponent<DialogRaceCar>();
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    EXPECT_EQ(textOf(hud("DialogRaceCar/Panel/Reward/Text")),
              "+" + std::to_string(250 * (10 * PlayerManager::hallLevel + 40)));
    tap("DialogRaceCar/Panel/ButtonStart");
    tap("DialogRaceCar/Panel/ButtonLeft");
    host.advance(7.0);
    EXPECT_NEAR(race->carMain->transform().localPosition().x, -DialogRaceCar::kLane, 0.5f);
    EXPECT_GE(race->road->childCount(), 3) << "the car and at least two falls of blocks";
    tap("DialogRaceCar/Panel/ButtonClose");
    host.frame();
    EXPECT_EQ(hud("DialogRaceCar"), nullptr);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);

    tap("TestPanel/Panel/ButtonClose");
    EXPECT_FALSE(hud("TestPanel")->activeSelf());
    // The side features leave the city's own stocks alone.
    EXPECT_EQ(PlayerManager::coin, coin);

    // Shown again, the panel's frame-rate label counts the frames of now, here 30 a second.
    host.advance(1.0);
    tap("BtnTestPanel");
    host.advance(2.05, 1.0 / 30.0);
    EXPECT_EQ(hud("TestPanel")->getComponent<FrameRateCounter>()->fps, "FPS: 30");
    tap("TestPanel/Panel/ButtonClose");

    // After a restart the farm is as it was left.
    host.quit();
    host.shutdown();
    buildingstest::resetStatics();
    host.restart();
    startGame();
    tap("BtnTestPanel");
    tap("TestPanel/Panel/BtnFarm");
    host.advance(0.5);
    EXPECT_FALSE(slot(1).locked);
    EXPECT_TRUE(slot(0).btnAdd->activeSelf());
    EXPECT_FALSE(slot(0).btnTime->activeSelf());
    EXPECT_EQ(eng::SaveFile::load(CommonFarming::KEY_COIN, 0.0, kFarm), 700.0);
}

TEST_F(SideFeaturesTapTest, TheFarmAndTheRaceAsScenesOfTheirOwnGoBackToTheCity)
{
    for (const char* name : {"SheepFarm", "Race"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(host.load(name));
        host.advance(0.5);
        const std::string dialog = std::string(name) == "Race" ? "DialogRaceCar" : "DialogFarm";
        ASSERT_NE(hud(dialog), nullptr);
        tap(dialog + "/Panel/ButtonClose");
        host.advance(1.0);
        EXPECT_EQ(host.scene().name(), "City");
        EXPECT_NE(hud("BtnRank"), nullptr);
    }
}

} // namespace
