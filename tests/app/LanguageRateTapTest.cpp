// The app shell played by taps in the real City scene: a language picked from the HUD changes
// the texts and is still the language after a restart; the rate dialog (from the test panel)
// leads a low rating to feedback, a high one opens the store link (recorded) and ends the asking; the more-apps list
// opens the tapped app's link; the map dialog holds building taps while it is open.
#include "CityScene.h"
#include "CityTapStage.h"
#include "ReturningPlayer.h"
#include "buildings/BuildingsTestScene.h"

#include "economy/DialogUpgrade.h"
#include "economy/PlayerManager.h"
#include "foundation/DialogRate.h"
#include "foundation/SettingLoad.h"
#include "foundation/StoreSettings.h"
#include "foundation/WordIDs.h"

#include "platform/AppServices.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Presentation.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/headless/AppServicesHeadless.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using PM = PlayerManager;

const std::string kLangDir = HALLSTEAD_DATA_DIR "/lang";

class LanguageRateTapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Log::setStderr(false);
        eng::AppServices::install(std::make_unique<eng::AppServicesHeadless>());
        StoreSettings::current() = StoreSettings{};
        resetStatics();
        registerGameContent();
        startGame();
    }
    void TearDown() override
    {
        eng::Localization::current().setLanguage("en");
        resetStatics();
    }
    static void resetStatics() { buildingstest::resetStatics(); }
    static eng::AppServicesHeadless& services()
    {
        return static_cast<eng::AppServicesHeadless&>(eng::AppServices::current());
    }

    // As the program starts: the texts load (with the kept choice) before the scene.
    void startGame()
    {
        ASSERT_TRUE(eng::Localization::current().load(kLangDir));
        apptest::startCity(host);
        host.frames(2);
    }
    void restartGame()
    {
        apptest::quitForRestart(host, resetStatics);
        startGame();
    }

    eng::GameObject* hud(const std::string& path) { return apptest::hudObject(host, path); }
    std::string textOf(const std::string& path)
    {
        eng::GameObject* go = hud(path);
        const eng::Text* t = go ? go->getComponent<eng::Text>() : nullptr;
        return t ? t->text() : std::string();
    }
    void tap(eng::GameObject* go) { apptest::tapOnScreen(host, go, go ? go->name() : std::string(), 0.0f); }
    void tapHud(const std::string& path) { tap(hud(path)); }
    // The hall's upgrade dialog title, opened by a tap on the hall and closed again.
    std::string hallTitle() { return apptest::hallUpgradeTitle(host); }
    const eng::Sprite* rowSprite(const std::string& language)
    {
        eng::GameObject* row = hud("DialogLanguage/Frame/Panel/grid/" + language);
        return row ? row->getComponent<eng::Image>()->sprite() : nullptr;
    }

    eng::TestHost host;
};

TEST_F(LanguageRateTapTest, PickedLanguageChangesTheTextsAndIsKeptAfterARestart)
{
    ASSERT_EQ(eng::Localization::current().currentCode(), "en");
    EXPECT_EQ(hallTitle(), "City Hall Lv. 1");

    tapHud("BtnLanguage");
    host.frame();
    EXPECT_EQ(textOf("DialogLanguage/Frame/Panel/Title"), "Language");
    const eng::Sprite* plain = rowSprite("Deutsch");
    ASSERT_NE(plain, nullptr);
    tapHud("DialogLanguage/Frame/Panel/grid/Deutsch");
    EXPECT_EQ(textOf("DialogLanguage/Frame/Panel/Title"), "Sprache");
    EXPECT_NE(rowSprite("Deutsch"), plain);
    EXPECT_EQ(rowSprite("English"), plain);
    tapHud("DialogLanguage/Frame/Panel/ButtonClose");
    host.frame();
    EXPECT_EQ(hud("DialogLanguage"), nullptr);
    EXPECT_EQ(hallTitle(), "Rathaus St. 1");

    restartGame();
    EXPECT_EQ(eng::Localization::current().currentCode(), "de");
    EXPECT_EQ(hallTitle(), "Rathaus St. 1");
    tapHud("BtnLanguage");
    host.frame();
    EXPECT_EQ(textOf("DialogLanguage/Frame/Panel/Title"), "Sprache");
    EXPECT_NE(rowSprite("Deutsch"), rowSprite("English"));
    // And back to English the same way.
    tapHud("DialogLanguage/Frame/Panel/grid/English");
    tapHud("DialogLanguage/Frame/Panel/ButtonClose");
    host.frame();
    EXPECT_EQ(hallTitle(), "City Hall Lv. 1");
}

TEST_F(LanguageRateTapTest, RateDialogFeedbackThenStoreLinkAndTheAskingEnds)
{
    // No HUD button asks for a rating: the test panel opens the dialog. The hall dragged to
    // the middle of the screen, where the dialog stands over it.
    EXPECT_EQ(hud("BtnRate"), nullptr);
    apptest::dragIntoView(host, *host.scene().find("City/Buildings/1/CityHall"));
    const auto openRate = [this] {
        tapHud("BtnTestPanel");
        tapHud("TestPanel/Panel/BtnRate");
    };
    // Three stars: the feedback panel; closing it rates nothing and frees the buildings' taps.
    openRate();
    host.advance(0.5);
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    tapHud("DialogRate/Frame/Panel/panelRate/Star3");
    host.advance(0.5);
    EXPECT_NE(hud("DialogRate/Frame/Panel/panelFeedback"), nullptr);
    EXPECT_TRUE(hud("DialogRate/Frame/Panel/panelFeedback")->activeSelf());
    EXPECT_EQ(hallTitle(), "(no dialog)") << "a building tap went through the rate dialog";
    tapHud("DialogRate/Frame/Panel/panelFeedback/Quick2");
    tapHud("DialogRate/Frame/Panel/ButtonClose");
    host.frame();
    EXPECT_EQ(hud("DialogRate"), nullptr);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    EXPECT_EQ(eng::Prefs::getInt(DialogRate::kRatedKey), 0);
    EXPECT_TRUE(services().openedUrls().empty());
    tapHud("TestPanel/Panel/ButtonClose");
    host.frame();
    EXPECT_EQ(hallTitle(), "City Hall Lv. 1");

    // Five stars: the game's store page, which on the desktop is the maker's web site.
    openRate();
    host.advance(0.5);
    tapHud("DialogRate/Frame/Panel/panelRate/Star5");
    host.frame();
    EXPECT_EQ(services().openedUrls(), std::vector<std::string>{StoreSettings::current().makerWebSite});
    EXPECT_EQ(eng::Prefs::getInt(DialogRate::kRatedKey), 1);
    EXPECT_EQ(hud("DialogRate"), nullptr);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);

    restartGame();
    EXPECT_EQ(eng::Prefs::getInt(DialogRate::kRatedKey), 1);
}

TEST_F(LanguageRateTapTest, MoreAppsRowOpensItsLinkAndTheMapHoldsBuildingTaps)
{
    services().setPlatformKind(eng::PlatformKind::Android);
    // The settings dialog behind the pause button leads to the list.
    tapHud("BtnPause");
    tapHud("DialogSetting/Frame/Panel/ButtonMoreApps");
    host.advance(0.5);
    eng::GameObject* grid = hud("DialogApps2/Frame/Panel/grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->childCount(), 8);
    tap(grid->child(0)->find("Button"));
    EXPECT_EQ(services().openedUrls(),
              std::vector<std::string>{StoreSettings::current().storeAppPagePrefix + "com.hallstead.farmdays"});
    tapHud("DialogApps2/Frame/Panel/ButtonClose");
    host.frame();
    EXPECT_EQ(hud("DialogApps2"), nullptr);
    tapHud("DialogSetting/Frame/Panel/ButtonClose");
    host.frame();

    tapHud("BtnMap");
    host.advance(0.5);
    ASSERT_NE(hud("DialogMap"), nullptr);
    EXPECT_EQ(hallTitle(), "(no dialog)");
    tapHud("DialogMap/Frame/Panel/ButtonClose");
    host.frame();
    EXPECT_EQ(hallTitle(), "City Hall Lv. 1");
}

} // namespace
