#include "platform/InputScript.h"
#include "platform/Log.h"
#include "platform/ScriptRunner.h"
#include "platform/Time.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

namespace {

using K = eng::ScriptStep::Kind;

TEST(InputScriptTest, ReadsEveryStepKind) {
    std::string error;
    const auto script = eng::InputScript::parse(
        "# a comment line\n"
        "\n"
        "at 2 tap HUD/Canvas/ButtonShop\n"
        "at 1.5 tap-world 3 -4.25   # trailing comment\n"
        "at 3 tap-screen 100 200\n"
        "at 4 key back\n"
        "at 5 pause\n"
        "at 6 advance-wall 7200\n"
        "at 6 resume\n"
        "at 7 screenshot shot.png\n"
        "at 8 tap City/Town Hall\n"
        "at 9 quit\n",
        error);
    ASSERT_TRUE(script) << error;
    const auto& s = script->steps();
    ASSERT_EQ(s.size(), 10u);
    EXPECT_EQ(s[0].kind, K::TapWorld); // sorted by time
    EXPECT_EQ(s[0].x, 3.0);
    EXPECT_EQ(s[0].y, -4.25);
    EXPECT_EQ(s[1].kind, K::TapObject);
    EXPECT_EQ(s[1].text, "HUD/Canvas/ButtonShop");
    EXPECT_EQ(s[1].line, 3);
    EXPECT_EQ(s[5].kind, K::AdvanceWall); // same time keeps file order
    EXPECT_EQ(s[6].kind, K::Resume);
    EXPECT_EQ(s[7].text, "shot.png");
    EXPECT_EQ(s[8].text, "City/Town Hall");
    EXPECT_EQ(s[9].kind, K::Quit);
}

TEST(InputScriptTest, ABadLineIsReportedWithItsNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"at x tap A", "line 1: bad time"},
        {"# ok\nat 1 fly A", "line 2: unknown step"},
        {"tap A", "line 1: expected"},
        {"at 1 tap-world 3", "line 1: tap-world needs X Y"},
        {"at 1 key home", "line 1: only 'key back'"},
        {"at 1 quit now", "line 1: quit takes no arguments"},
        {"at -1 quit", "line 1: bad time"},
        {"at 1 advance-wall -5", "line 1: advance-wall needs"},
        // Times no clock of the run can keep.
        {"at 1 advance-wall 1e300", "line 1: advance-wall 1e300 is longer than the clock can move"},
        {"at 1 advance-wall 1000000001", "line 1: advance-wall 1000000001 is longer"},
        {"at 1e17 quit", "line 1: time 1e17 is past the longest a run can keep"},
        {"at 1 screenshot", "line 1: screenshot needs"},
        {"at 1 tap", "line 1: tap needs"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(eng::InputScript::parse(text, error)) << text;
        EXPECT_EQ(error.rfind(expected, 0), 0u) << text << " -> " << error;
    }
}

TEST(InputScriptTest, RunnerAppliesStepsAtTheFirstFrameAtOrAfterTheirTime) {
    eng::Log::setStderr(false);
    std::string error;
    auto script = eng::InputScript::parse("at 0.5 tap Missing\nat 0.5 tap Here\nat 1 pause\nat 1 resume\nat 1.2 advance-wall 60\nat 2 quit\n", error);
    ASSERT_TRUE(script);
    eng::TestHost host;
    host.load([](eng::Scene& s) { s.createObject("Here"); });
    auto runner = std::make_unique<eng::ScriptRunner>(std::move(*script));
    std::vector<std::pair<std::string, double>> seen;
    auto at = [] { return eng::Time::timeSinceLevelLoadAsDouble(); };
    runner->tapObject = [&](const std::string& path) {
        seen.push_back({"tap " + path, at()});
        return host.scene().find(path) != nullptr;
    };
    runner->pause = [&](bool p) { seen.push_back({p ? "pause" : "resume", at()}); };
    runner->advanceWall = [&](double s) {
        seen.push_back({"wall", at()});
        host.clock().advanceWall(s);
    };
    runner->quit = [&] {
        seen.push_back({"quit", at()});
        host.engine().requestQuit();
    };
    eng::ScriptRunner* r = runner.get();
    host.engine().addModule(std::move(runner));
    const auto wall0 = host.clock().wallMicros();
    while (!host.engine().quitRequested() && eng::Time::timeSinceLevelLoadAsDouble() < 5) host.frame(0.1);
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].first, "tap Missing");
    EXPECT_TRUE(eng::Log::contains("line 1: no object 'Missing'"));
    EXPECT_EQ(seen[1].first, "tap Here");
    EXPECT_NEAR(seen[1].second, 0.5, 1e-6);
    EXPECT_EQ(seen[3].first, "resume");
    EXPECT_NEAR(seen[4].second, 1.2, 1e-6);
    EXPECT_NEAR(seen[5].second, 2.0, 1e-6);
    EXPECT_TRUE(r->finished());
    EXPECT_GE(host.clock().wallMicros() - wall0, 60'000'000);
}

} // namespace
