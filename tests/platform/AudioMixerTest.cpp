// The mixer's rules on the headless backend: requests, buses, playlists, placement, sound list,
// and sounds that end with their clip, so hours of play keep only what plays.
#include "platform/AppServicesModule.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/headless/AudioMixerHeadless.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace eng;

namespace {

// A silent RIFF/WAVE clip of that many seconds (8 kHz, mono, 8-bit: 8000 bytes a second).
void writeWav(const std::filesystem::path& path, double seconds) {
    // One byte a sample, so 0.5 s gives 4000 bytes; a fraction of a byte is cut off.
    const auto data = static_cast<std::uint32_t>(seconds * 8000.0);
    // Lowest byte first, as RIFF requires: 8000 is 0x1F40 and goes out in four bytes as 40 1F 00
    // 00.
    auto le = [](std::ofstream& out, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xffu));
    };
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The RIFF size counts what follows this field: 36 for the WAVE tag (4), the format chunk (8 +
    // 16) and the data header (8), then 26 for the LIST chunk (8 + 18), then the samples.
    le(out, 36 + 26 + data, 4);
    out << "WAVE";
    // A chunk the reader must step over, of odd size (padded to even).
    out << "LIST";
    // The stated size leaves out the padding byte: 17 here, 18 written. A reader that steps by 17
    // looks for the next chunk one byte too early.
    le(out, 17, 4);
    out << std::string(18, '\0');
    out << "fmt ";
    le(out, 16, 4);
    le(out, 1, 2);    // PCM
    le(out, 1, 2);    // mono
    le(out, 8000, 4); // samples a second
    le(out, 8000, 4); // bytes a second
    le(out, 1, 2);
    le(out, 8, 2);
    out << "data";
    le(out, data, 4);
    // 8-bit WAVE samples are unsigned, so silence is 0x80 and not zero. The clips written here
    // have even lengths, so no padding byte has to follow.
    out << std::string(data, '\x80');
}

// A folder with the clips of the small list: click 0.5 s, horn 3 s, pickup 1 s, a 2 s loop.
class ClipFolder {
public:
    ClipFolder() {
        std::filesystem::create_directories(dir_);
        writeWav(dir_ / "click.wav", 0.5);
        writeWav(dir_ / "horn.wav", 3.0);
        writeWav(dir_ / "pickup.wav", 1.0);
        writeWav(dir_ / "engine.wav", 2.0);
    }
    ~ClipFolder() { std::filesystem::remove_all(dir_); }
    std::string path() const { return dir_.string(); }

private:
    // The process id keeps test programs running at the same time out of each other's folder,
    // which the destructor deletes whole.
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("audio-mixer-test-" + std::to_string(::getpid()));
};

// The folder is static: the first call writes the clips, later calls share them, and they stay
// until the program exits. Each caller gets its own copy of the manifest and may change it freely.
AudioManifest smallList() {
    static ClipFolder clips;
    AudioManifest m;
    m.folder = clips.path();
    m.groups = {{"click", "UI", "click.wav", 1.0f, false},
                {"horn", "3D", "horn.wav", 0.5f, false},
                {"pickup", "UI", "pickup.wav", 1.0f, false},
                {"engine", "3D", "engine.wav", 1.0f, true}};
    AudioPlaylist tune;
    tune.name = "Main";
    // No tune.wav is written to the folder; the headless mixer is still expected to take Main as
    // its current playlist.
    tune.files = {"tune.wav"};
    tune.autoStart = true;
    m.playlists = {tune};
    return m;
}

} // namespace

TEST(AudioMixer, PlaysKnownGroupsAndRecordsEveryRequest) {
    AudioMixerHeadless mixer;
    ASSERT_TRUE(mixer.start(smallList()));
    // Keeps the expected warning off the console; Log::contains still finds it.
    Log::setStderr(false);
    EXPECT_TRUE(mixer.play("click", 0.5f));
    EXPECT_FALSE(mixer.play("nothing"));
    EXPECT_TRUE(Log::contains("no sound group named nothing"));
    Log::setStderr(true);
    ASSERT_EQ(mixer.requests().size(), 3u); // the auto-started playlist, then the two plays
    EXPECT_EQ(mixer.requests()[0].kind, AudioRequest::Kind::StartPlaylist);
    EXPECT_EQ(mixer.requests()[1].name, "click");
    EXPECT_FLOAT_EQ(mixer.requests()[1].volume, 0.5f);
    // An unknown name counts as a request even though play refused it.
    EXPECT_EQ(mixer.playRequests("nothing"), 1);
    EXPECT_EQ(mixer.playingCount("click"), 1);
    EXPECT_FLOAT_EQ(mixer.lastGain("click"), 0.5f);

    mixer.finishAll();
    EXPECT_EQ(mixer.playingCount("click"), 0);
}

TEST(AudioMixer, NotReadyDropsSoundsButStillRecordsThem) {
    AudioMixerHeadless mixer;
    mixer.start(smallList());
    // Switched off after the start, so the group is known and the refusal can come from readiness
    // alone.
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
    // A second play of a group runs beside the first instead of replacing it.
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
    // The gain comes back on the sound already playing, without a new play: the mute must not
    // overwrite the sound's own volume.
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
    // The bus is muted before the playlists are unmuted, so each mute is seen to silence the music
    // by itself.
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
    // The listener is 10 away in z, yet a sound at x = 5 is expected at half the hearing distance.
    // Depth therefore does not count: with it the distance would be about 11.2, out of hearing.
    mixer.setListenerPosition({0, 0, -10});

    ship->transform().setPosition({5, 0, 0});
    ASSERT_TRUE(mixer.playFollowing("horn", ship));
    EXPECT_EQ(mixer.requests().back().target, "Ship");
    // Pan is the sideways offset over the hearing distance: 5 / 10 = 0.5.
    EXPECT_FLOAT_EQ(mixer.lastPan("horn"), 0.5f);
    // The group's volume 0.5 times the falloff 1 - 5 / 10 gives 0.25.
    EXPECT_FLOAT_EQ(mixer.lastGain("horn"), 0.5f * 0.5f) << "half the hearing distance away";

    ship->transform().setPosition({-10, 0, 0});
    mixer.update();
    EXPECT_FLOAT_EQ(mixer.lastPan("horn"), -1.0f);
    EXPECT_FLOAT_EQ(mixer.lastGain("horn"), 0.0f);

    ship->transform().setPosition({-2, 0, 0});
    // This update takes in the position -2 before the object goes. Without it the last known place
    // would still be -10 and the pan below -1.
    mixer.update();
    host.scene().destroy(ship);
    // A destroy takes effect at the end of a frame, so one has to pass before the mixer can find
    // the object gone.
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
    // The temporary stream closes at the end of this statement, so the whole text is in the file
    // before load reads it.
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
    // The first a and d remain: the second a repeats a name, b's path climbs out of the folder and
    // c names no bus. A bad entry drops out alone and the load still succeeds.
    ASSERT_EQ(m.groups.size(), 2u);
    EXPECT_EQ(m.groups[0].file, "a.wav");
    // The file asks for 3, which is clamped to 1.
    EXPECT_FLOAT_EQ(m.groups[0].volume, 1.0f);
    EXPECT_TRUE(m.groups[1].loop);
    // Empty goes because it has no files; Main loses its absolute path but keeps t.wav, and takes
    // BG as its bus because it names none.
    ASSERT_EQ(m.playlists.size(), 1u);
    EXPECT_EQ(m.playlists[0].bus, "BG");
    EXPECT_EQ(m.playlists[0].files, std::vector<std::string>{"t.wav"});
    EXPECT_EQ(m.folder, dir.string());

    std::ofstream(dir / "sounds.json") << "{ broken";
    EXPECT_FALSE(AudioManifest::load((dir / "sounds.json").string(), m, error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(dir);
}

namespace {

// Plays the small list's sounds the way a town does: a click every 2 s, a horn following its
// object (which keeps moving) every 5 s, a pickup at a place every 7 s, and one loop from the start.
class Noisy : public Component {
public:
    // Has to be set before start runs, as start and update use it unchecked.
    AudioMixer* mixer = nullptr;

protected:
    void start() override { mixer->play("engine"); }
    void update() override {
        const double t = Time::timeSinceLevelLoadAsDouble();
        // x runs from -10 to 10 in 20 s and then jumps back: at t = 25 it is 5 - 10 = -5.
        transform().setPosition({static_cast<float>(std::fmod(t, 20.0)) - 10.0f, 0, 0});
        if (t >= nextClick_) {
            mixer->play("click");
            // Stepping from the planned time and not from t keeps late frames from adding up,
            // which the exact click count of the long test relies on.
            nextClick_ += 2.0;
        }
        if (t >= nextHorn_) {
            mixer->playFollowing("horn", gameObject());
            nextHorn_ += 5.0;
        }
        if (t >= nextPickup_) {
            mixer->playAt("pickup", transform().position());
            nextPickup_ += 7.0;
        }
    }

private:
    double nextClick_ = 0.0;
    double nextHorn_ = 0.0;
    double nextPickup_ = 0.0;
};

// The mixer of the running engine, refreshed each frame by the services module.
class MixerInHost : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<AudioMixerHeadless>();
        // The raw pointer is taken before ownership moves to AudioMixer; the tests may use it
        // until TearDown.
        mixer = owned.get();
        AudioMixer::install(std::move(owned));
        ASSERT_TRUE(mixer->start(smallList()));
        host.engine().addModule(std::make_unique<AppServicesModule>());
    }
    // Takes the shared mixer out again, so a later test does not find this one's.
    void TearDown() override { AudioMixer::install(nullptr); }

    AudioMixerHeadless* mixer = nullptr;
    TestHost host;
};

TEST_F(MixerInHost, SoundsEndAfterTheirClipWhileLoopsPlayUntilStopped) {
    GameObject* ship = nullptr;
    host.load([&](Scene& s) { ship = s.createObject("Ship"); });
    EXPECT_DOUBLE_EQ(mixer->clipSeconds("horn"), 3.0);
    ASSERT_TRUE(mixer->play("click"));
    ASSERT_TRUE(mixer->playFollowing("horn", ship));
    ASSERT_TRUE(mixer->playAt("pickup", {1, 0, 0}));
    ASSERT_TRUE(mixer->play("engine"));
    // The moments lie on both sides of each clip's end: 0.4 and 0.6 around the click's 0.5 s, 0.6
    // and 1.1 around the pickup's 1 s, 2.9 and 3.1 around the horn's 3 s.
    struct Moment {
        double at;
        int click, horn, pickup;
    };
    // Real seconds since the sounds started, and what still plays then.
    for (const Moment& m : {Moment{0.4, 1, 1, 1}, Moment{0.6, 0, 1, 1}, Moment{1.1, 0, 1, 0}, Moment{2.9, 0, 1, 0},
                            Moment{3.1, 0, 0, 0}}) {
        // Advances by the difference, so the moments stay absolute: going from 0.4 to 0.6 advances
        // 0.2 s.
        host.advance(m.at - Time::realtimeSinceStartup());
        EXPECT_EQ(mixer->playingCount("click"), m.click) << m.at;
        EXPECT_EQ(mixer->playingCount("horn"), m.horn) << m.at;
        EXPECT_EQ(mixer->playingCount("pickup"), m.pickup) << m.at;
        EXPECT_EQ(mixer->playingCount("engine"), 1) << m.at;
    }
    EXPECT_EQ(mixer->soundsPlaying(), 1);
    host.advance(3600.0, 0.25);
    EXPECT_EQ(mixer->playingCount("engine"), 1) << "a loop plays on";
    mixer->stopAll("engine");
    EXPECT_EQ(mixer->soundsPlaying(), 0);

    // Only real time counts: a paused game still hears its sounds end.
    Time::setTimeScale(0.0f);
    mixer->play("click");
    host.advance(0.6);
    // The time scale is shared state; left at zero it would pause whatever runs next.
    Time::setTimeScale(1.0f);
    EXPECT_EQ(mixer->playingCount("click"), 0);
}

TEST_F(MixerInHost, AClipThatCannotBeReadIsNotPlayed) {
    host.load([](Scene&) {});
    AudioManifest m = smallList();
    // Two ways to fail: a file that does not exist, and one that exists and begins with RIFF but
    // holds no WAVE data.
    m.groups.push_back({"missing", "UI", "missing.wav", 1.0f, false});
    m.groups.push_back({"notwave", "UI", "sounds.txt", 1.0f, false});
    std::ofstream(m.folder + "/sounds.txt") << "RIFF, but no WAVE in it";
    Log::setStderr(false);
    // Starting again replaces the list from SetUp, and succeeds although two of its clips cannot
    // be read.
    ASSERT_TRUE(mixer->start(m));
    Log::setStderr(true);
    EXPECT_TRUE(Log::contains("sound missing not loaded"));
    for (const char* group : {"missing", "notwave"}) {
        EXPECT_FALSE(mixer->hasSound(group)) << group;
        EXPECT_FALSE(mixer->play(group)) << group;
        EXPECT_EQ(mixer->playRequests(group), 1) << group << ": still recorded";
    }
    EXPECT_EQ(mixer->soundsPlaying(), 0);
    EXPECT_TRUE(mixer->hasSound("click"));
}

TEST_F(MixerInHost, HoursOfSoundsKeepTheMixerAsSmallAsWhatPlays) {
    host.load([&](Scene& s) { s.createObject("Noisy")->addComponent<Noisy>()->mixer = mixer; });
    // At most one of each plays at a time: a click 0.5 s of every 2, a horn 3 of every 5, a
    // pickup 1 of every 7, and the loop.
    constexpr int kMostPlaying = 4;
    int firstHourWork = 0;
    for (int hour = 1; hour <= 10; ++hour) {
        int most = 0, mostWork = 0;
        // Four frames of 0.25 s a second make 14400 frames an hour.
        for (int i = 0; i < 3600 * 4; ++i) {
            host.frame(0.25);
            most = std::max(most, mixer->soundsPlaying());
            mostWork = std::max(mostWork, mixer->lastUpdateWork());
        }
        EXPECT_LE(most, kMostPlaying) << "hour " << hour;
        // Each playing sound is looked at, placed, timed and its placement kept: a few calls.
        EXPECT_LE(mostWork, 4 * kMostPlaying) << "hour " << hour;
        if (hour == 1) firstHourWork = mostWork;
        // Finished sounds left in a list would make the work grow from hour to hour, so each hour
        // must match the first exactly.
        EXPECT_EQ(mostWork, firstHourWork) << "hour " << hour;
        // About 3000 requests come in each hour, so the list would pass this limit in the third
        // hour if old entries were not dropped.
        EXPECT_LE(mixer->requests().size(), 8192u) << "hour " << hour;
    }
    // Ten hours are 36000 s, so 18000 clicks plus the one at time zero. That is more than the
    // request list may hold, so the count has to be kept apart from it.
    EXPECT_EQ(mixer->playRequests("click"), 10 * 1800 + 1);
    EXPECT_EQ(mixer->playingCount("engine"), 1);
}

} // namespace
