#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/SaveFile.h"
#include "platform/SaveStore.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <future>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

int linesNaming(const std::string& key) {
    int n = 0;
    for (const std::string& line : eng::Log::captured())
        if (line.find("\"" + key + "\"") != std::string::npos) ++n;
    return n;
}

struct SaveFileTest : ::testing::Test {
    eng::TestHost host;
    std::string mainPath() const { return host.dataDir() + "/SaveFile.es3"; }
    void SetUp() override {
        eng::Log::setStderr(false);
        eng::Log::clearCaptured();
        host.load([](eng::Scene&) {});
    }
    void TearDown() override {
        KeyValueStore::setCrashAfterStep(0);
        KeyValueStore::setFailWrites(0);
    }
    // The engine over a folder whose save file holds exactly these values, under a good
    // checksum.
    void restartWith(const std::map<std::string, KeyValueStore::Value>& entries) {
        host.shutdown();
        std::filesystem::remove(mainPath());
        KeyValueStore file(mainPath());
        for (const auto& [key, v] : entries) file.setUnchecked(key, v);
        ASSERT_TRUE(file.flush());
        std::filesystem::remove(mainPath() + ".bak");
        eng::Log::clearCaptured();
        host.restart();
        host.load([](eng::Scene&) {});
    }
    std::string onDisk() const {
        KeyValueStore disk(mainPath());
        disk.load();
        return std::to_string(disk.getInt("coin", -1));
    }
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
        EXPECT_EQ(eng::Log::contains("SaveFile.es3 damaged") || eng::Log::contains("SaveFile.es3 missing"),
                  c.expectLogLine);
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
        EXPECT_FALSE(eng::Log::contains("SaveFile.es3 damaged"));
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

// Values with a good checksum that no play writes: each read gives the default or the nearer
// end of its range, and says so once, naming the key and what it held.
TEST_F(SaveFileTest, DamagedValuesReadSafelyAndLogOneLineEach) {
    using T = KeyValueStore::Type;
    using V = KeyValueStore::Value;
    struct Case {
        const char* key;
        V stored;
        std::function<std::string()> read;
        std::string expect;
        const char* logged; // a piece of the line
    };
    const eng::DateTime fallback = eng::DateTime::fromCivil(2026, 1, 1);
    const auto instant = [fallback](const char* key) {
        return [key, fallback] { return SaveFile::load(key, fallback).toString(); };
    };
    const Case cases[] = {
        {"OfflineTIme", {T::DateTime, std::int64_t{INT64_MAX}}, instant("OfflineTIme"), fallback.toString(),
         "9223372036854775807 (datetime), outside the calendar"},
        {"Boost", {T::DateTime, std::int64_t{INT64_MIN}}, instant("Boost"), fallback.toString(), "outside the calendar"},
        {"FreeAdComing", {T::String, std::string("soon")}, instant("FreeAdComing"), fallback.toString(),
         "\"soon\" (string), not a date and time"},
        {"TechLv3", {T::Int, std::int64_t{2147483647}}, [] { return std::to_string(SaveFile::load("TechLv3", 0, 0, 1000)); },
         "1000", "outside 0 to 1000: using 1000"},
        {"missonValue", {T::Int, std::int64_t{-5}},
         [] { return std::to_string(SaveFile::load("missonValue", 0, 0, INT32_MAX)); }, "0", "-5 (int)"},
        {"MarketProduct1_ProductNumber", {T::Int64, std::int64_t{1000000000000LL}},
         [] { return std::to_string(SaveFile::load("MarketProduct1_ProductNumber", 10)); }, "10",
         "not a 32-bit whole number"},
        {"Misson", {T::String, std::string("abc")}, [] { return std::to_string(SaveFile::load("Misson", 0, 0, 72)); }, "0",
         "not a whole number"},
        {"BoostMaxTime", {T::Double, 1e300}, [] { return std::to_string(SaveFile::load("BoostMaxTime", 3600)); }, "3600",
         "not a 32-bit whole number"},
        {"ratio", {T::Float, std::numeric_limits<double>::quiet_NaN()},
         [] { return std::to_string(SaveFile::load("ratio", 0.5f)); }, std::to_string(0.5f), "not a usable number"},
        {"flag", {T::Int, std::int64_t{7}}, [] { return SaveFile::load("flag", true) ? "true" : "false"; }, "true",
         "not true or false"},
    };
    std::map<std::string, V> entries = {{"coin", {T::Int, std::int64_t{5}}}};
    for (const Case& c : cases) entries[c.key] = c.stored;
    restartWith(entries);
    EXPECT_EQ(SaveFile::store()->loadedFrom(), KeyValueStore::LoadSource::Main) << "the file itself is sound";
    EXPECT_EQ(SaveFile::load("coin", 0), 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.read(), c.expect);
        EXPECT_EQ(c.read(), c.expect);
        EXPECT_EQ(linesNaming(c.key), 1) << "one line, however often it is read";
        EXPECT_TRUE(eng::Log::contains(c.logged)) << c.logged;
    }
    // A value written again is sound again: a later damage would be told anew.
    SaveFile::save("TechLv3", 4);
    EXPECT_EQ(SaveFile::load("TechLv3", 0, 0, 1000), 4);
    EXPECT_EQ(linesNaming("TechLv3"), 1);
}

// A value far longer than any the game writes (a text of megabytes planted in the file) is
// dropped at the load, and refused when set, instead of being written back with every save.
TEST_F(SaveFileTest, AValueLargerThanAnyTheGameWritesIsRefused) {
    const std::string huge(KeyValueStore::kMaxValueBytes + 1, 'x');
    restartWith({{"coin", {KeyValueStore::Type::Int, std::int64_t{5}}}, {"note", {KeyValueStore::Type::String, huge}}});
    EXPECT_EQ(SaveFile::load("coin", 0), 5);
    EXPECT_FALSE(SaveFile::keyExists("note"));
    EXPECT_TRUE(eng::Log::contains("\"note\" in SaveFile.es3 is"));
    SaveFile::save("coin", 6);
    host.frame();
    EXPECT_LT(std::filesystem::file_size(mainPath()), 4096u);
    eng::Log::clearCaptured();
    SaveFile::save("note", huge);
    EXPECT_FALSE(SaveFile::keyExists("note"));
    EXPECT_TRUE(eng::Log::contains("Refused a value"));
    SaveFile::save("note", std::string(KeyValueStore::kMaxValueBytes, 'y'));
    EXPECT_TRUE(SaveFile::keyExists("note")) << "the largest allowed is kept";
}

// A save file far larger than any the game writes is not read at all (no memory goes on it):
// one line says why, and it loads as a damaged file does, from its backup, kept aside itself.
TEST_F(SaveFileTest, AFileFarLargerThanAnyTheGameWritesIsNotRead) {
    SaveFile::save("coin", 4);
    host.frame();
    SaveFile::save("coin", 5);
    host.frame(); // the backup holds 4
    host.shutdown();
    const std::uintmax_t size = KeyValueStore::kMaxFileBytes + 1;
    std::filesystem::resize_file(mainPath(), size);
    eng::Log::clearCaptured();
    host.restart();
    host.load([](eng::Scene&) {});
    EXPECT_EQ(SaveFile::load("coin", 0), 4);
    EXPECT_TRUE(eng::Log::contains("SaveFile.es3 is " + std::to_string(size) +
                                   " bytes, far more than any the game writes: not read"));
    EXPECT_TRUE(eng::Log::contains("SaveFile.es3 damaged: loaded its backup"));
    SaveFile::save("coin", 6);
    host.frame();
    EXPECT_EQ(std::filesystem::file_size(mainPath() + ".damaged"), size) << "kept aside, not overwritten";
    host.restart();
    EXPECT_EQ(SaveFile::load("coin", 0), 6);
}

// In place of the save file, something that is no regular file: the start neither waits on it
// nor trusts it, and the first write keeps it aside.
TEST_F(SaveFileTest, OnlyARegularFileIsReadAsASave) {
    SaveFile::save("coin", 4);
    host.frame();
    SaveFile::save("coin", 5);
    host.frame(); // the backup holds 4
    const std::string goodBackup = readAll(mainPath() + ".bak");
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"a named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.shutdown();
        std::filesystem::remove_all(mainPath());
        std::filesystem::remove_all(mainPath() + ".damaged");
        c.make(mainPath());
        writeAll(mainPath() + ".bak", goodBackup);
        // A start that waited on the pipe would never come back.
        auto started = std::async(std::launch::async, [this] {
            host.restart();
            return SaveFile::load("coin", 0);
        });
        if (started.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "the start waits on it";
            // Let a start that waits on the pipe go on, so the test ends.
            ::close(::open(mainPath().c_str(), O_WRONLY | O_NONBLOCK));
        }
        EXPECT_EQ(started.get(), 4) << "the backup";
        host.load([](eng::Scene&) {});
        SaveFile::save("touched", 1);
        host.frame();
        EXPECT_TRUE(std::filesystem::is_regular_file(mainPath()));
        EXPECT_EQ(onDisk(), "4");
        EXPECT_TRUE(std::filesystem::exists(mainPath() + ".damaged")) << "kept aside, not overwritten";
    }
}

// The save file and the preferences alike: a damaged file with a good backup loads the backup;
// one without starts from defaults and keeps the damaged copy beside it instead of writing over
// it.
TEST_F(SaveFileTest, ADamagedFileLoadsItsBackupOrIsKeptBesideTheNewOne) {
    struct Case {
        const char* file;
        bool backup;
        int expect;
    };
    const Case cases[] = {
        {"SaveFile.es3", true, 4}, {"SaveFile.es3", false, 0}, {"prefs.json", true, 4}, {"prefs.json", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.backup ? ", a backup" : ", no backup"));
        const bool prefs = std::string(c.file) == "prefs.json";
        const std::string path = host.dataDir() + "/" + c.file;
        const auto setCoin = [prefs](int v) { prefs ? eng::Prefs::setInt("coin", v) : SaveFile::save("coin", v); };
        const auto coin = [prefs] { return prefs ? eng::Prefs::getInt("coin", 0) : SaveFile::load("coin", 0); };
        setCoin(4);
        host.frame();
        setCoin(5);
        host.frame();
        const std::string backup = readAll(path + ".bak");
        host.shutdown();
        const std::string damaged = "{\"entries\": {\"coin\": ";
        writeAll(path, damaged);
        std::filesystem::remove(path + ".bak");
        std::filesystem::remove(path + ".damaged");
        if (c.backup) writeAll(path + ".bak", backup);
        eng::Log::clearCaptured();
        host.restart();
        host.load([](eng::Scene&) {});
        EXPECT_EQ(coin(), c.expect);
        // One line naming the damaged file, what was loaded and where the damaged copy goes.
        const std::string name(c.file);
        const std::string line = name + (c.backup ? " damaged: loaded its backup, " + name + ".bak"
                                                  : " damaged and no good backup: starting from defaults") +
                                 "; the damaged copy is kept as " + name + ".damaged (" + path + ")";
        EXPECT_TRUE(eng::Log::contains(line)) << line;
        EXPECT_FALSE(eng::Log::contains("Save file"));
        setCoin(7);
        host.frame();
        EXPECT_EQ(readAll(path + ".damaged"), damaged);
        host.restart();
        EXPECT_EQ(coin(), 7);
        if (c.backup) {
            KeyValueStore kept(path + ".bak");
            ASSERT_EQ(kept.load(), KeyValueStore::LoadSource::Main);
            EXPECT_EQ(kept.getInt("coin", 0), 4) << "the damaged file never becomes the backup";
        }
        host.load([](eng::Scene&) {});
    }
}

// A write that fails keeps the last good file, names the file and the reason in one line, tries
// again a few seconds later and says when it works again.
TEST_F(SaveFileTest, AWriteThatFailsSaysWhyOnceAndKeepsTheLastGoodFile) {
    struct Case {
        const char* what;
        int code;      // through the test hook; 0: a real device
        const char* reason;
    };
    const Case cases[] = {
        {"full disk", ENOSPC, "the disk is full"},
        {"quota", EDQUOT, "the disk is full"},
        {"read-only", EROFS, "the file system is read-only"},
        {"no permission", EACCES, "permission denied"},
        {"other", EIO, std::strerror(EIO)},
        {"a real full device", 0, "the disk is full"},
    };
    eng::SaveStore& saves = host.engine().saves();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveFile::save("coin", 1);
        host.advance(6.0);
        ASSERT_EQ(onDisk(), "1");
        const int failuresBefore = saves.writeFailures();
        eng::Log::clearCaptured();
        if (c.code != 0) KeyValueStore::setFailWrites(c.code);
        else std::filesystem::create_symlink("/dev/full", mainPath() + ".tmp");
        SaveFile::save("coin", 2);
        host.advance(2.0);
        EXPECT_EQ(onDisk(), "1") << "the last good file stays";
        ASSERT_TRUE(saves.writeError());
        EXPECT_EQ(saves.writeError()->file, mainPath());
        EXPECT_EQ(saves.writeError()->reason(), c.reason);
        EXPECT_TRUE(eng::Log::contains("Cannot write " + mainPath() + ": " + c.reason));
        EXPECT_EQ(saves.writeFailures(), failuresBefore + 1);
        if (c.code != 0) {
            host.advance(12.0);
            int lines = 0;
            for (const std::string& line : eng::Log::captured()) lines += line.find("Cannot write") != std::string::npos;
            EXPECT_EQ(lines, 1) << "the retries say nothing new";
            KeyValueStore::setFailWrites(0);
        }
        host.advance(6.0);
        EXPECT_EQ(onDisk(), "2") << "written once it can be";
        EXPECT_FALSE(saves.writeError());
        EXPECT_TRUE(eng::Log::contains("Written again: " + mainPath()));
    }
}

} // namespace
