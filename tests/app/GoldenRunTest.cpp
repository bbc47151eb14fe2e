// Seeded scripted runs of the program whose report and save file must match, byte for byte,
// the ones checked in under tests/app/data/golden: engine work that only makes frames cheaper
// must not change what the game does. Two runs: a fresh start played by taps, and the whole
// town at its highest levels with stocks for every cycle. The town's run is also followed frame by
// frame with sounds that end and with sounds that never do, to show the sounds are all they change.
//
// After a change that is meant to alter the game's course (new sites, new rules), write the
// expected files again with HALLSTEAD_WRITE_GOLDEN=1 build/app_tests --gtest_filter='GoldenRun*'
// and review the difference before committing it.
#include "CityScene.h"
#include "Game.h"
#include "Options.h"
#include "ReturningPlayer.h"
#include "buildings/BuildingsTestScene.h"

#include "economy/BuildingBean.h"
#include "economy/PlayerManager.h"

#include "platform/AudioMixer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Presentation.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/headless/AudioMixerHeadless.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kGolden = fs::path(__FILE__).parent_path() / "data" / "golden";

std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int runProgram(const std::string& args)
{
    const std::string cmd = std::string(HALLSTEAD_EXE) + " " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Saves every site at the last level of its price table and stocks for every cycle, the way
// the City benchmark starts.
void prepareTownAtTop(const fs::path& dataDir)
{
    eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
    buildingstest::resetStatics();
    registerGameContent();
    {
        eng::TestHost host(dataDir.string(), 5);
        eng::Presentation::install(host.engine(), {});
        apptest::markTutorialSeen();
        ASSERT_TRUE(host.load("City"));
        host.frames(2);
        for (BuildingBean* bean : host.scene().findObjectsOfType<BuildingBean>(true))
            eng::SaveFile::save<int>(bean->idBuilding, static_cast<int>(bean->listUpgrade.size()));
        for (int* stock : {&PlayerManager::coin, &PlayerManager::food, &PlayerManager::wood, &PlayerManager::woodboard,
                           &PlayerManager::stone, &PlayerManager::gold, &PlayerManager::bolt, &PlayerManager::oil})
            *stock = 1000000000;
        host.quit();
        host.shutdown();
    }
    buildingstest::resetStatics();
}

// Both runs are of a player past the first-run tutorial.
void prepareReturningPlayer(const fs::path& dataDir)
{
    eng::TestHost host(dataDir.string(), 5);
    apptest::markTutorialSeen();
    eng::Prefs::save();
    host.shutdown();
}

struct GoldenCase {
    const char* name;
    const char* script;
    double seconds;
    int seed;
    bool townAtTop;
};

class GoldenRunTest : public ::testing::TestWithParam<GoldenCase> {
protected:
    void SetUp() override
    {
        eng::Log::setStderr(false);
        dir = fs::temp_directory_path() /
              ("hallstead-golden-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + GetParam().name);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_P(GoldenRunTest, ReportAndSaveFileMatchTheCheckedInOnes)
{
    const GoldenCase& c = GetParam();
    const fs::path data = dir / "data";
    if (c.townAtTop)
        prepareTownAtTop(data);
    else
        prepareReturningPlayer(data);
    const fs::path report = dir / "report.json";
    const std::string args = "--headless --seconds " + std::to_string(c.seconds) + " --seed " + std::to_string(c.seed) +
                             " --data-dir " + data.string() + " --script " + (kGolden / c.script).string() +
                             " --report " + report.string();
    ASSERT_EQ(runProgram(args), 0);
    const std::string gotReport = readAll(report);
    const std::string gotSave = readAll(data / "SaveFile.es3");
    ASSERT_FALSE(gotReport.empty());
    ASSERT_FALSE(gotSave.empty());
    const fs::path wantReport = kGolden / (std::string(c.name) + ".report.json");
    const fs::path wantSave = kGolden / (std::string(c.name) + ".SaveFile.es3");
    if (std::getenv("HALLSTEAD_WRITE_GOLDEN")) {
        std::ofstream(wantReport, std::ios::binary) << gotReport;
        std::ofstream(wantSave, std::ios::binary) << gotSave;
    }
    EXPECT_EQ(gotReport, readAll(wantReport)) << "report of " << c.name;
    EXPECT_EQ(gotSave, readAll(wantSave)) << "save file of " << c.name;
}

// The game's state after a frame: stocks, counts of what lives, and where every object is,
// how it is scaled and whether it shows, folded into one number.
std::uint64_t stateDigest(eng::Engine& engine)
{
    std::uint64_t h = 1469598103934665603ULL;
    const auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ULL;
    };
    const auto mixFloat = [&mix](float f) { mix(std::bit_cast<std::uint32_t>(f)); };
    using PM = PlayerManager;
    for (int v : {PM::coin, PM::wood, PM::food, PM::iron, PM::woodboard, PM::happy, PM::stone, PM::gold, PM::ruby,
                  PM::diamond, PM::oil, PM::bolt, PM::car, PM::ship, PM::worker, PM::workerAll, PM::peopleuse,
                  PM::people, PM::electricUse, PM::electric, PM::hallLevel})
        mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
    eng::Scene& scene = *engine.scene();
    mix(scene.objectCount());
    mix(scene.componentCount());
    mix(scene.routineCount());
    mix(eng::Presentation::current()->tweens().activeCount());
    std::vector<const eng::Transform*> stack;
    for (const eng::GameObject* root : scene.roots()) stack.push_back(&root->transform());
    while (!stack.empty()) {
        const eng::Transform* t = stack.back();
        stack.pop_back();
        const eng::Vec3 p = t->localPosition();
        const eng::Vec3 k = t->localScale();
        for (float f : {p.x, p.y, p.z, k.x, k.y, t->localRotationZ()}) mixFloat(f);
        mix(t->gameObject()->activeSelf());
        for (const eng::Transform* c : t->children()) stack.push_back(c);
    }
    return h;
}

// The report without its count of the sounds playing.
std::string withoutSounds(const std::string& report)
{
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(report);
    doc["live"].erase("sounds");
    return doc.dump(2);
}

// Sounds now end when their clip does, and once did not: the town's run, with sounds that end and
// with sounds that never do, goes the same frame by frame in all but the sounds playing, and ends
// in the checked-in report and save file; what ends is all that differs.
TEST(GoldenRunSounds, SoundsThatEndChangeNothingButTheSoundsPlaying)
{
    eng::Log::setStderr(false);
    const fs::path dir = fs::temp_directory_path() / ("hallstead-golden-sounds-" + std::to_string(::getpid()));
    struct Run {
        std::vector<std::uint64_t> states;
        std::vector<int> sounds;
        std::string report;
        std::string save;
    };
    Run runs[2];
    for (int i = 0; i < 2; ++i) {
        const bool soundsEnd = i == 0;
        const fs::path data = dir / (soundsEnd ? "ending" : "endless") / "data";
        fs::remove_all(data.parent_path());
        fs::create_directories(data);
        prepareTownAtTop(data);
        auto owned = std::make_unique<eng::AudioMixerHeadless>();
        eng::AudioMixerHeadless* mixer = owned.get();
        mixer->setSoundsEndForTest(soundsEnd);
        eng::AudioMixer::install(std::move(owned));
        const fs::path report = data.parent_path() / "report.json";
        std::string error;
        const std::optional<Options> options = parseOptions(
            {"--headless", "--seconds", "120", "--seed", "23", "--data-dir", data.string(), "--script",
             (kGolden / "town.txt").string(), "--report", report.string()},
            error);
        ASSERT_TRUE(options) << error;
        Run& run = runs[i];
        ASSERT_EQ(runGame(*options, [&](eng::Engine& engine) {
                      run.states.push_back(stateDigest(engine));
                      run.sounds.push_back(mixer->soundsPlaying());
                  }),
                  0);
        run.report = readAll(report);
        run.save = readAll(data / "SaveFile.es3");
        eng::AudioMixer::install(nullptr);
        buildingstest::resetStatics();
    }
    fs::remove_all(dir);
    const Run& ending = runs[0];
    const Run& endless = runs[1];
    ASSERT_EQ(ending.states.size(), 7200u);
    ASSERT_EQ(endless.states.size(), ending.states.size());
    for (std::size_t f = 0; f < ending.states.size(); ++f)
        ASSERT_EQ(ending.states[f], endless.states[f]) << "the game differs from frame " << f + 1 << " on";
    EXPECT_EQ(ending.save, endless.save);
    EXPECT_EQ(withoutSounds(ending.report), withoutSounds(endless.report));
    EXPECT_EQ(ending.report, readAll(kGolden / "town.report.json")) << "run in the test as the program runs it";
    EXPECT_EQ(ending.save, readAll(kGolden / "town.SaveFile.es3"));

    // Both played the same sounds; only the endless ones pile up.
    EXPECT_EQ(ending.sounds.front(), endless.sounds.front());
    EXPECT_LE(*std::max_element(ending.sounds.begin(), ending.sounds.end()), 12);
    EXPECT_GT(endless.sounds.back(), 2 * ending.sounds.back() + 5);
}

INSTANTIATE_TEST_SUITE_P(Runs, GoldenRunTest,
                         ::testing::Values(GoldenCase{"fresh", "fresh.txt", 55.0, 11, false},
                                           GoldenCase{"town", "town.txt", 120.0, 23, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
