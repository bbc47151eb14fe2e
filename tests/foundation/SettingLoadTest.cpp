// The four settings: stored values, absent keys, the buses they switch, and the setters.
#include "foundation/AudioMasterManager.h"
#include "foundation/AudioRandomPlay.h"
#include "foundation/SettingLoad.h"

#include "platform/AudioMixer.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/headless/AudioMixerHeadless.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Loads a scene holding the settings component and compares the static settings with the requests
// a headless mixer has recorded. Settings and mixer are shared by the whole process, so both are
// put back before and after each test.
class SettingLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<eng::AudioMixerHeadless>();
        // Ownership passes to install() on the next line. The pointer serves until TearDown
        // installs another mixer.
        mixer = owned.get();
        eng::AudioMixer::install(std::move(owned));
        reset(true);
    }
    void TearDown() override
    {
        reset(true);
        eng::AudioMixer::install(std::make_unique<eng::AudioMixerHeadless>());
    }
    // Writes the static fields directly and not through the setters, so the stored preferences
    // stay as they are.
    static void reset(bool on)
    {
        SettingLoad::setting_MusicBG = on;
        SettingLoad::setting_SoundEffect = on;
        SettingLoad::setting_Weather = on;
        SettingLoad::setting_FocusCameraBuildDone = on;
    }
    // An empty value deletes the key, which is a different case from a stored 0.
    static void store(const char* key, std::optional<int> value)
    {
        if (value) eng::Prefs::setInt(key, *value);
        else eng::Prefs::deleteKey(key);
    }
    void loadScene()
    {
        host.load([](eng::Scene& scene) { scene.createObject("Settings")->addComponent<SettingLoad>(); });
    }

    eng::TestHost host;
    eng::AudioMixerHeadless* mixer = nullptr;
};

// One row gives the stored values, the state before loading and what must follow. The earlier
// state matters because some stored values leave a setting as it was.
struct LoadCase {
    const char* name;
    std::optional<int> music, sound, weather, focus; // stored values; none = absent
    bool before;                                      // settings before the load
    bool musicOn, soundOn, weatherOn, focusOn;        // settings after
    std::optional<bool> bgMuted;                      // none = bus "BG" untouched
    bool effectsMuted;
};

TEST_F(SettingLoadTest, LoadTable)
{
    // 0 turns a setting off and 1 turns it on. With 2 or -1, music, weather and focus keep their
    // earlier state and the "BG" bus gets no request, but sound effects go off. So 2 stored
    // everywhere with all settings on before gives music on, sound off, weather on, focus on.
    const LoadCase cases[] = {
        {"fresh install", {}, {}, {}, {}, true, true, true, true, true, false, false},
        {"all off", 0, 0, 0, 0, true, false, false, false, false, true, true},
        {"all on after off", 1, 1, 1, 1, false, true, true, true, true, false, false},
        {"stored 2 on a cold start", 2, 2, 2, 2, true, true, false, true, true, std::nullopt, true},
        {"stored 2 after off", 2, 2, 2, 2, false, false, false, false, false, std::nullopt, true},
        {"negative", -1, -1, -1, -1, true, true, false, true, true, std::nullopt, true},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset(c.before);
        // The mixer is shared by all rows, so mutes from the last row are lifted first. These
        // calls are recorded too, hence the clearing after them; otherwise they would count as
        // requests for "BG".
        mixer->unmuteBus("BG");
        mixer->unmuteBus("3D");
        mixer->unmuteBus("UI");
        mixer->clearRequests();
        store("MusicBG", c.music);
        store("SoundEffect", c.sound);
        store("Weather", c.weather);
        store("FocusCameraBuildDone", c.focus);
        loadScene();

        EXPECT_EQ(SettingLoad::setting_MusicBG, c.musicOn);
        EXPECT_EQ(SettingLoad::setting_SoundEffect, c.soundOn);
        EXPECT_EQ(SettingLoad::setting_Weather, c.weatherOn);
        EXPECT_EQ(SettingLoad::setting_FocusCameraBuildDone, c.focusOn);
        EXPECT_EQ(mixer->isBusMuted("3D"), c.effectsMuted);
        EXPECT_EQ(mixer->isBusMuted("UI"), c.effectsMuted);
        int bgRequests = 0;
        // Counts requests of any kind for this bus, mute or unmute.
        for (const eng::AudioRequest& r : mixer->requests())
            if (r.name == "BG") ++bgRequests;
        if (c.bgMuted) {
            EXPECT_EQ(bgRequests, 1);
            EXPECT_EQ(mixer->isBusMuted("BG"), *c.bgMuted);
        } else {
            // The muted state alone could not show this, as the bus was already unmuted at the
            // start of the row.
            EXPECT_EQ(bgRequests, 0);
        }
    }
}

TEST_F(SettingLoadTest, EffectsBusesSwitchInOrder)
{
    store("SoundEffect", 0);
    loadScene();
    std::string order;
    // Keeps only mute requests and joins their names in the order recorded, so a swapped or extra
    // mute changes the text.
    for (const eng::AudioRequest& r : mixer->requests())
        if (r.kind == eng::AudioRequest::Kind::MuteBus) order += r.name + ";";
    EXPECT_EQ(order, "3D;UI;");
}

TEST_F(SettingLoadTest, SettersWriteAtOnceAndLeaveTheBuses)
{
    loadScene();
    // Loading sends bus requests of its own. They are dropped here so that the check for an empty
    // record concerns the setters alone.
    mixer->clearRequests();
    SettingLoad::setMusicBGSetting(false);
    SettingLoad::setSoundSetting(false);
    SettingLoad::setWeatherSetting(false);
    SettingLoad::setFocusCameraBuildDone(false);
    // The fallback -7 is returned for a missing key, so a 0 proves that the setter really stored
    // it.
    EXPECT_EQ(eng::Prefs::getInt("MusicBG", -7), 0);
    EXPECT_EQ(eng::Prefs::getInt("SoundEffect", -7), 0);
    EXPECT_EQ(eng::Prefs::getInt("Weather", -7), 0);
    EXPECT_EQ(eng::Prefs::getInt("FocusCameraBuildDone", -7), 0);
    EXPECT_FALSE(SettingLoad::setting_MusicBG || SettingLoad::setting_SoundEffect || SettingLoad::setting_Weather ||
                 SettingLoad::setting_FocusCameraBuildDone);
    // The setters change the field and the preference but not the sound. The buses follow at the
    // next load, as the end of this test shows.
    EXPECT_TRUE(mixer->requests().empty());

    SettingLoad::setWeatherSetting(true);
    EXPECT_EQ(eng::Prefs::getInt("Weather", -7), 1);
    EXPECT_TRUE(SettingLoad::setting_Weather);

    // Across a restart the preferences are the truth.
    host.shutdown();
    host.restart();
    // Turns all fields on again, so music being off after the load can only come from the stored
    // 0.
    reset(true);
    loadScene();
    EXPECT_FALSE(SettingLoad::setting_MusicBG);
    EXPECT_TRUE(SettingLoad::setting_Weather);
    EXPECT_TRUE(mixer->isBusMuted("BG"));
}

TEST_F(SettingLoadTest, ShotAndStopWaitForTheMixer)
{
    // With the mixer not ready, both calls must leave no request behind.
    mixer->setReadyForTest(false);
    AudioMasterManager::Shot("game-pickup");
    AudioMasterManager::Stop("game-pickup");
    EXPECT_TRUE(mixer->requests().empty());

    mixer->setReadyForTest(true);
    AudioMasterManager::Shot("game-pickup");
    AudioMasterManager::Stop("game-pickup");
    // Exactly 2: had the calls made before the mixer was ready been queued, there would be 4.
    ASSERT_EQ(mixer->requests().size(), 2u);
    EXPECT_EQ(mixer->requests()[0].kind, eng::AudioRequest::Kind::Play);
    EXPECT_EQ(mixer->requests()[0].name, "game-pickup");
    EXPECT_FLOAT_EQ(mixer->requests()[0].volume, 1.0f);
    EXPECT_EQ(mixer->requests()[1].kind, eng::AudioRequest::Kind::StopAll);

    AudioMasterManager::Mute(true);
    EXPECT_TRUE(mixer->playlistsMuted());
    AudioMasterManager::Mute(false);
    EXPECT_FALSE(mixer->playlistsMuted());
}

TEST_F(SettingLoadTest, RandomAmbientSoundDrawsEveryStep)
{
    AudioRandomPlay* player = nullptr;
    host.load([&](eng::Scene& scene) {
        player = scene.createObject("Bird")->addComponent<AudioRandomPlay>();
        player->audioName = "hello";
        player->random = 1;
    });
    // Removes what loading recorded. The draw at 0 s is still among the five counted, so it comes
    // with the first frames stepped below.
    mixer->clearRequests();
    // Ends just after the draw at 20 s and well before the one at 25 s, so small rounding in the
    // frame times cannot change the count.
    host.advance(20.5);
    int plays = 0;
    for (const eng::AudioRequest& r : mixer->requests()) {
        // Loading and other sounds may record other kinds. This kind also names the object the
        // sound follows, checked below.
        if (r.kind != eng::AudioRequest::Kind::PlayFollowing) continue;
        ++plays;
        EXPECT_EQ(r.name, "hello");
        EXPECT_EQ(r.target, "Bird");
    }
    // Draws at 0, 5, 10, 15 and 20 s; with one chance in one each plays.
    EXPECT_EQ(plays, 5);
    // Holds the moment of the next draw: the last one at 20 s plus the step of 5.
    EXPECT_EQ(player->time, 25);
}

} // namespace
