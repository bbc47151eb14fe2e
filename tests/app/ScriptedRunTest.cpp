#include "Game.h"
#include "Options.h"

#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Time.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> g_events;

// Records presses and releases over its own collider, the way world taps are detected.
class TapRecorder : public eng::Component {
protected:
    void update() override {
        auto* mine = getComponent<eng::Collider2D>();
        if (eng::Input::getMouseButtonDown(0) && eng::Input::colliderUnderPointer() == mine)
            g_events.push_back("world-down@" + std::to_string(eng::Time::frameCount()));
        if (eng::Input::getMouseButtonUp(0) && eng::Input::colliderUnderPointer() == mine)
            g_events.push_back("world-up@" + std::to_string(eng::Time::frameCount()));
    }
};

void buildTapScene(eng::Scene& s) {
    eng::GameObject* cam = s.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setLocalPosition({0, 0, -10});
    cam->addComponent<eng::Camera>();

    eng::GameObject* house = s.createObject("House");
    house->transform().setLocalPosition({2, -1, 0});
    house->addComponent<eng::BoxCollider2D>(eng::Vec2{1.5f, 1.5f});
    house->addComponent<TapRecorder>();

    eng::GameObject* hud = s.createObject("HUD");
    hud->addComponent<eng::Canvas>();
    eng::GameObject* button = s.createObject("ButtonShop", hud);
    auto* rt = button->addComponent<eng::RectTransform>();
    rt->setSizeDelta({120, 80});
    rt->setAnchoredPosition({0, 0});
    button->addComponent<eng::Image>();
    button->addComponent<eng::Button>()->onClick().addListener([] { g_events.push_back("button-click"); });
}

struct ScriptedRunTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        eng::Log::setStderr(false);
        dir = fs::temp_directory_path() / ("hallstead-script-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        g_events.clear();
        eng::SceneRegistry::registerScene("TapScene", buildTapScene);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    Options options(const std::string& script) {
        Options o;
        o.headless = true;
        o.seconds = 3.0;
        o.dataDir = (dir / "data").string();
        o.seed = 7;
        o.script = script;
        o.scene = "TapScene";
        return o;
    }
};

TEST_F(ScriptedRunTest, TapsReachAWidgetAndAWorldObject) {
    const std::string script = write("taps.txt", "at 0.5 tap HUD/ButtonShop\nat 1 tap House\nat 1.5 tap-world 2 -1\nat 2 tap Nowhere\n");
    ASSERT_EQ(runGame(options(script)), 0);
    const std::vector<std::string> clicks(std::count(g_events.begin(), g_events.end(), "button-click"), "button-click");
    EXPECT_EQ(clicks.size(), 1u);
    int downs = 0, ups = 0;
    for (const auto& e : g_events) {
        downs += e.rfind("world-down", 0) == 0;
        ups += e.rfind("world-up", 0) == 0;
    }
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
    EXPECT_TRUE(eng::Log::contains("no object 'Nowhere'"));
}

TEST_F(ScriptedRunTest, ABadLineStopsBeforeTheFirstFrame) {
    const std::string script = write("bad.txt", "at 1 tap House\nat two quit\n");
    EXPECT_EQ(runGame(options(script)), 2);
    EXPECT_TRUE(g_events.empty());
    EXPECT_FALSE(fs::exists(dir / "data" / "SaveFile.es3"));
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int runProgram(const std::string& args) {
    const std::string cmd = std::string(HALLSTEAD_EXE) + " " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ScriptedRunTest, TheProgramsReportAfterAScriptedRunAndItsRepeatability) {
    const std::string script = write("city.txt", "at 1 pause\nat 1 advance-wall 600\nat 1 resume\nat 5 quit\n");
    const std::string common = " --headless --seconds 10 --seed 3 --script " + script;
    ASSERT_EQ(runProgram("--data-dir " + (dir / "a").string() + " --report " + (dir / "a.json").string() + common), 0);
    ASSERT_EQ(runProgram("--data-dir " + (dir / "b").string() + " --report " + (dir / "b.json").string() + common), 0);
    const std::string a = readFile(dir / "a.json");
    const std::string b = readFile(dir / "b.json");
    EXPECT_EQ(a, b);
    const auto doc = nlohmann::json::parse(a, nullptr, false);
    ASSERT_FALSE(doc.is_discarded());
    EXPECT_EQ(doc["stocks"]["coin"], 2000);
    EXPECT_EQ(doc["hallLevel"], 1);
    EXPECT_TRUE(doc["capacities"].contains("workerAll"));
    EXPECT_GT(doc["live"]["objects"].get<int>(), 0);
    EXPECT_TRUE(doc["live"].contains("routines"));
    EXPECT_TRUE(doc["live"].contains("tweens"));
    // One record per building site, the hall built at level 1, nothing under construction.
    ASSERT_TRUE(doc["buildings"].is_array());
    EXPECT_EQ(doc["buildings"].size(), 21u);
    bool hall = false;
    for (const auto& b : doc["buildings"])
        if (b["id"] == "CityHall") hall = b["tag"] == "CityHall" && b["level"] == 1;
    EXPECT_TRUE(hall);
    EXPECT_TRUE(doc["constructions"].empty());
}

TEST(ProgramOptionsTest, BadFlagsExitWithUsage) {
    EXPECT_EQ(runProgram("--no-such-flag"), 2);
    EXPECT_EQ(runProgram("--seconds"), 2);
    EXPECT_EQ(runProgram("--seconds abc"), 2);
    EXPECT_EQ(runProgram("--seed -1"), 2);
    for (const char* size : {"1280", "0x720", "1280x", "x720", "1280x720x2", "-5x10", "99999x10"})
        EXPECT_EQ(runProgram(std::string("--screenshot-size ") + size), 2) << size;
    EXPECT_EQ(runProgram("--help"), 0);
}

} // namespace
