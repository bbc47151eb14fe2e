// The settings played by taps in the real City scene: the pause button opens the settings
// dialog, which holds building taps; each switch goes off (the buses mute, a running shower
// stops, the camera stays put when a building is done) and is still off after a restart; the
// store and privacy links open (recorded); the pause dialog, opened as a desktop player pauses
// (leaving the window, back from minimised, the pause key), leads to the settings and the rank
// list, resumes and exits; the pause key leaves it alone while one of those lies over it.
#include "CityScene.h"
#include "CityTapStage.h"
#include "ReturningPlayer.h"
#include "buildings/BuildingsTestScene.h"

#include "city/Weather.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/DialogUpgrade.h"
#include "economy/PlayerManager.h"
#include "foundation/CameraManager.h"
#include "foundation/DialogPause.h"
#include "foundation/DialogRankList.h"
#include "foundation/DialogSetting.h"
#include "foundation/SettingLoad.h"
#include "foundation/StoreSettings.h"

#include "platform/AppServices.h"
#include "platform/AudioMixer.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/ParticleEmitter.h"
#include "platform/Presentation.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/headless/AppServicesHeadless.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using PM = PlayerManager;

const std::string kPanel = "DialogSetting/Frame/Panel/";
const std::vector<std::string> kRows = {"Music", "SoundEffect", "Weather", "FocusCamera"};

class SettingsPauseTapTest : public ::testing::Test {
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
    void TearDown() override { resetStatics(); }
    static void resetStatics()
    {
        buildingstest::resetStatics();
        SettingLoad::setting_MusicBG = SettingLoad::setting_SoundEffect = true;
        SettingLoad::setting_Weather = SettingLoad::setting_FocusCameraBuildDone = true;
        eng::AudioMixer& mixer = eng::AudioMixer::current();
        for (const char* bus : {"BG", "3D", "UI"}) mixer.unmuteBus(bus);
        mixer.unmutePlaylists();
    }
    static eng::AppServicesHeadless& services()
    {
        return static_cast<eng::AppServicesHeadless&>(eng::AppServices::current());
    }
    void startGame()
    {
        ASSERT_TRUE(eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang"));
        apptest::startCity(host);
        host.frames(2);
    }
    // As a player leaves and starts the game again: the statics start from their defaults.
    void restartGame()
    {
        apptest::quitForRestart(host, resetStatics);
        startGame();
    }

    eng::GameObject* hud(const std::string& path) { return apptest::hudObject(host, path); }
    void tap(eng::GameObject* go) { apptest::tapOnScreen(host, go, go ? go->name() : std::string(), 0.0f); }
    void tapHud(const std::string& path) { tap(hud(path)); }
    // A key pressed and let go, a frame each.
    void press(eng::KeyCode key)
    {
        eng::Input::injectKey(key, true);
        host.frame();
        eng::Input::injectKey(key, false);
        host.frame();
    }
    bool isOn(const std::string& row)
    {
        eng::GameObject* go = hud(kPanel + row + "/Toggle");
        return go && go->getComponent<eng::Toggle>()->isOn();
    }
    std::string hallTitle() { return apptest::hallUpgradeTitle(host); }
    Weather* weather() { return host.scene().findObjectOfType<Weather>(); }
    // Sets the camera switch by taps, builds the hall's next level by taps, and looks away while
    // it is built: whether the camera came back to the hall when it was done.
    bool cameraAfterTheHallIsBuilt(bool follow)
    {
        tapHud("BtnPause");
        if (isOn("FocusCamera") != follow) tapHud(kPanel + "FocusCamera/Toggle");
        EXPECT_EQ(SettingLoad::setting_FocusCameraBuildDone, follow);
        tapHud(kPanel + "ButtonClose");

        eng::GameObject* hall = host.scene().find("City/Buildings/1/CityHall");
        eng::GameObject* pan = CameraManager::targetPan.get();
        if (!hall || !pan) {
            ADD_FAILURE() << "no hall or camera target";
            return false;
        }
        const auto& times = hall->getComponent<BuildingUnlockControl>()->ListTime();
        tap(hall);
        host.advance(0.5);
        tapHud("DialogUpgrade/Panel/ButtonUpgrade");
        const eng::Vec3 away{4.0f, 4.0f, -10.0f};
        pan->transform().setPosition(away);
        host.advance(times.at(0) + 2.0);
        EXPECT_EQ(PM::hallLevel, 2);
        const eng::Vec3 at = pan->transform().position();
        const eng::Vec3 h = hall->transform().position();
        if (at.x == away.x && at.y == away.y) return false;
        EXPECT_FLOAT_EQ(at.x, h.x);
        EXPECT_FLOAT_EQ(at.y, h.y - 2.0f);
        return true;
    }
    static eng::AudioMixer& mixer() { return eng::AudioMixer::current(); }

    eng::TestHost host;
};

TEST_F(SettingsPauseTapTest, EverySwitchGoesOffByTapsAndStaysOffAfterARestart)
{
    ASSERT_NE(weather(), nullptr);
    ASSERT_TRUE(weather()->startShower(Weather::kMinSteps));
    // The rain starts after the shower's first rise.
    host.advance(Weather::kRiseSeconds + 1.0);
    ASSERT_TRUE(weather()->rain1->isPlaying());

    tapHud("BtnPause");
    ASSERT_NE(hud("DialogSetting"), nullptr);
    EXPECT_EQ(hallTitle(), "(no dialog)") << "a building tap went through the settings dialog";
    for (const std::string& row : kRows) {
        EXPECT_TRUE(isOn(row)) << row;
        tapHud(kPanel + row + "/Toggle");
        EXPECT_FALSE(isOn(row)) << row;
    }
    for (const char* bus : {"BG", "3D", "UI"}) EXPECT_TRUE(mixer().isBusMuted(bus)) << bus;
    EXPECT_FALSE(weather()->isShowerRunning());
    EXPECT_FALSE(weather()->rain1->isPlaying());
    EXPECT_FALSE(weather()->cloud->isPlaying());
    EXPECT_FALSE(SettingLoad::setting_FocusCameraBuildDone);
    tapHud(kPanel + "ButtonClose");
    host.frame();
    EXPECT_EQ(hud("DialogSetting"), nullptr);
    EXPECT_EQ(hallTitle(), "City Hall Lv. 1");

    restartGame();
    for (const char* bus : {"BG", "3D", "UI"}) EXPECT_TRUE(mixer().isBusMuted(bus)) << bus;
    EXPECT_FALSE(SettingLoad::setting_Weather);
    EXPECT_FALSE(SettingLoad::setting_FocusCameraBuildDone);
    EXPECT_FALSE(weather()->cloud->isPlaying());
    tapHud("BtnPause");
    for (const std::string& row : kRows) {
        EXPECT_FALSE(isOn(row)) << row;
        tapHud(kPanel + row + "/Toggle");
    }
    for (const char* bus : {"BG", "3D", "UI"}) EXPECT_FALSE(mixer().isBusMuted(bus)) << bus;
    EXPECT_TRUE(weather()->cloud->isPlaying());
    tapHud(kPanel + "ButtonClose");

    restartGame();
    tapHud("BtnPause");
    for (const std::string& row : kRows) EXPECT_TRUE(isOn(row)) << row;
}

TEST_F(SettingsPauseTapTest, TheCameraFollowsAFinishedBuildingOnlyWhileItsSwitchIsOn)
{
    EXPECT_TRUE(cameraAfterTheHallIsBuilt(true));
}

TEST_F(SettingsPauseTapTest, WithTheCameraSwitchOffTheViewStaysWhereThePlayerLeftIt)
{
    EXPECT_FALSE(cameraAfterTheHallIsBuilt(false));
}

TEST_F(SettingsPauseTapTest, TheStoreAndPrivacyLinksOpenAndAnAppPauseClosesTheDialog)
{
    services().setPlatformKind(eng::PlatformKind::Android);
    tapHud("BtnPause");
    tapHud(kPanel + "ButtonRate");
    tapHud(kPanel + "ButtonPrivacy");
    const StoreSettings& store = StoreSettings::current();
    EXPECT_EQ(services().openedUrls(),
              (std::vector<std::string>{store.storeAppPagePrefix + eng::AppServices::kDefaultPackageIdentifier,
                                        store.privacyPage}));
    // The opener takes the player away from the game: the dialog is gone when they return,
    // and the pause dialog greets them.
    host.pause(true);
    host.pause(false);
    host.frames(2);
    EXPECT_EQ(hud("DialogSetting"), nullptr);
    ASSERT_NE(hud("DialogPause"), nullptr);
    apptest::resumeFromPause(host);
    host.advance(0.5);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    EXPECT_EQ(hallTitle(), "City Hall Lv. 1");
}

TEST_F(SettingsPauseTapTest, ThePauseDialogLeadsToTheSettingsAndTheRankListAndResumes)
{
    // The player switches to another window: the game pauses.
    host.focus(false);
    host.advance(0.5);
    ASSERT_NE(hud("DialogPause"), nullptr);
    host.focus(true);
    EXPECT_TRUE(mixer().playlistsMuted());
    EXPECT_EQ(hallTitle(), "(no dialog)");

    tapHud("DialogPause/Frame/Panel/ButtonSetting");
    ASSERT_NE(hud("DialogSetting"), nullptr);
    tapHud(kPanel + "ButtonClose");

    tapHud("DialogPause/Frame/Panel/ButtonRank");
    host.advance(0.5);
    eng::GameObject* rank = hud(DialogRankList::kName);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->transform().siblingIndex(), hud("DialogPause")->transform().siblingIndex() + 1);
    tapHud(std::string(DialogRankList::kName) + "/Panel/ButtonClose");
    host.advance(0.5);

    tapHud("DialogPause/Frame/Panel/ButtonResume");
    host.advance(0.5);
    EXPECT_EQ(hud("DialogPause"), nullptr);
    EXPECT_FALSE(mixer().playlistsMuted());
    EXPECT_EQ(hallTitle(), "City Hall Lv. 1");
}

// The other ways in: back from minimised, and the pause key, which also closes it again; and
// the way out of the game from it, without the exit question.
TEST_F(SettingsPauseTapTest, MinimisedAndBackOrThePauseKeyPausesAndExitQuits)
{
    host.pause(true);
    host.pause(false);
    host.advance(0.5);
    ASSERT_NE(hud("DialogPause"), nullptr);
    EXPECT_TRUE(mixer().playlistsMuted());
    press(eng::KeyCode::P);
    host.advance(0.5);
    EXPECT_EQ(hud("DialogPause"), nullptr);
    EXPECT_FALSE(SettingLoad::isModalShowing());
    EXPECT_EQ(hallTitle(), "City Hall Lv. 1");

    press(eng::KeyCode::Pause);
    host.advance(0.5);
    ASSERT_NE(hud("DialogPause"), nullptr);
    tapHud("DialogPause/Frame/Panel/ButtonExit");
    EXPECT_EQ(services().quitCount(), 1);
    EXPECT_EQ(hud("DialogConfirm"), nullptr);
}

// The pause key closes the pause dialog only when the player sees it on top: under the settings
// or the rank list it neither closes it from below (which would hand the back key and the town
// back while the settings still show) nor opens a second one over them.
TEST_F(SettingsPauseTapTest, ThePauseKeyLeavesTheDialogsOpenedFromThePauseDialogAlone)
{
    const auto pauseDialogs = [this] {
        eng::GameObject* root = host.scene().find("HUD");
        int n = 0;
        for (int i = 0; i < root->childCount(); ++i) n += root->child(i)->name() == DialogPause::kName;
        return n;
    };
    press(eng::KeyCode::P);
    host.advance(0.5);
    ASSERT_NE(hud("DialogPause"), nullptr);

    tapHud("DialogPause/Frame/Panel/ButtonSetting");
    ASSERT_NE(hud("DialogSetting"), nullptr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        press(i == 1 ? eng::KeyCode::Pause : eng::KeyCode::P);
        host.advance(0.5);
        EXPECT_EQ(pauseDialogs(), 1);
        EXPECT_NE(hud("DialogSetting"), nullptr);
        EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    }
    press(eng::KeyCode::Escape);
    EXPECT_EQ(hud("DialogConfirm"), nullptr) << "the back key asked to exit over the settings";
    EXPECT_EQ(hallTitle(), "(no dialog)");
    tapHud(kPanel + "ButtonClose");
    ASSERT_EQ(hud("DialogSetting"), nullptr);
    ASSERT_NE(hud("DialogPause"), nullptr);

    tapHud("DialogPause/Frame/Panel/ButtonRank");
    host.advance(0.5);
    ASSERT_NE(hud(DialogRankList::kName), nullptr);
    press(eng::KeyCode::P);
    host.advance(0.5);
    EXPECT_EQ(pauseDialogs(), 1);
    EXPECT_NE(hud(DialogRankList::kName), nullptr);
    tapHud(std::string(DialogRankList::kName) + "/Panel/ButtonClose");
    host.advance(0.5);

    // On top again, the key closes it and the town is the player's.
    press(eng::KeyCode::P);
    host.advance(0.5);
    EXPECT_EQ(hud("DialogPause"), nullptr);
    EXPECT_FALSE(SettingLoad::isModalShowing());
    EXPECT_FALSE(mixer().playlistsMuted());
    EXPECT_EQ(hallTitle(), "City Hall Lv. 1");
}

// The back key resumes from the pause dialog on top, as a desktop player expects, without
// taking the same press as an ask to leave; under the settings it leaves both open; back in
// the town the key asks to exit as before.
TEST_F(SettingsPauseTapTest, TheBackKeyResumesFromThePauseDialogOnTop)
{
    press(eng::KeyCode::P);
    host.advance(0.5);
    ASSERT_NE(hud("DialogPause"), nullptr);
    tapHud("DialogPause/Frame/Panel/ButtonSetting");
    ASSERT_NE(hud("DialogSetting"), nullptr);
    press(eng::KeyCode::Escape);
    host.advance(0.5);
    EXPECT_NE(hud("DialogPause"), nullptr) << "closed from under the settings";
    EXPECT_NE(hud("DialogSetting"), nullptr);
    tapHud(kPanel + "ButtonClose");
    ASSERT_EQ(hud("DialogSetting"), nullptr);

    press(eng::KeyCode::Escape);
    host.advance(0.5);
    EXPECT_EQ(hud("DialogPause"), nullptr);
    EXPECT_EQ(hud("DialogConfirm"), nullptr) << "the press that resumed also asked to exit";
    EXPECT_FALSE(SettingLoad::isModalShowing());
    EXPECT_FALSE(mixer().playlistsMuted());
    EXPECT_EQ(hallTitle(), "City Hall Lv. 1") << "the town takes taps again";
    press(eng::KeyCode::Escape);
    host.advance(0.5);
    EXPECT_NE(hud("DialogConfirm"), nullptr) << "in the town the back key asks to exit";
}

} // namespace
