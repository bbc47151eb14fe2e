// The mixer's rules on the headless backend: requests, buses, playlists, placement, sound list.
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/headless/AudioMixerHeadless.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace eng;

namespace {

AudioManifest smallList() {
    AudioManifest m;
    m.groups = {{"click", "UI", "click.wav", 1.0f, false},
                {"horn", "3D", "horn.wav", 0.5f, false},
                {"pickup", "UI", "pickup.wav", 1.0f, false}};
    AudioPlaylist tune;
    tune.name = "Main";
    tune.files = {"tune.wav"};
    tune.autoStart = true;
    m.playlists = {tune};
    return m;
}

} // namespace

TEST(AudioMixer, PlaysKnownGroupsAndRecordsEveryRequest) {
    AudioMixerHeadless mixer;
    ASSERT_TRUE(mixer.start(smallList()));
    Log::setStderr(false);
    EXPECT_TRUE(mixer.play("click", 0.5f));
    EXPECT_FALSE(mixer.play("nothing"));
    EXPECT_TRUE(Log::contains("no sound group named nothing"));
    Log::setStderr(true);
    ASSERT_EQ(mixer.requests().size(), 3u); // the auto-started playlist, then the two plays
    EXPECT_EQ(mixer.requests()[0].kind, AudioRequest::Kind::StartPlaylist);
    EXPECT_EQ(mixer.requests()[1].name, "click");
    EXPECT_FLOAT_EQ(mixer.requests()[1].volume, 0.5f);
    EXPECT_EQ(mixer.playRequests("nothing"), 1);
    EXPECT_EQ(mixer.playingCount("click"), 1);
    EXPECT_FLOAT_EQ(mixer.lastGain("click"), 0.5f);

    mixer.finishAll();
    EXPECT_EQ(mixer.playingCount("click"), 0);
}

TEST(AudioMixer, NotReadyDropsSoundsButStillRecordsThem) {
    AudioMixerHeadless mixer;
    mixer.start(smallList());
    mixer.setReadyForTest(false);
    EXPECT_FALSE(mixer.play("click"));
    EXPECT_EQ(mixer.playingCount("click"), 0);
    EXPECT_EQ(mixer.playRequests("click"), 1);
}

TEST(AudioMixer, StopAllStopsEveryInstanceOfThatGroupOnly) {
    AudioMixerHeadless mixer;
    mixer.start(smallList());
    mixer.play("click");
    mixer.play("click");
    mixer.play("pickup");
    EXPECT_EQ(mixer.playingCount("click"), 2);
    mixer.stopAll("click");
    EXPECT_EQ(mixer.playingCount("click"), 0);
    EXPECT_EQ(mixer.playingCount("pickup"), 1);
}

TEST(AudioMixer, MutedBusSilencesPlayingAndNewSounds) {
    AudioMixerHeadless mixer;
    mixer.start(smallList());
    mixer.play("click");
    mixer.muteBus("UI");
    EXPECT_TRUE(mixer.isBusMuted("UI"));
    EXPECT_FLOAT_EQ(mixer.lastGain("click"), 0.0f);
    mixer.play("pickup");
    EXPECT_FLOAT_EQ(mixer.lastGain("pickup"), 0.0f);
    EXPECT_EQ(mixer.playingCount("pickup"), 1) << "a muted sound still runs, silently";
    mixer.playAt("horn", {0, 0, 0});
    EXPECT_FLOAT_EQ(mixer.lastGain("horn"), 0.5f) << "other buses are untouched";
    mixer.unmuteBus("UI");
    EXPECT_FLOAT_EQ(mixer.lastGain("click"), 1.0f);
    EXPECT_FALSE(mixer.isBusMuted("UI"));
}

TEST(AudioMixer, MusicNeedsBothItsBusAndThePlaylistsUnmuted) {
    AudioMixerHeadless mixer;
    mixer.start(smallList());
    EXPECT_EQ(mixer.currentPlaylist(), "Main");
    EXPECT_TRUE(mixer.musicAudible());
    mixer.mutePlaylists();
    EXPECT_FALSE(mixer.musicAudible());
    mixer.muteBus("BG");
    mixer.unmutePlaylists();
    EXPECT_FALSE(mixer.musicAudible()) << "the music bus is still muted";
    mixer.unmuteBus("BG");
    EXPECT_TRUE(mixer.musicAudible());
    mixer.muteBus("UI");
    EXPECT_TRUE(mixer.musicAudible());
}

TEST(AudioMixer, PositionedSoundFollowsItsObjectUntilItIsDestroyed) {
    TestHost host;
    GameObject* ship = nullptr;
    host.load([&](Scene& s) { ship = s.createObject("Ship"); });
    AudioMixerHeadless mixer;
    mixer.start(smallList());
    mixer.hearingDistance = 10.0f;
    mixer.setListenerPosition({0, 0, -10});

    ship->transform().setPosition({5, 0, 0});
    ASSERT_TRUE(mixer.playFollowing("horn", ship));
    EXPECT_EQ(mixer.requests().back().target, "Ship");
    EXPECT_FLOAT_EQ(mixer.lastPan("horn"), 0.5f);
    EXPECT_FLOAT_EQ(mixer.lastGain("horn"), 0.5f * 0.5f) << "half the hearing distance away";

    ship->transform().setPosition({-10, 0, 0});
    mixer.update();
    EXPECT_FLOAT_EQ(mixer.lastPan("horn"), -1.0f);
    EXPECT_FLOAT_EQ(mixer.lastGain("horn"), 0.0f);

    ship->transform().setPosition({-2, 0, 0});
    mixer.update();
    host.scene().destroy(ship);
    host.frame();
    mixer.update();
    EXPECT_FLOAT_EQ(mixer.lastPan("horn"), -0.2f) << "stays where the object was last";
    EXPECT_EQ(mixer.playingCount("horn"), 1);

    mixer.setListenerPosition({-2, 0, -10});
    mixer.playAt("click", {-2, 0, 0});
    EXPECT_FLOAT_EQ(mixer.lastGain("click"), 1.0f);
}

TEST(AudioManifest, UnsafeOrDuplicateEntriesAreSkipped) {
    auto dir = std::filesystem::temp_directory_path() / ("audio-manifest-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "sounds.json") << R"({
      "groups": [
        {"name": "a", "bus": "UI", "file": "a.wav", "volume": 3},
        {"name": "a", "bus": "UI", "file": "other.wav"},
        {"name": "b", "bus": "UI", "file": "../../etc/passwd"},
        {"name": "c", "file": "c.wav"},
        {"name": "d", "bus": "3D", "file": "d.wav", "loop": true}
      ],
      "playlists": [{"name": "Main", "files": ["t.wav", "/abs.wav"]}, {"name": "Empty", "files": []}]
    })";
    Log::setStderr(false);
    AudioManifest m;
    std::string error;
    ASSERT_TRUE(AudioManifest::load((dir / "sounds.json").string(), m, error)) << error;
    Log::setStderr(true);
    ASSERT_EQ(m.groups.size(), 2u);
    EXPECT_EQ(m.groups[0].file, "a.wav");
    EXPECT_FLOAT_EQ(m.groups[0].volume, 1.0f);
    EXPECT_TRUE(m.groups[1].loop);
    ASSERT_EQ(m.playlists.size(), 1u);
    EXPECT_EQ(m.playlists[0].bus, "BG");
    EXPECT_EQ(m.playlists[0].files, std::vector<std::string>{"t.wav"});
    EXPECT_EQ(m.folder, dir.string());

    std::ofstream(dir / "sounds.json") << "{ broken";
    EXPECT_FALSE(AudioManifest::load((dir / "sounds.json").string(), m, error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(dir);
}
