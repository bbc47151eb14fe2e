// Every sound the game names plays through SDL2_mixer on SDL's dummy audio driver, and the
// headless mixer times each as long as SDL2_mixer plays it.
#include "platform/headless/AudioMixerHeadless.h"
#include "platform/sdl/AudioMixerSdl.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace eng;

TEST(AudioMixerSdl, EveryNamedSoundLoadsAndPlays) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL reads SDL_AUDIODRIVER when audio is initialised, so the variable is set before the mixer
    // exists; the dummy driver needs no sound hardware.
    AudioMixerSdl mixer;
    ASSERT_TRUE(mixer.load(std::string(HALLSTEAD_DATA_DIR) + "/sounds/sounds.json"));
    ASSERT_TRUE(mixer.isReady());

    // The sounds the game's components ask for by name.
    const char* named[] = {"game-pickup", "buildingdone2", "Click_Mechanical_00", "hammer-on-wood",
                           "upgrade",     "boost",         "pop-up-sound",        "Spinning Wheel",
                           "shiphorn",    "ok",            "hello"};
    for (const char* name : named) EXPECT_NE(mixer.manifest().findGroup(name), nullptr) << name;

    for (const auto& group : mixer.manifest().groups) {
        EXPECT_TRUE(mixer.hasSound(group.name)) << group.name;
        EXPECT_TRUE(mixer.play(group.name)) << group.name;
        // The earlier groups may still be playing here, so the count has to be kept per group.
        EXPECT_EQ(mixer.playingCount(group.name), 1) << group.name;
    }
    EXPECT_TRUE(mixer.playAt("shiphorn", {3, 0, 0}, 0.7f));
    // The shiphorn was started twice, by the loop and by playAt, so its stopAll has to clear more
    // than one instance.
    for (const auto& group : mixer.manifest().groups) {
        mixer.stopAll(group.name);
        EXPECT_EQ(mixer.playingCount(group.name), 0) << group.name;
    }

    EXPECT_EQ(mixer.currentPlaylist(), "Main");
    // Asks SDL_mixer itself, so a playlist that is merely noted as current does not pass.
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    mixer.mutePlaylists();
    // A volume of -1 queries the music volume without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    mixer.unmutePlaylists();
    EXPECT_GT(Mix_VolumeMusic(-1), 0);
    mixer.muteBus("UI");
    mixer.play("Click_Mechanical_00");
    mixer.update();
}

// Headless, a sound plays as long as the window's mixer plays its decoded clip.
TEST(AudioMixerSdl, HeadlessClipLengthsAreThoseTheMixerDecodes) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioMixerSdl mixer;
    ASSERT_TRUE(mixer.load(std::string(HALLSTEAD_DATA_DIR) + "/sounds/sounds.json"));
    AudioMixerHeadless headless;
    ASSERT_TRUE(headless.load(std::string(HALLSTEAD_DATA_DIR) + "/sounds/sounds.json"));
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The return value counts how often the device has been opened, so 1 also shows that the
    // headless mixer opened none.
    ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
    // At 44100 Hz, stereo and 16 bits this is 44100 * 2 * 2 = 176400.
    const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    for (const auto& group : mixer.manifest().groups) {
        // Mix_LoadWAV converts the clip to the opened device's format, so alen counts bytes of
        // that format and not of the file.
        Mix_Chunk* chunk = Mix_LoadWAV((mixer.manifest().folder + "/" + group.file).c_str());
        ASSERT_NE(chunk, nullptr) << group.name;
        EXPECT_NEAR(headless.clipSeconds(group.name), chunk->alen / bytesPerSecond, 0.005) << group.name;
        Mix_FreeChunk(chunk);
    }
}
