#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/SaveFile.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

using eng::KeyValueStore;
using eng::SaveFile;

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeAll(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

struct SaveFileTest : ::testing::Test {
    eng::TestHost host;
    std::string mainPath() const { return host.dataDir() + "/SaveFile.es3"; }
    void SetUp() override {
        eng::Log::setStderr(false);
        eng::Log::clearCaptured();
        host.load([](eng::Scene&) {});
    }
    void TearDown() override { KeyValueStore::setCrashAfterStep(0); }
};

TEST_F(SaveFileTest, TypedValuesRoundTripThroughARestart) {
    const eng::DateTime when = eng::DateTime::fromCivil(2026, 3, 4, 5, 6, 7);
    SaveFile::save("coin", 2000);
    SaveFile::save("big", std::int64_t{1} << 40);
    SaveFile::save("ratio", 0.25f);
    SaveFile::save("precise", 0.1);
    SaveFile::save("flag", true);
    SaveFile::save("name", "Town");
    SaveFile::save("BuildingTimeEnd", when);
    SaveFile::save("sheep", 3, "Farming.es3");
    host.frame(); // written at the end of the frame
    host.restart();
    EXPECT_EQ(SaveFile::load("coin", 0), 2000);
    EXPECT_EQ(SaveFile::load("big", std::int64_t{0}), std::int64_t{1} << 40);
    EXPECT_EQ(SaveFile::load("ratio", 0.0f), 0.25f);
    EXPECT_EQ(SaveFile::load("precise", 0.0), 0.1);
    EXPECT_TRUE(SaveFile::load("flag", false));
    EXPECT_EQ(SaveFile::load("name", ""), "Town");
    EXPECT_EQ(SaveFile::load("BuildingTimeEnd", eng::DateTime{}), when);
    EXPECT_EQ(SaveFile::load("sheep", 0, "Farming.es3"), 3);
    EXPECT_EQ(SaveFile::load("sheep", -1), -1); // the second file is separate
    EXPECT_EQ(SaveFile::load<int>("missing", 7), 7);
    EXPECT_TRUE(SaveFile::keyExists("coin"));
    SaveFile::deleteKey("coin");
    EXPECT_FALSE(SaveFile::keyExists("coin"));
    // Numbers convert between numeric types; other mismatches give the default.
    EXPECT_EQ(SaveFile::load("ratio", 5), 0);
    EXPECT_EQ(SaveFile::load("name", 5), 5);
}

TEST_F(SaveFileTest, FileNamesThatAreNotPlainNamesAreRefused) {
    for (const char* bad : {"../escape.es3", "/etc/passwd", "a/b.es3", "..", ".hidden"}) {
        SaveFile::save("k", 1, bad);
        EXPECT_EQ(SaveFile::load("k", 0, bad), 0) << bad;
    }
    host.frame();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(host.dataDir()).parent_path() / "escape.es3"));
}

TEST_F(SaveFileTest, WritesAtPauseAndQuitAndKeepsABackup) {
    SaveFile::save("coin", 1);
    host.pause(true);
    EXPECT_NE(readAll(mainPath()).find("coin"), std::string::npos);
    SaveFile::save("coin", 2);
    host.quit();
    // The previous good file is the backup.
    KeyValueStore backup(mainPath() + ".bak");
    ASSERT_EQ(backup.load(), KeyValueStore::LoadSource::Main);
    EXPECT_EQ(backup.getInt("coin", 0), 1);
}

struct DamageCase {
    const char* name;
    bool writeMain;
    std::string main; // contents of the main file when written
    bool backupGood;  // a good backup is present
    int expectCoin;   // what loads
    bool expectLogLine;
};

TEST_F(SaveFileTest, DamagedFilesLoadWhatCanBeTrusted) {
    // Make a good file (coin 5) and a good backup of it (coin 4).
    SaveFile::save("coin", 4);
    host.frame();
    SaveFile::save("coin", 5);
    host.frame();
    const std::string good = readAll(mainPath());
    const std::string goodBackup = readAll(mainPath() + ".bak");
    ASSERT_FALSE(good.empty());
    ASSERT_FALSE(goodBackup.empty());
    std::string garbled = good;
    garbled.replace(garbled.find("\"v\": 5"), 6, "\"v\": 9"); // valid JSON, wrong checksum

    const DamageCase cases[] = {
        {"good", true, good, true, 5, false},
        {"missing, backup", false, "", true, 4, true},
        {"missing, no backup", false, "", false, 0, false},
        {"empty", true, "", true, 4, true},
        {"truncated", true, good.substr(0, good.size() / 2), true, 4, true},
        {"garbled value", true, garbled, true, 4, true},
        {"binary noise", true, std::string("\x00\xff\x13garbage", 10), true, 4, true},
        {"wrong shape", true, "[1,2,3]", true, 4, true},
        {"damaged, no backup", true, "{", false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.shutdown();
        std::filesystem::remove(mainPath());
        std::filesystem::remove(mainPath() + ".bak");
        if (c.writeMain) writeAll(mainPath(), c.main);
        if (c.backupGood) writeAll(mainPath() + ".bak", goodBackup);
        eng::Log::clearCaptured();
        host.restart();
        host.load([](eng::Scene&) {});
        EXPECT_EQ(SaveFile::load("coin", 0), c.expectCoin);
        EXPECT_EQ(eng::Log::contains("Save file"), c.expectLogLine);
        // The next write never turns the bad file into the backup.
        SaveFile::save("touched", 1);
        host.frame();
        if (c.backupGood && c.expectCoin == 4) {
            KeyValueStore backup(mainPath() + ".bak");
            backup.load();
            EXPECT_EQ(backup.getInt("coin", 0), 4);
        }
        host.restart();
        host.load([](eng::Scene&) {});
        EXPECT_EQ(SaveFile::load("touched", 0), 1);
        EXPECT_EQ(SaveFile::load("coin", 0), c.expectCoin);
    }
}

TEST_F(SaveFileTest, AWriteInterruptedAtAnyStepLeavesOldOrNewData) {
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        SaveFile::save("coin", 100);
        host.frame();
        KeyValueStore::setCrashAfterStep(step);
        SaveFile::save("coin", 200);
        host.frame();
        KeyValueStore::setCrashAfterStep(0);
        // The process dies here: nothing more is written.
        host.crash();
        host.restart();
        host.load([](eng::Scene&) {});
        const int coin = SaveFile::load("coin", -1);
        EXPECT_TRUE(coin == 100 || coin == 200) << coin;
        if (step < 4) EXPECT_EQ(coin, 100);
        else EXPECT_EQ(coin, 200);
    }
}

// A value the file format cannot spell as it is must neither stop the writes nor make the
// next start throw the whole file (and, a write later, its backup) away.
TEST_F(SaveFileTest, AnOddValueCostsNoOtherData) {
    struct OddCase {
        const char* name;
        std::function<void()> save;
    };
    const OddCase cases[] = {
        {"float not a number", [] { SaveFile::save("odd", std::numeric_limits<float>::quiet_NaN()); }},
        {"double infinity", [] { SaveFile::save("odd", std::numeric_limits<double>::infinity()); }},
        {"text cut inside a character", [] { SaveFile::save("odd", std::string("Caf\xc3")); }},
    };
    int coin = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFile::save("coin", ++coin);
        c.save();
        EXPECT_NO_THROW(host.frame());
        EXPECT_NO_THROW(host.frame()); // the second write makes the first one the backup
        EXPECT_FALSE(SaveFile::store()->dirty());
        eng::Log::clearCaptured();
        host.restart();
        host.load([](eng::Scene&) {});
        EXPECT_EQ(SaveFile::store()->loadedFrom(), KeyValueStore::LoadSource::Main);
        EXPECT_FALSE(eng::Log::contains("Save file"));
        EXPECT_EQ(SaveFile::load("coin", 0), coin);
        EXPECT_EQ(SaveFile::load("odd", 1.5f), 1.5f); // no usable number: the default
        SaveFile::deleteKey("odd");
    }
}

TEST_F(SaveFileTest, PreferencesPersist) {
    eng::Prefs::setInt("MusicBG", 0);
    eng::Prefs::setFloat("Volume", 0.5f);
    eng::Prefs::setString("Lang", "en");
    host.frame();
    host.restart();
    EXPECT_EQ(eng::Prefs::getInt("MusicBG", 1), 0);
    EXPECT_EQ(eng::Prefs::getFloat("Volume", 1.0f), 0.5f);
    EXPECT_EQ(eng::Prefs::getString("Lang"), "en");
    EXPECT_TRUE(eng::Prefs::hasKey("Lang"));
    eng::Prefs::deleteKey("Lang");
    EXPECT_FALSE(eng::Prefs::hasKey("Lang"));
    EXPECT_EQ(eng::Prefs::getInt("Absent", 42), 42);
}

} // namespace
