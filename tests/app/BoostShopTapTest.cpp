// The income booster and the shop played by taps in the real City scene from a fresh save: the
// booster started, a pack bought for diamonds, the free wheel spun once and claimed, and what
// of it the save file keeps across a restart; the stocks are checked after each step.
#include "CityScene.h"
#include "CityTapStage.h"
#include "ReturningPlayer.h"
#include "buildings/BuildingsTestScene.h"

#include "economy/BtnBoost.h"
#include "economy/DialogRandomItem.h"
#include "economy/FreeShop.h"
#include "economy/PlayerManager.h"
#include "foundation/EventManager.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using PM = PlayerManager;


using apptest::textOf;

class BoostShopTapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(resetStatics));
        startGame();
    }
    void TearDown() override { resetStatics(); }

    static void resetStatics()
    {
        buildingstest::resetStatics();
        BtnBoost::boostActive = 1;
    }
    void startGame()
    {
        apptest::startCity(host);
        host.frames(2);
    }
    void restartGame()
    {
        apptest::quitForRestart(host, resetStatics);
        startGame();
    }

    eng::GameObject* hud(const std::string& path) { return apptest::hudObject(host, path); }
    // A tap where the player sees the object; fails the test when it is off screen.
    void tap(const std::string& path) { apptest::tapOnScreen(host, hud(path), path); }
    static void grant(PM::GameItem item, int amount) { apptest::grantItem(item, amount); }
    bool toastSays(const std::string& words) { return apptest::toastSays(host, words); }
    static double secondsUntilSaved(const char* key)
    {
        const eng::DateTime now = eng::DateTime::now();
        return (eng::SaveFile::load(key, now) - now).totalSeconds();
    }

    eng::TestHost host;
};

TEST_F(BoostShopTapTest, BoosterStartedPackBoughtAndWheelClaimedByTaps)
{
    ASSERT_EQ(PM::hallLevel, 1);
    ASSERT_EQ(PM::coin, 2000);
    ASSERT_EQ(PM::diamond, 0);

    // The booster: offered on the HUD, started from its dialog, running once that closes.
    EXPECT_EQ(textOf(hud("BtnBoost/Offer/Times")), "x2");
    tap("BtnBoost");
    host.advance(0.5);
    ASSERT_NE(hud("DialogBoost"), nullptr);
    EXPECT_EQ(textOf(hud("DialogBoost/Panel/Time")), "Not boosted yet");
    tap("DialogBoost/Panel/ButtonActivate");
    host.advance(1.5);
    EXPECT_EQ(textOf(hud("DialogBoost/Panel/Time")).substr(0, 4), "29m ");
    EXPECT_EQ(BtnBoost::boostActive, 1);
    tap("DialogBoost/Panel/ButtonClose");
    host.advance(1.5);
    EXPECT_EQ(hud("DialogBoost"), nullptr);
    EXPECT_EQ(BtnBoost::boostActive, 2);
    EXPECT_TRUE(hud("BtnBoost/Countdown")->activeSelf());
    EXPECT_NEAR(secondsUntilSaved(BtnBoost::kBoostKey), 1800.0, 5.0);
    EXPECT_EQ(PM::coin, 2000);
    EXPECT_EQ(PM::diamond, 0);

    // The shop: a coin pack refused without diamonds, then bought for ten of them.
    EXPECT_TRUE(hud("BtnShop/Notification")->activeSelf()) << "the free spin is marked";
    tap("BtnShop");
    host.advance(0.5);
    ASSERT_NE(hud("DialogShop"), nullptr);
    EXPECT_FALSE(UIControl::instane->diamondZone->activeSelf());
    EXPECT_EQ(textOf(hud("DialogShop/Panel/Packcoin/Amount")), "x1100");
    tap("DialogShop/Panel/Packcoin/ButtonBuy");
    host.advance(0.5);
    EXPECT_TRUE(toastSays("Not enough diamond"));
    EXPECT_EQ(PM::diamond, 0);
    grant(PM::GameItem::diamond, 25);
    tap("DialogShop/Panel/Packcoin/ButtonBuy");
    host.advance(0.1);
    EXPECT_EQ(PM::diamond, 15);
    EXPECT_EQ(textOf(hud("DialogShop/Panel/Diamonds")), "15");
    host.advance(4.0);
    EXPECT_EQ(PM::coin, 3100);

    // The wheel: spun from the free-spin entry, settled, claimed three times over.
    tap("DialogShop/Panel/FreeShop/ButtonSpin");
    host.advance(6.0);
    ASSERT_NE(hud("DialogRandomItem"), nullptr);
    ASSERT_TRUE(hud("DialogRandomItem/Panel/Panel2")->activeSelf());
    const DialogRandomItem& wheel = *hud("DialogRandomItem")->getComponent<DialogRandomItem>();
    const auto item = static_cast<PM::GameItem>(wheel.currentItem);
    const int reward = static_cast<int>(std::nearbyint(wheel.currentValue * 3));
    EXPECT_EQ(textOf(hud("DialogRandomItem/Panel/ItemPanel/Amount")), "x" + std::to_string(static_cast<int>(wheel.currentValue)));
    const int before = PM::getItemValueById(item);
    tap("DialogRandomItem/Panel/Panel2/ButtonX3");
    host.advance(0.5);
    tap("DialogRandomItem/Panel/Panel2/ButtonX1");
    host.advance(6.0);
    EXPECT_EQ(hud("DialogRandomItem"), nullptr);
    EXPECT_EQ(PM::getItemValueById(item), before + reward) << PM::gameItemName(item);
    EXPECT_EQ(PM::diamond, 15);
    EXPECT_NEAR(secondsUntilSaved(FreeShop::kFreeAdComingKey), 5 * 3600.0, 10.0);
    EXPECT_EQ(textOf(hud("DialogShop/Panel/FreeShop/ButtonSpin/Text")).substr(0, 8), "04h 59m");

    // Closed: the HUD's diamonds come back, and the mark goes within five seconds.
    tap("DialogShop/Panel/ButtonClose");
    host.advance(5.5);
    EXPECT_EQ(hud("DialogShop"), nullptr);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    EXPECT_TRUE(UIControl::instane->diamondZone->activeSelf());
    EXPECT_FALSE(hud("BtnShop/Notification")->activeSelf());

    // A restart keeps the running boost, the stocks and the wait for the next free spin.
    const int coin = PM::coin;
    restartGame();
    EXPECT_EQ(BtnBoost::boostActive, 2);
    EXPECT_TRUE(hud("BtnBoost/Countdown")->activeSelf());
    EXPECT_EQ(PM::coin, coin);
    EXPECT_EQ(PM::diamond, 15);
    host.advance(1.0);
    EXPECT_FALSE(hud("BtnShop/Notification")->activeSelf());
    tap("BtnShop");
    host.advance(1.5);
    EXPECT_EQ(textOf(hud("DialogShop/Panel/FreeShop/ButtonSpin/Text")).substr(0, 4), "04h ");
}

} // namespace
