// Localization: language list, current language kept through the choice store, look-up and fallback.
#include "platform/Localization.h"
#include "platform/LocalizationFormat.h"
#include "platform/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace eng;

namespace {

// The values are the word ids used as keys in the JSON files below, so Electric looks up "238".
enum class TestWords : int { Electric = 238, Wait = 5, OnlyEnglish = 7 };

// Gives each test its own folder of language files and a Localization whose device language and
// stored choice are under the test's control.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time from sharing, or
        // deleting, each other's folder.
        dir = std::filesystem::temp_directory_path() /
              ("loc-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        // Four entries, of which three survive loading: "../x" would point outside the folder if
        // it became part of a file name.
        write("languages.json", R"([{"code":"en","name":"English"},{"code":"de","name":"Deutsch"},
                                    {"code":"../x","name":"Evil"},{"code":"fr","name":"Français"}])");
        // Id 7 exists only here, to show the fallback, and id 5 pads its number where the German
        // text does not.
        write("en.json", R"({"238":"Electric","5":"Please wait {0:00}s","7":"English only"})");
        // Two entries are unusable on purpose: "bad" is not a numeric id and the value of "9" is
        // not text. The others must still load.
        write("de.json", R"({"238":"Elektrisch","5":"Bitte {0} warten","bad":"x","9":12})");
        write("fr.json", "{ not json");
        // Replaces the device look-up, so the locale of the machine running the tests cannot
        // decide the starting language.
        loc.systemLanguage = [] { return std::string(); };
        // The choice lives in the fixture rather than in loc, so a second Localization can read
        // what the first one wrote, as a later run would.
        loc.readChoice = [this] { return stored; };
        loc.writeChoice = [this](const std::string& c) { stored = c; };
        Log::setStderr(false);
        // Captured lines are shared by the whole process; without this, Log::contains could match
        // a line from an earlier test.
        Log::clearCaptured();
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        Log::setStderr(true);
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    std::filesystem::path dir;
    Localization loc;
    std::string stored;
};

} // namespace

TEST_F(LocalizationTest, LanguagesInOrderWithSafeCodesOnly) {
    EXPECT_TRUE(loc.load(dir.string()));
    ASSERT_EQ(loc.languages().size(), 3u);
    EXPECT_EQ(loc.languages()[0].code, "en");
    EXPECT_EQ(loc.languages()[1].name, "Deutsch");
    EXPECT_EQ(loc.languages()[2].code, "fr");
    EXPECT_EQ(loc.currentCode(), "en");
    EXPECT_EQ(loc.text(TestWords::Electric), "Electric");
}

TEST_F(LocalizationTest, ChoiceIsStoredAndRestoredOnTheNextRun) {
    loc.load(dir.string());
    EXPECT_TRUE(loc.setLanguage("de"));
    EXPECT_EQ(stored, "de");
    EXPECT_EQ(loc.text(TestWords::Electric), "Elektrisch");
    EXPECT_EQ(loc.text(TestWords::OnlyEnglish), "English only") << "missing ids fall back to English";
    // A code that is not in the list is refused and leaves the current language as it was.
    EXPECT_FALSE(loc.setLanguage("xx"));
    EXPECT_EQ(loc.currentCode(), "de");

    Localization nextRun;
    // The device says French, but the stored "de" must win over it.
    nextRun.systemLanguage = [] { return std::string("fr"); };
    nextRun.readChoice = [this] { return stored; };
    nextRun.load(dir.string());
    EXPECT_EQ(nextRun.currentName(), "Deutsch");
    // The German pattern has a plain {0}, so 3 stays "3"; the English {0:00} would have given
    // "03".
    EXPECT_EQ(nextRun.format(TestWords::Wait, {3}), "Bitte 3 warten");
}

TEST_F(LocalizationTest, FirstRunFollowsTheDeviceLanguageWhenSupported) {
    loc.systemLanguage = [] { return std::string("de"); };
    loc.load(dir.string());
    EXPECT_EQ(loc.currentCode(), "de");
    Localization other;
    // "ja" is not among the listed languages, so the start falls back to English.
    other.systemLanguage = [] { return std::string("ja"); };
    other.load(dir.string());
    EXPECT_EQ(other.currentCode(), "en");
}

TEST_F(LocalizationTest, BrokenFilesAreLoggedAndFallBack) {
    loc.load(dir.string());
    EXPECT_TRUE(loc.setLanguage("de"));
    EXPECT_TRUE(Log::contains("entry \"bad\" skipped")) << "non-numeric ids are skipped";
    EXPECT_TRUE(Log::contains("entry \"9\" skipped")) << "non-text values are skipped";
    // Switching succeeds although fr.json cannot be parsed: the language is listed, its texts are
    // reported as unusable, and look-ups fall back to English.
    EXPECT_TRUE(loc.setLanguage("fr"));
    EXPECT_TRUE(Log::contains("texts of language fr unusable"));
    EXPECT_EQ(loc.text(TestWords::Electric), "Electric");
    // An id that no language knows gives empty text and a log line, not a failure.
    EXPECT_EQ(loc.text(999), "");
    EXPECT_FALSE(loc.has(999));
    EXPECT_TRUE(Log::contains("no text for word id 999"));

    // Without the list, load reports false but still offers English as the only language, with its
    // texts read from en.json.
    std::filesystem::remove(dir / "languages.json");
    Localization noList;
    EXPECT_FALSE(noList.load(dir.string()));
    ASSERT_EQ(noList.languages().size(), 1u);
    EXPECT_EQ(noList.currentName(), "English");
    EXPECT_EQ(noList.text(TestWords::Electric), "Electric");
}

TEST(LocalizationFormat, Placeholders) {
    struct Case {
        const char* pattern;
        std::vector<LocalizationArg> args;
        const char* expected;
    };
    // Zeros in the format set the least number of digits: 5 becomes "05", 123 is not cut, and -5
    // becomes "-05" because the sign is not counted. Halves round away from zero, so 2.25 gives
    // "2.3". Text arguments ignore the format, doubled braces give literal ones, and a placeholder
    // without an argument stays as written.
    const Case cases[] = {
        {"{0}h {1:00}m {2:00}s", {26, 5, 0}, "26h 05m 00s"},
        {"{1} and {0}", {"a", "b"}, "b and a"},
        {"{0:00}", {123}, "123"},
        {"{0:00}", {-5}, "-05"},
        {"{0:000}", {7.5}, "008"},
        {"{0:0.0}", {2.25}, "2.3"},
        {"{0}", {0.1f * 9}, "0.9"},
        {"{0}", {1.5}, "1.5"},
        {"{0:00}", {"text"}, "text"},
        {"{{0}} {0}", {1}, "{0} 1"},
        {"missing {1} {x} {", {1}, "missing {1} {x} {"},
        {"no args", {}, "no args"},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalizationFormat::apply(c.pattern, c.args), c.expected) << c.pattern;
}

TEST(LocalizationFormat, DeviceLanguageFromEnvironment) {
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    // Only the language part before the underscore is kept; the "C" locale names no language and
    // gives empty text.
    EXPECT_EQ(Localization::systemLanguageFromEnvironment(), "de");
    ::setenv("LC_ALL", "C", 1);
    EXPECT_EQ(Localization::systemLanguageFromEnvironment(), "");
    ::unsetenv("LC_ALL");
}
