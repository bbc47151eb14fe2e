// The settings dialog (its four switches, their preferences and buses, its links, its modal
// flag and its closing on an app pause), the HUD pause button, and the pause dialog (modal
// flag, muted music, back key held, its close, settings and exit).
#include "foundation/ShellFixture.h"

#include "foundation/DialogTemplates.h"

#include "foundation/ButtonPause.h"
#include "foundation/DialogApps2.h"
#include "foundation/DialogConfirm.h"
#include "foundation/DialogHost.h"
#include "foundation/DialogPause.h"
#include "foundation/DialogSetting.h"
#include "foundation/EventNames.h"
#include "foundation/ExitApp.h"
#include "foundation/SettingsHud.h"

#include "economy/OfflineManager.h"
#include "economy/Tutorial.h"

#include "platform/AudioMixer.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/Toggle.h"
#include "platform/headless/TapHelper.h"

#include <functional>
#include <string_view>
#include <vector>

namespace {

using shell_test::ShellFixture;

// Counts the events the settings dialog raises.
class EventCounter : public eng::Component {
public:
    int weatherChanges = 0;
    // The object that raised the last weather event. It is a raw pointer, so the tests compare it
    // while the dialog that raised it is still open.
    eng::GameObject* weatherSender = nullptr;
    std::vector<int> listToggles;

    void onWeather(eng::GameObject* obj, std::string, int)
    {
        ++weatherChanges;
        weatherSender = obj;
    }
    // Keeps the values in arrival order, so a test can check both how often the event came and in
    // what sequence: opening the settings gives 0 and closing them gives 1.
    void onListToggle(eng::GameObject*, std::string, int value) { listToggles.push_back(value); }

protected:
    void onEnable() override
    {
        // Both pairs registered here are taken off again in onDisable with the same handlers, so a
        // counter that goes away with its scene leaves no listener behind.
        EventManager::StartListening(EventNames::WeatherSettingChange, this, &EventCounter::onWeather);
        EventManager::StartListening(EventNames::ToggleListUIHideWhenShowDialog, this, &EventCounter::onListToggle);
    }
    void onDisable() override
    {
        EventManager::StopListening(EventNames::WeatherSettingChange, this, &EventCounter::onWeather);
        EventManager::StopListening(EventNames::ToggleListUIHideWhenShowDialog, this, &EventCounter::onListToggle);
    }
};

class SettingsDialogsTest : public ShellFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs before resetSettings, and in TearDown the base part runs after it,
        // so the reset has the running fixture around it at both ends.
        ShellFixture::SetUp();
        resetSettings();
        SettingsHud::registerTemplates();
        registerDialogTemplates();
    }
    void TearDown() override
    {
        resetSettings();
        ShellFixture::TearDown();
    }
    // The switches are statics and the mixer is reached through current(), so neither belongs to
    // one test. Resetting before and after keeps a test from starting with a switch or a mute left
    // by its neighbour. It sets the statics directly and writes no preference.
    static void resetSettings()
    {
        SettingLoad::setting_MusicBG = SettingLoad::setting_SoundEffect = true;
        SettingLoad::setting_Weather = SettingLoad::setting_FocusCameraBuildDone = true;
        eng::AudioMixer& mixer = eng::AudioMixer::current();
        for (const char* bus : {"BG", "3D", "UI"}) mixer.unmuteBus(bus);
        mixer.unmutePlaylists();
    }
    // Builds the smallest scene these tests need: the pause button under the HUD root, and outside
    // that root the event counter and the component that asks the exit question on the back key.
    // The two stored pointers belong to the latest load, so a second call replaces them.
    void loadHud()
    {
        load([this](eng::Scene& s, eng::GameObject& root) {
            pauseButton = SettingsHud::buildPauseButton(s, &root);
            counter = s.createObject("Counter")->addComponent<EventCounter>();
            s.createObject("ExitApp")->addComponent<ExitApp>();
        });
    }
    void tap(const std::string& path)
    {
        eng::GameObject* go = find(path);
        // A fatal assertion leaves this helper and not the test that called it, so a wrong path is
        // reported here with its name and the test still runs on.
        ASSERT_NE(go, nullptr) << path;
        eng::TapHelper::tap(host, *go);
    }
    // Goes through the HUD button instead of DialogSetting::Show, so the button's wiring is tested
    // each time. The dialog must be there as soon as the tap is done.
    void openSettings()
    {
        tap("BtnPause");
        ASSERT_NE(settings(), nullptr);
    }
    DialogSetting* settings() const { return dialog<DialogSetting>(DialogSetting::kName); }
    DialogPause* pauseDialog() const { return dialog<DialogPause>(DialogPause::kName); }
    // Gives null both when the row is not there, for instance with the dialog closed, and when the
    // object found has no Toggle.
    eng::Toggle* toggle(const std::string& row) const
    {
        eng::GameObject* go = find(std::string(DialogSetting::kName) + "/Frame/Panel/" + row + "/Toggle");
        return go ? go->getComponent<eng::Toggle>() : nullptr;
    }
    // The press and the release each get a frame of their own, so one call is one complete press
    // and the next call counts as a new one.
    void pressBack()
    {
        eng::Input::injectKey(eng::KeyCode::Escape, true);
        host.frame();
        eng::Input::injectKey(eng::KeyCode::Escape, false);
        host.frame();
    }
    static eng::AudioMixer& mixer() { return eng::AudioMixer::current(); }

    eng::GameObject* pauseButton = nullptr;
    EventCounter* counter = nullptr;
};

TEST_F(SettingsDialogsTest, ThePauseButtonOpensOneModalSettingsDialogShowingTheSettings)
{
    // Two switches off and two on, set before the dialog exists. A dialog that ignored the
    // settings, or showed sound effects in the music row, would fail below.
    SettingLoad::setting_SoundEffect = false;
    SettingLoad::setting_FocusCameraBuildDone = false;
    loadHud();
    EXPECT_EQ(hud->pauseButton.get(), pauseButton);
    openSettings();
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    EXPECT_EQ(counter->listToggles, std::vector<int>{0});
    EXPECT_TRUE(settings()->toggleMusic->isOn());
    EXPECT_FALSE(settings()->toggleSoundEffect->isOn());
    EXPECT_TRUE(settings()->toggleWeather->isOn());
    EXPECT_FALSE(settings()->toggleFocusCameraBuildDone->isOn());
    // Showing the settings writes none of them.
    EXPECT_FALSE(eng::Prefs::hasKey(std::string(SettingLoad::keySoundEffect)));
    // Filling the switches with their values must not run the change handlers, otherwise merely
    // opening the dialog would look like a change of weather.
    EXPECT_EQ(counter->weatherChanges, 0);

    // Show is called directly because this checks its own guard: with a dialog of that name
    // present it adds no second one and raises no second event.
    DialogSetting::Show();
    host.frame();
    EXPECT_EQ(countNamed(DialogSetting::kName), 1);
    EXPECT_EQ(counter->listToggles, std::vector<int>{0}) << "a second Show raised the event again";

    tap("DialogSetting/Frame/Panel/ButtonClose");
    EXPECT_EQ(settings(), nullptr);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    // The extra parentheses are needed: without them the preprocessor would split the macro's
    // arguments at the comma inside the braces. The one-element lists above have no comma and do
    // without.
    EXPECT_EQ((counter->listToggles), (std::vector<int>{0, 1}));
}

TEST_F(SettingsDialogsTest, WithoutAHudRootShowDoesNothing)
{
    // Only an event manager is loaded, so the dialog has no HUD to go under. Show must then leave
    // the modal flag alone, since no dialog would be there to clear it later.
    host.load([](eng::Scene& s) { s.createObject("EventManager")->addComponent<EventManager>(); });
    host.frame();
    DialogSetting::Show();
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
}

TEST_F(SettingsDialogsTest, EachSwitchWritesItsPreferenceAtOnceAndMutesOnlyItsBuses)
{
    // One switch: its row in the panel, its preference key, the static it drives and the buses it
    // mutes. An empty bus list means that no bus may change.
    struct Case {
        const char* row;
        std::string_view key;
        bool* setting;
        std::vector<std::string> buses;
    };
    const std::vector<Case> cases = {
        {"Music", SettingLoad::keyMusicBG, &SettingLoad::setting_MusicBG, {"BG"}},
        {"SoundEffect", SettingLoad::keySoundEffect, &SettingLoad::setting_SoundEffect, {"3D", "UI"}},
        {"Weather", SettingLoad::keyWeather, &SettingLoad::setting_Weather, {}},
        {"FocusCamera", SettingLoad::keyFocusCameraBuildDone, &SettingLoad::setting_FocusCameraBuildDone, {}},
    };
    // One HUD serves the four cases. Each case ends with its switch on again and the dialog
    // closed, so the next one starts from the same state.
    loadHud();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        openSettings();
        // The counter runs on through the cases, so the checks compare differences from this value
        // and not totals.
        const int weatherBefore = counter->weatherChanges;
        tap(std::string("DialogSetting/Frame/Panel/") + c.row + "/Toggle");
        EXPECT_FALSE(toggle(c.row)->isOn());
        EXPECT_FALSE(*c.setting);
        // The default of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(eng::Prefs::getInt(std::string(c.key), -1), 0);
        for (const char* bus : {"BG", "3D", "UI"}) {
            // For the sound effects row this is true for "3D" and "UI" and false for "BG", so a
            // mute that reaches too far fails as surely as one that is missing.
            const bool mine = std::find(c.buses.begin(), c.buses.end(), bus) != c.buses.end();
            EXPECT_EQ(mixer().isBusMuted(bus), mine) << bus;
        }
        const bool isWeather = std::string_view(c.row) == "Weather";
        EXPECT_EQ(counter->weatherChanges - weatherBefore, isWeather ? 1 : 0);
        if (isWeather) {
            EXPECT_EQ(counter->weatherSender, settings()->gameObject());
        }

        // Reopened, the switch shows the setting as last set; switched back, all is on again.
        tap("DialogSetting/Frame/Panel/ButtonClose");
        // This is a new dialog, so its switch can only show off if it was filled from the setting
        // and not from what the panel was built with.
        openSettings();
        EXPECT_FALSE(toggle(c.row)->isOn());
        tap(std::string("DialogSetting/Frame/Panel/") + c.row + "/Toggle");
        EXPECT_TRUE(*c.setting);
        EXPECT_EQ(eng::Prefs::getInt(std::string(c.key), -1), 1);
        for (const char* bus : {"BG", "3D", "UI"}) EXPECT_FALSE(mixer().isBusMuted(bus)) << bus;
        // Two for the weather: one for switching off and one for switching on. Reopening in
        // between must add nothing, or the difference would be 3.
        EXPECT_EQ(counter->weatherChanges - weatherBefore, isWeather ? 2 : 0);
        tap("DialogSetting/Frame/Panel/ButtonClose");
    }
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
}

TEST_F(SettingsDialogsTest, AHandlerRunWithTheValueInForceWritesAndRaisesAgain)
{
    loadHud();
    openSettings();
    // The weather is already on, and 7 is a value no switch writes. Reading 1 afterwards therefore
    // proves that the handler wrote; a handler that skipped unchanged values would leave the 7 and
    // raise no event.
    eng::Prefs::setInt(std::string(SettingLoad::keyWeather), 7);
    settings()->onToggleWeather(true);
    EXPECT_EQ(eng::Prefs::getInt(std::string(SettingLoad::keyWeather)), 1);
    EXPECT_EQ(counter->weatherChanges, 1);
    // Muted behind the handler's back while the music setting is still on, so the handler has to
    // apply its value to the mixer even though the setting does not change.
    mixer().muteBus("BG");
    settings()->onToggleMusicBG(true);
    EXPECT_FALSE(mixer().isBusMuted("BG"));
}

TEST_F(SettingsDialogsTest, PausingOrResumingTheAppClosesTheDialogAndClearsTheFlag)
{
    loadHud();
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused);
        // For the resume, the app is paused before the dialog opens. The dialog is then closed by
        // the resume under test and not by the pause that has to come before it.
        if (!paused) host.pause(true);
        openSettings();
        host.pause(paused);
        host.frame();
        EXPECT_EQ(settings(), nullptr);
        // Back in the game, the pause dialog is what holds the flag.
        EXPECT_EQ(SettingLoad::isShowingDialogConfirm, DialogHost::isOpen(DialogPause::kName));
        // After a pause neither dialog shows and the flag is down. After a resume the pause dialog
        // has opened in place of the settings, so the flag is up again, now on its behalf.
        EXPECT_EQ(DialogHost::isOpen(DialogPause::kName), !paused);
    }
}

TEST_F(SettingsDialogsTest, TheLinksOpenThroughTheAppServices)
{
    struct Case {
        eng::PlatformKind platform;
        const char* button;
        std::string expected;
    };
    const StoreSettings& store = StoreSettings::current();
    // The expected addresses are copied into the cases, so they keep their values when the store
    // settings are edited further down. The rate button has one target per platform; the privacy
    // button is tried on one.
    const std::vector<Case> cases = {
        {eng::PlatformKind::Desktop, "ButtonRate", store.makerWebSite},
        {eng::PlatformKind::Android, "ButtonRate",
         store.storeAppPagePrefix + eng::AppServices::kDefaultPackageIdentifier},
        {eng::PlatformKind::IPhone, "ButtonRate", store.appStoreAppLink},
        {eng::PlatformKind::Android, "ButtonPrivacy", store.privacyPage},
    };
    loadHud();
    openSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Clearing the records before each tap lets the check ask for exactly one address, so a
        // button that opened its page twice would fail.
        services().clearRecords();
        // The platform changes while the dialog stays open, so the button has to look it up at the
        // tap and not when the dialog is built.
        services().setPlatformKind(c.platform);
        tap(std::string("DialogSetting/Frame/Panel/") + c.button);
        EXPECT_EQ(services().openedUrls(), std::vector<std::string>{c.expected});
        EXPECT_NE(settings(), nullptr) << "a link closed the dialog";
    }

    // An empty address opens nothing, and neither does one the opener refuses.
    services().clearRecords();
    services().setPlatformKind(eng::PlatformKind::Desktop);
    // Edits the current store settings in place under the open dialog: the rate button now has no
    // address, and the privacy button gets one that names a local file.
    StoreSettings::current().makerWebSite.clear();
    StoreSettings::current().privacyPage = "file:///etc/passwd";
    tap("DialogSetting/Frame/Panel/ButtonRate");
    tap("DialogSetting/Frame/Panel/ButtonPrivacy");
    EXPECT_TRUE(services().openedUrls().empty());
}

TEST_F(SettingsDialogsTest, MoreGamesOpensTheAppListAboveTheSettings)
{
    ShellDialogs::registerTemplates();
    loadHud();
    openSettings();
    tap("DialogSetting/Frame/Panel/ButtonMoreApps");
    ASSERT_NE(find(DialogApps2::kName), nullptr);
    // Later siblings stand above earlier ones, so the list needs the greater index to cover the
    // settings.
    EXPECT_GT(find(DialogApps2::kName)->transform().siblingIndex(), settings()->transform().siblingIndex());
    tap("DialogApps2/Frame/Panel/ButtonClose");
    EXPECT_EQ(find(DialogApps2::kName), nullptr);
    EXPECT_NE(settings(), nullptr);
    // The flag still belongs to the settings below, so closing the list must not clear it.
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
}

TEST_F(SettingsDialogsTest, ThePauseDialogMutesTheMusicAndHoldsTheBackKeyUntilItCloses)
{
    loadHud();
    // Opened straight through the host, without a lost focus or a key, so this test depends on the
    // dialog alone.
    ASSERT_NE(DialogHost::open(DialogPause::kName, DialogPause::kTemplatePath), nullptr);
    host.frame();
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    EXPECT_TRUE(mixer().playlistsMuted());
    // The back key resumes from it, and the same press asks nothing more.
    pressBack();
    EXPECT_EQ(find(DialogConfirm::kName), nullptr) << "the back key asked to exit over the pause dialog";
    EXPECT_FALSE(SettingLoad::isModalShowing());
    EXPECT_FALSE(mixer().playlistsMuted());
    // Longer than the closing fade, so the old panel is gone before another is opened under the
    // same name.
    host.advance(0.5);
    ASSERT_EQ(pauseDialog(), nullptr);
    ASSERT_NE(DialogHost::open(DialogPause::kName, DialogPause::kTemplatePath), nullptr);
    host.frame();

    // Settings open over it; it stays.
    tap("DialogPause/Frame/Panel/ButtonSetting");
    EXPECT_NE(settings(), nullptr);
    EXPECT_NE(pauseDialog(), nullptr);
    tap("DialogSetting/Frame/Panel/ButtonClose");

    // The event closes it as resume does: the flag clears and the music plays at once, the
    // panel fades over 0.3 s of real time and is gone; a second close changes nothing.
    SettingLoad::isShowingDialogConfirm = true;
    // The flag was set by hand just above, so finding it down right after the event shows that the
    // close itself cleared it, before the fade has run.
    EventManager::TriggerEvent(EventNames::DialogPause_Destroy, nullptr, {}, 0);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    EXPECT_FALSE(mixer().playlistsMuted());
    // Stands for a dialog that took the flag while the panel was fading. The resume button is
    // still there to tap, but the close has already happened.
    SettingLoad::isShowingDialogConfirm = true;
    tap("DialogPause/Frame/Panel/ButtonResume");
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm) << "a second close cleared another dialog's flag";
    SettingLoad::isShowingDialogConfirm = false;
    // The fade is bracketed: after 0.2 s the panel must still exist, and after 0.4 s it must be
    // gone.
    host.advance(0.2);
    EXPECT_NE(pauseDialog(), nullptr);
    host.advance(0.2);
    EXPECT_EQ(pauseDialog(), nullptr);
    // The counterpart of the first press: with nothing modal showing, the same key does ask to
    // exit. This proves that the question was held back earlier and not simply missing from the
    // scene.
    pressBack();
    EXPECT_NE(find(DialogConfirm::kName), nullptr);
}

// The pause dialog clears the modal flag at its close only when the flag is its own: not while
// a dialog opened over it (the settings) holds it, nor when another dialog held it first.
TEST_F(SettingsDialogsTest, ThePauseDialogClearsTheModalFlagOnlyWhenItHoldsIt)
{
    loadHud();
    ASSERT_NE(DialogHost::open(DialogPause::kName, DialogPause::kTemplatePath), nullptr);
    host.frame();
    tap("DialogPause/Frame/Panel/ButtonSetting");
    ASSERT_NE(settings(), nullptr);
    // Closes the pause dialog from underneath while the settings lie over it. The music comes
    // back, but the flag now serves the settings.
    EventManager::TriggerEvent(EventNames::DialogPause_Destroy, nullptr, {}, 0);
    host.advance(0.5);
    EXPECT_EQ(pauseDialog(), nullptr);
    EXPECT_FALSE(mixer().playlistsMuted());
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm) << "the settings still show";
    // The kept flag has a visible effect: the back key still asks nothing while the settings show.
    pressBack();
    EXPECT_EQ(find(DialogConfirm::kName), nullptr);
    tap("DialogSetting/Frame/Panel/ButtonClose");
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);

    // Opened while the exit question held the flag: its resume leaves the question's flag.
    ASSERT_NE(DialogConfirm::show("T", std::nullopt, false, [] {}, [] {}), nullptr);
    host.frame();
    // Makes sure the question holds the flag before the pause dialog opens; otherwise the last
    // check could not tell whose flag remained.
    ASSERT_TRUE(SettingLoad::isShowingDialogConfirm);
    ASSERT_NE(DialogHost::open(DialogPause::kName, DialogPause::kTemplatePath), nullptr);
    host.frame();
    tap("DialogPause/Frame/Panel/ButtonResume");
    host.advance(0.5);
    EXPECT_EQ(pauseDialog(), nullptr);
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm) << "the question still shows";
}

TEST_F(SettingsDialogsTest, ExitFromThePauseDialogQuitsWithoutAsking)
{
    loadHud();
    DialogHost::open(DialogPause::kName, DialogPause::kTemplatePath);
    host.frame();
    tap("DialogPause/Frame/Panel/ButtonExit");
    // The services count the request instead of ending the process, so the test can go on to check
    // that the flag is down and no question was asked.
    EXPECT_EQ(services().quitCount(), 1);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    EXPECT_EQ(find(DialogConfirm::kName), nullptr);
}

// The pause dialog opens as a desktop game pauses: the window losing the focus or coming back
// from being minimised, or the pause key; never over a modal dialog, the offline earnings or
// the first-run tutorial, never at the resume a scene load sends, and one at a time.
TEST_F(SettingsDialogsTest, LeavingTheWindowOrThePauseKeyOpensThePauseDialogWhilePlaying)
{
    // The three conditions are put in force before act runs, and opens says whether the pause
    // dialog must then be there.
    struct Case {
        const char* name;
        std::function<void(eng::TestHost&)> act;
        bool modal, offline, tutorial;
        bool opens;
    };
    // Makes an action that holds a key for one frame. The key is captured by value because the
    // action runs long after this call has returned. The release is seen in the frames the caller
    // runs next.
    const auto key = [](eng::KeyCode k) {
        return [k](eng::TestHost& h) {
            eng::Input::injectKey(k, true);
            h.frame();
            eng::Input::injectKey(k, false);
        };
    };
    const auto focusLost = [](eng::TestHost& h) { h.focus(false); };
    const auto awayAndBack = [](eng::TestHost& h) {
        h.pause(true);
        h.pause(false);
    };
    const std::vector<Case> cases = {
        {"nothing: the load's own resume", [](eng::TestHost&) {}, false, false, false, false},
        {"focus lost", focusLost, false, false, false, true},
        {"focus gained", [](eng::TestHost& h) { h.focus(true); }, false, false, false, false},
        {"back from minimised", awayAndBack, false, false, false, true},
        {"P", key(eng::KeyCode::P), false, false, false, true},
        {"Pause", key(eng::KeyCode::Pause), false, false, false, true},
        {"focus lost over a modal dialog", focusLost, true, false, false, false},
        {"P over a modal dialog", key(eng::KeyCode::P), true, false, false, false},
        {"back while the offline earnings show", awayAndBack, false, true, false, false},
        {"focus lost in the tutorial", focusLost, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadHud();
        // Lets the resume sent by the load pass before the conditions are set. The first case
        // relies on this: it does nothing more and expects no dialog.
        host.frames(2);
        SettingLoad::isShowingDialogConfirm = c.modal;
        OfflineManager::dialogOfflineShowing = c.offline;
        Tutorial::isTutorialRunning = c.tutorial;
        c.act(host);
        host.frames(2);
        EXPECT_EQ(pauseDialog() != nullptr, c.opens);
        // Checked only for cases that open the dialog, because in the modal cases the flag is up
        // by the test's own hand.
        if (c.opens) {
            EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
        }
        // These are statics that a new scene does not reset. One left set would keep the dialog
        // from opening in the next case.
        SettingLoad::isShowingDialogConfirm = false;
        OfflineManager::dialogOfflineShowing = false;
        Tutorial::isTutorialRunning = false;
    }

    // Open, a second leave brings no second dialog; the key closes it again.
    loadHud();
    host.frame();
    // Three reasons to open arrive with no frame between them: the lost focus, the pause and the
    // resume. Still only one dialog may result.
    host.focus(false);
    host.pause(true);
    host.pause(false);
    host.frames(2);
    EXPECT_EQ(countNamed(DialogPause::kName), 1);
    key(eng::KeyCode::P)(host);
    host.advance(0.5);
    EXPECT_EQ(pauseDialog(), nullptr);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
}

} // namespace
