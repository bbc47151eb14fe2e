// The log's file in the data folder: levels, time stamps and the size cap across runs.
#include "platform/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace eng;

namespace {
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

TEST(LogFile, LinesAtOrAboveTheLevelGoToTheDataFolder) {
    auto dir = std::filesystem::temp_directory_path() / ("log-file-test-" + std::to_string(::getpid())) / "nested";
    std::filesystem::remove_all(dir.parent_path());
    Log::setStderr(false);
    ASSERT_TRUE(Log::openFileInFolder(dir.string(), "game.log"));
    EXPECT_EQ(Log::filePath(), (dir / "game.log").string());
    Log::setMinLevel(LogLevel::Info);
    Log::debug("hidden detail");
    Log::info("first run");
    Log::error("went wrong");
    std::string text = readAll(dir / "game.log");
    EXPECT_EQ(text.find("hidden detail"), std::string::npos);
    EXPECT_NE(text.find("INFO: first run"), std::string::npos);
    EXPECT_NE(text.find("ERROR: went wrong"), std::string::npos);
    EXPECT_EQ(text[4], '-') << "lines start with the date: " << text;

    // The next run finds a log over the cap: it is moved aside and a fresh one begins.
    ASSERT_TRUE(Log::openFileInFolder(dir.string(), "game.log", 64));
    Log::warning("second run");
    EXPECT_NE(readAll(dir / "game.log.old").find("first run"), std::string::npos);
    EXPECT_EQ(readAll(dir / "game.log").find("first run"), std::string::npos);
    EXPECT_NE(readAll(dir / "game.log").find("WARN: second run"), std::string::npos);

    Log::openFile("");
    EXPECT_TRUE(Log::filePath().empty());
    Log::setMinLevel(LogLevel::Debug);
    Log::setStderr(true);
    std::filesystem::remove_all(dir.parent_path());
}

// A run that logs a great deal keeps its newest lines within twice the cap, never more.
TEST(LogFile, ALongRunStaysWithinTheCap) {
    auto dir = std::filesystem::temp_directory_path() / ("log-cap-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Log::setStderr(false);
    constexpr std::uintmax_t kCap = 4096;
    ASSERT_TRUE(Log::openFileInFolder(dir.string(), "game.log", kCap));
    for (int i = 0; i < 2000; ++i) Log::warning("line " + std::to_string(i) + " of a chatty run");
    EXPECT_LE(std::filesystem::file_size(dir / "game.log"), kCap);
    EXPECT_LE(std::filesystem::file_size(dir / "game.log.old"), kCap);
    EXPECT_NE(readAll(dir / "game.log").find("line 1999 of"), std::string::npos) << "the newest line is kept";
    Log::openFile("");
    Log::setStderr(true);
    std::filesystem::remove_all(dir);
}
