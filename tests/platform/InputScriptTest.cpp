/*
 * Covers input scripts in two stages: parsing text into a list of timed steps, and playing that
 * list through a runner added to the engine as a module. The parser tests check step order, field
 * values and the messages for bad lines. The runner tests replace its callbacks with recorders
 * that note what was called and at which level time, while the host steps in frames of 0.1
 * seconds. The callbacks are set before the runner is moved into the engine, and a raw pointer is
 * kept to ask afterwards whether it has finished.
 */
#include "platform/InputScript.h"
#include "platform/Log.h"
#include "platform/ScriptRunner.h"
#include "platform/Time.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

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
        "at 9 quit\n"
        "at 10 drag 100 200 300 250.5 0.75\n"
        "at 11 wheel -2\n"
        "at 12 wheel 1.5 270 480\n",
        error);
    ASSERT_TRUE(script) << error;
    const auto& s = script->steps();
    // The comment line and the empty line give no step, so 15 lines of text leave 13 steps.
    ASSERT_EQ(s.size(), 13u);
    EXPECT_EQ(s[0].kind, K::TapWorld); // sorted by time
    // The step at 1.5 comes first although it is written after the one at 2. Its trailing comment
    // is not part of the numbers.
    EXPECT_EQ(s[0].x, 3.0);
    EXPECT_EQ(s[0].y, -4.25);
    EXPECT_EQ(s[1].kind, K::TapObject);
    EXPECT_EQ(s[1].text, "HUD/Canvas/ButtonShop");
    EXPECT_EQ(s[1].line, 3);
    EXPECT_EQ(s[5].kind, K::AdvanceWall); // same time keeps file order
    EXPECT_EQ(s[6].kind, K::Resume);
    EXPECT_EQ(s[7].text, "shot.png");
    // The path runs to the end of the line, so object names may contain spaces.
    EXPECT_EQ(s[8].text, "City/Town Hall");
    EXPECT_EQ(s[9].kind, K::Quit);
    EXPECT_EQ(s[10].kind, K::Drag);
    // A drag keeps its start, its end and its length in seconds, the last one in `amount`.
    EXPECT_EQ((std::array{s[10].x, s[10].y, s[10].x2, s[10].y2, s[10].amount}), (std::array{100.0, 200.0, 300.0, 250.5, 0.75}));
    EXPECT_EQ(s[11].kind, K::Wheel);
    EXPECT_EQ(s[11].amount, -2.0);
    // The point is optional for a wheel step, and this flag tells a missing point from one at 0,
    // 0.
    EXPECT_FALSE(s[11].hasPoint);
    EXPECT_TRUE(s[12].hasPoint);
    EXPECT_EQ((std::array{s[12].amount, s[12].x, s[12].y}), (std::array{1.5, 270.0, 480.0}));
}

TEST(InputScriptTest, ABadLineIsReportedWithItsNumber) {
    // Each pair is a script and the start of the message it must give. The messages may go on
    // after that text.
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
        {"at 1 drag 1 2 3 4", "line 1: drag needs"},
        {"at 1 drag 1 2 3 4 -1", "line 1: drag needs"},
        {"at 1 drag 1 2 3 four 1", "line 1: drag needs"},
        {"at 1 wheel", "line 1: wheel needs"},
        {"at 1 wheel 1 270", "line 1: wheel needs"},
        {"at 1 wheel up", "line 1: wheel needs"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(eng::InputScript::parse(text, error)) << text;
        // Searching backwards from position 0 can match only at the very start, so this checks for
        // a prefix.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << text << " -> " << error;
    }
}

TEST(InputScriptTest, RunnerAppliesStepsAtTheFirstFrameAtOrAfterTheirTime) {
    eng::Log::setStderr(false);
    std::string error;
    // The first tap names an object that does not exist, to show that a failed step is logged and
    // the steps after it still run.
    auto script = eng::InputScript::parse("at 0.5 tap Missing\nat 0.5 tap Here\nat 1 pause\nat 1 resume\nat 1.2 advance-wall 60\nat 2 quit\n", error);
    ASSERT_TRUE(script);
    eng::TestHost host;
    host.load([](eng::Scene& s) { s.createObject("Here"); });
    auto runner = std::make_unique<eng::ScriptRunner>(std::move(*script));
    std::vector<std::pair<std::string, double>> seen;
    auto at = [] { return eng::Time::timeSinceLevelLoadAsDouble(); };
    runner->tapObject = [&](const std::string& path) {
        seen.push_back({"tap " + path, at()});
        // The result tells the runner whether the object was found. On false it logs the missing
        // name with the script line.
        return host.scene().find(path) != nullptr;
    };
    // This callback only records and does not stop the clock, so level time keeps running towards
    // the later steps.
    runner->pause = [&](bool p) { seen.push_back({p ? "pause" : "resume", at()}); };
    runner->advanceWall = [&](double s) {
        seen.push_back({"wall", at()});
        host.clock().advanceWall(s);
    };
    runner->quit = [&] {
        seen.push_back({"quit", at()});
        host.engine().requestQuit();
    };
    // Taken before the move below, which leaves `runner` empty. The engine then owns the module,
    // so the pointer is good while the host lives.
    eng::ScriptRunner* r = runner.get();
    host.engine().addModule(std::move(runner));
    const auto wall0 = host.clock().wallMicros();
    while (!host.engine().quitRequested() && eng::Time::timeSinceLevelLoadAsDouble() < 5) host.frame(0.1);
    // Six calls are expected: two taps, pause, resume, wall and quit. The count is asserted first
    // because the lines below index into the list.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].first, "tap Missing");
    EXPECT_TRUE(eng::Log::contains("line 1: no object 'Missing'"));
    EXPECT_EQ(seen[1].first, "tap Here");
    EXPECT_NEAR(seen[1].second, 0.5, 1e-6);
    EXPECT_EQ(seen[3].first, "resume");
    EXPECT_NEAR(seen[4].second, 1.2, 1e-6);
    EXPECT_NEAR(seen[5].second, 2.0, 1e-6);
    EXPECT_TRUE(r->finished());
    // The step asks for 60 seconds, which is 60,000,000 microseconds. It is a lower bound, so wall
    // time added by the frames themselves does no harm.
    EXPECT_GE(host.clock().wallMicros() - wall0, 60'000'000);
}

// A drag presses at its start, moves frame by frame along its line as its time runs, and
// releases a frame after it reached its end; a second drag ends the first where it was going
// and releases it at once; a wheel step with a point moves the pointer there first.
TEST(InputScriptTest, RunnerPlaysADragOverItsTimeAndWheelSteps) {
    std::string error;
    auto script = eng::InputScript::parse("at 1 drag 100 200 300 400 0.5\nat 2 wheel 2 50 60\nat 3 drag 0 0 10 0 1\n"
                                          "at 3.5 drag 20 20 30 30 0\n",
                                          error);
    ASSERT_TRUE(script) << error;
    eng::TestHost host;
    host.load([](eng::Scene&) {});
    auto runner = std::make_unique<eng::ScriptRunner>(std::move(*script));
    std::vector<std::string> seen;
    // Writes each call as text with the level time in tenths of a second, so `@11` is 1.1 seconds.
    // Adding 0.5 before the cast rounds, which keeps small errors in the summed frame times from
    // dropping a tenth.
    const auto log = [&seen](const char* what, double x, double y) {
        seen.push_back(std::string(what) + " " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) +
                       " @" + std::to_string(static_cast<int>(eng::Time::timeSinceLevelLoadAsDouble() * 10 + 0.5)));
    };
    runner->pointerDown = [&](double x, double y) { log("down", x, y); };
    runner->pointerMove = [&](double x, double y) { log("move", x, y); };
    runner->pointerUp = [&](double x, double y) { log("up", x, y); };
    runner->wheel = [&](double steps) { log("wheel", steps, 0); };
    eng::ScriptRunner* r = runner.get();
    host.engine().addModule(std::move(runner));
    while (eng::Time::timeSinceLevelLoadAsDouble() < 5) host.frame(0.1);
    // The first drag covers 200 pixels in 0.5 seconds, or 40 per frame. The third has reached 5,0
    // when the fourth starts at 3.5, so it jumps to its end 10,0 and releases in that same frame.
    // The fourth lasts 0 seconds yet still uses separate frames for press, move and release.
    const std::vector<std::string> expected = {
        "down 100,200 @10", "move 140,240 @11", "move 180,280 @12", "move 220,320 @13", "move 260,360 @14",
        "move 300,400 @15", "up 300,400 @16",   "move 50,60 @20",   "wheel 2,0 @20",    "down 0,0 @30",
        "move 1,0 @31",     "move 2,0 @32",     "move 3,0 @33",     "move 4,0 @34",     "move 5,0 @35",     "move 10,0 @35",
        "up 10,0 @35",      "down 20,20 @35",   "move 30,30 @36",   "up 30,30 @37",
    };
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(r->finished());
}

} // namespace
