// Seeded scripted runs of the program whose report and save file must match, byte for byte,
// the ones checked in under tests/app/data/golden: engine work that only makes frames cheaper
// must not change what the game does. Two runs: a fresh start played by taps, and the whole
// town at its highest levels with stocks for every cycle.
//
// After a change that is meant to alter the game's course (new sites, new rules), write the
// expected files again with HALLSTEAD_WRITE_GOLDEN=1 build/app_tests --gtest_filter='GoldenRun*'
// and review the difference before committing it.
#include "CityScene.h"
#include "ReturningPlayer.h"
#include "buildings/BuildingsTestScene.h"

#include "economy/BuildingBean.h"
#include "economy/PlayerManager.h"

#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Presentation.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

INSTANTIATE_TEST_SUITE_P(Runs, GoldenRunTest,
                         ::testing::Values(GoldenCase{"fresh", "fresh.txt", 55.0, 11, false},
                                           GoldenCase{"town", "town.txt", 120.0, 23, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
