#include "Game.h"
#include "Options.h"
#include "ReturningPlayer.h"
#include "city/CityMap.h"
#include "economy/DialogOffline.h"
#include "economy/OfflineManager.h"
#include "foundation/LoadListAds.h"

#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/CameraController2D.h"
#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/HttpClient.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/InputScript.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Presentation.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/ScrollRect.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/headless/HttpClientHeadless.h"
#include "platform/headless/TestHost.h"

#include <SDL.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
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

// Writes down each frame's steps and the app events, with the frame and the clocks they saw.
class FrameLog : public eng::Component {
protected:
    void update() override { g_events.push_back("update@" + std::to_string(eng::Time::frameCount())); }
    void onApplicationPause(bool paused) override {
        g_events.push_back(std::string(paused ? "pause@" : "resume@") + std::to_string(eng::Time::frameCount()));
        gameAt.push_back(eng::Time::timeAsDouble());
        wallAt.push_back(eng::DateTime::now());
    }

public:
    // The game and wall clocks at each app event, in order (the load's resume first).
    inline static std::vector<double> gameAt;
    inline static std::vector<eng::DateTime> wallAt;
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

void buildFrameLogScene(eng::Scene& s) { s.createObject("Log")->addComponent<FrameLog>(); }

// What a drag and a wheel step did, read as the run ends: where the camera looks and how far
// it sees, and how far the list is scrolled.
class ViewLog : public eng::Component {
public:
    inline static eng::Vec2 cameraAt;
    inline static float cameraSize = 0.0f;
    inline static float listScrolled = 0.0f;
    eng::Ref<eng::RectTransform> content;

protected:
    void onApplicationQuit() override {
        const eng::Camera* cam = eng::Camera::main();
        cameraAt = cam->transform().position().xy();
        cameraSize = cam->orthographicSize();
        listScrolled = content ? content->anchoredPosition().y : 0.0f;
    }
};

// A camera the player pans and zooms over a plain world, and a scrolling list on the right.
void buildViewScene(eng::Scene& s) {
    eng::GameObject* target = s.createObject("CameraTarget");
    eng::GameObject* cam = s.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setLocalPosition({0, 0, -10});
    cam->addComponent<eng::Camera>()->setOrthographicSize(5.0f);
    auto* controller = cam->addComponent<eng::CameraController2D>();
    controller->addTarget(&target->transform());
    controller->setSmoothTime(0.0f);
    controller->setZoomLimits(2.0f, 8.0f);

    eng::GameObject* hud = s.createObject("HUD");
    hud->addComponent<eng::Canvas>();
    eng::GameObject* view = s.createObject("List", hud);
    auto* viewRect = view->addComponent<eng::RectTransform>();
    viewRect->setAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    viewRect->setSizeDelta({300, 600});
    viewRect->setAnchoredPosition({-150, 0});
    view->addComponent<eng::Image>();
    auto* scroll = view->addComponent<eng::ScrollRect>();
    eng::GameObject* content = s.createObject("Content", view);
    auto* contentRect = content->addComponent<eng::RectTransform>();
    contentRect->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect->setPivot({0.5f, 1.0f});
    contentRect->setSizeDelta({0, 3000});
    scroll->setContent(contentRect);
    s.createObject("Log")->addComponent<ViewLog>()->content = contentRect;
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
        eng::SceneRegistry::registerScene("FrameLogScene", buildFrameLogScene);
        eng::SceneRegistry::registerScene("ViewScene", buildViewScene);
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

// A drag over the town pans the camera the way a finger does (the world follows it), a wheel
// step over the town zooms, and a drag or a wheel step over a list scrolls the list, not the
// town. The screen is 540 x 960 and the list covers its right 150 pixels from y 330 to 630.
TEST_F(ScriptedRunTest, DragsAndWheelStepsPanZoomAndScroll) {
    Options o = options("");
    o.scene = "ViewScene";
    o.seconds = 6.0;
    const auto run = [&](const std::string& name, const std::string& text) {
        o.script = write(name, text);
        ViewLog::cameraAt = {};
        ViewLog::cameraSize = 0.0f;
        ViewLog::listScrolled = 0.0f;
        ASSERT_EQ(runGame(o), 0);
    };
    // 96 pixels a world unit at size 5: 192 pixels left and 96 up move the view 2 right, 1 down.
    run("pan.txt", "at 1 drag 300 500 108 404 0.5\n");
    EXPECT_NEAR(ViewLog::cameraAt.x, 2.0f, 0.05f);
    EXPECT_NEAR(ViewLog::cameraAt.y, -1.0f, 0.05f);
    EXPECT_FLOAT_EQ(ViewLog::listScrolled, 0.0f);
    run("zoom.txt", "at 1 wheel 2 200 480\nat 2 wheel -1\n");
    EXPECT_NEAR(ViewLog::cameraSize, 5.0f * 0.9f, 1e-3f);
    EXPECT_NEAR(ViewLog::cameraAt.x, 0.0f, 1e-3f);
    run("list.txt", "at 1 drag 470 620 470 340 0.4\nat 2 wheel -2 470 480\n");
    EXPECT_GT(ViewLog::listScrolled, 300.0f);
    EXPECT_NEAR(ViewLog::cameraSize, 5.0f, 1e-3f) << "a wheel step over the list zooms nothing";
    EXPECT_NEAR(ViewLog::cameraAt.x, 0.0f, 1e-3f) << "a drag on the list pans nothing";
}

TEST_F(ScriptedRunTest, ABadLineStopsBeforeTheFirstFrame) {
    const std::string script = write("bad.txt", "at 1 tap House\nat two quit\n");
    EXPECT_EQ(runGame(options(script)), 2);
    EXPECT_TRUE(g_events.empty());
    EXPECT_FALSE(fs::exists(dir / "data" / "SaveFile.es3"));
}

// Index of the first event from `from` on that starts with `prefix`, or -1.
int indexOf(const std::string& prefix, std::size_t from = 0) {
    for (std::size_t i = from; i < g_events.size(); ++i)
        if (g_events[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
}

// A paused app runs no frames: the steps up to the resume apply at once, in order, so the
// pause and the resume come in one frame with no step of the game between them, game time
// goes on from where it stopped, and only the wall clock moved.
TEST_F(ScriptedRunTest, APauseRunsNoFramesUntilItsResume) {
    Options o = options(write("pause.txt", "at 1 pause\nat 2 advance-wall 3600\nat 2.5 tap Nowhere\nat 3 resume\n"));
    o.scene = "FrameLogScene";
    o.seconds = 4.0;
    FrameLog::gameAt.clear();
    FrameLog::wallAt.clear();
    ASSERT_EQ(runGame(o), 0);
    ASSERT_GE(FrameLog::gameAt.size(), 3u);
    const int paused = indexOf("pause@");
    const int resumed = indexOf("resume@", static_cast<std::size_t>(paused + 1));
    ASSERT_GE(paused, 0);
    ASSERT_EQ(resumed, paused + 1) << "no frame's steps between the pause and its resume";
    EXPECT_EQ(g_events[static_cast<std::size_t>(paused)].substr(6), g_events[static_cast<std::size_t>(resumed)].substr(7));
    EXPECT_DOUBLE_EQ(FrameLog::gameAt[1], FrameLog::gameAt[2]);
    EXPECT_NEAR(FrameLog::gameAt[2], 1.0, 0.05);
    EXPECT_NEAR((FrameLog::wallAt[2] - FrameLog::wallAt[1]).totalSeconds(), 3600.0, 1e-6);
    ASSERT_GT(resumed, 0);
    ASSERT_GE(indexOf("update@", static_cast<std::size_t>(resumed)), 0) << "frames go on after the resume";
    EXPECT_TRUE(eng::Log::contains("no object 'Nowhere'")) << "steps inside the pause still apply";

    // A script that ends inside a pause: the app never comes back, no frame follows.
    g_events.clear();
    o.script = write("away.txt", "at 1 pause\nat 1.5 advance-wall 60\n");
    ASSERT_EQ(runGame(o), 0);
    const int away = indexOf("pause@");
    ASSERT_GE(away, 0);
    for (std::size_t i = static_cast<std::size_t>(away) + 1; i < g_events.size(); ++i)
        EXPECT_NE(g_events[i].rfind("update@", 0), 0u) << g_events[i];
}

// The window minimised is the app in the background: the loop waits for the window's events
// and runs no frame until it is restored; the time it was away is no frame time.
TEST_F(ScriptedRunTest, AMinimisedWindowRunsNoFramesAndWaitsForItsEvents) {
    eng::TestHost host;
    eng::PresentationOptions po;
    po.headless = false;
    po.acceptDummyDriver = true;
    eng::Presentation& p = eng::Presentation::install(host.engine(), po);
    if (p.headless()) GTEST_SKIP() << "SDL could not open even a dummy window";
    host.load(buildFrameLogScene);
    eng::Engine& engine = host.engine();
    ASSERT_TRUE(runWindowTurn(engine, p));
    g_events.clear();

    const auto push = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    push(SDL_WINDOWEVENT_MINIMIZED);
    host.clock().advance(1.0 / 60.0);
    ASSERT_TRUE(runWindowTurn(engine, p)); // the frame that hears of it
    ASSERT_TRUE(p.suspended());
    const double gameAtPause = eng::Time::timeAsDouble();
    const std::size_t seen = g_events.size();

    // An hour in the background; the restore is waiting in the queue, so the wait returns at once.
    host.clock().advance(3600.0);
    push(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(runWindowTurn(engine, p, 0));
    EXPECT_FALSE(p.suspended());
    ASSERT_EQ(g_events.size(), seen + 1);
    EXPECT_EQ(g_events.back().rfind("resume@", 0), 0u) << "no frame ran while minimised";

    ASSERT_TRUE(runWindowTurn(engine, p));
    EXPECT_EQ(g_events.back().rfind("update@", 0), 0u);
    EXPECT_LT(eng::Time::timeAsDouble() - gameAtPause, 1e-6) << "the hour away is no game time";
}

// A headless run over a folder an earlier run used goes on from the latest moment that run saw:
// its simulated clock does not start behind it, so a scripted absence is offered as one.
TEST_F(ScriptedRunTest, AScriptedAbsenceOverAUsedFolderIsOfferedAsTimeAway) {
    Options o = options(write("ahead.txt", "at 1 advance-wall 7200\n"));
    o.scene = "City";
    o.seconds = 2.0;
    {
        eng::TestHost host(o.dataDir);
        apptest::markTutorialSeen();
        eng::Prefs::save();
        host.shutdown();
    }
    ASSERT_EQ(runGame(o), 0); // the first run ends two hours past where the next one's clock starts
    o.script = write("away.txt", "at 2 pause\nat 2 advance-wall 3600\nat 2 resume\n");
    o.seconds = 8.0;
    double offered = 0.0;
    const FrameWatch watch = [&offered](eng::Engine& engine) {
        eng::GameObject* go = engine.scene()->find(std::string("HUD/") + OfflineManager::kDialogName);
        if (const DialogOffline* d = go && go->activeInHierarchy() ? go->getComponent<DialogOffline>() : nullptr)
            offered = std::max(offered, d->travelTime_Second);
    };
    ASSERT_EQ(runGame(o, watch), 0);
    EXPECT_NEAR(offered, 3600.0, 5.0) << "the hour away is offered";
}

// A folder or a missing file in place of the script: refused before the first frame.
TEST_F(ScriptedRunTest, AScriptThatCannotBeReadIsRefused) {
    fs::create_directories(dir / "folder");
    for (const fs::path& bad : {dir / "folder", dir / "missing.txt"}) {
        eng::Log::clearCaptured();
        EXPECT_EQ(runGame(options(bad.string())), 2) << bad;
        EXPECT_TRUE(g_events.empty()) << bad;
        EXPECT_FALSE(fs::exists(dir / "data" / "SaveFile.es3")) << bad;
    }
    std::string error;
    EXPECT_FALSE(eng::InputScript::load((dir / "folder").string(), error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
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
    EXPECT_EQ(doc["buildings"].size(), CityMap::sites().size());
    bool hall = false;
    for (const auto& b : doc["buildings"])
        if (b["id"] == "CityHall") hall = b["tag"] == "CityHall" && b["level"] == 1;
    EXPECT_TRUE(hall);
    EXPECT_TRUE(doc["constructions"].empty());
}

// The list of the maker's other apps is fetched from the address the option gives; only an
// http or https address is taken.
TEST_F(ScriptedRunTest, ThePromotedAppsOptionSaysWhereTheListIsFetched) {
    auto client = std::make_unique<eng::HttpClientHeadless>();
    const eng::HttpClientHeadless* http = client.get();
    eng::HttpClient::install(std::move(client));
    const std::string saved = LoadListAds::hostName;
    Options o = options("");
    o.scene = "City";
    o.seconds = 1.0;
    std::string error;
    const auto parsed = parseOptions({"--promoted-apps", "http://127.0.0.1:8000/base/game1.txt"}, error);
    ASSERT_TRUE(parsed) << error;
    o.promotedApps = parsed->promotedApps;
    ASSERT_EQ(runGame(o), 0);
    EXPECT_NE(std::find(http->requested().begin(), http->requested().end(), "http://127.0.0.1:8000/base/game1.txt"),
              http->requested().end());
    LoadListAds::hostName = saved;
    eng::HttpClient::install(std::make_unique<eng::HttpClientHeadless>());

    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "127.0.0.1:8000/base/game1.txt"}) {
        EXPECT_FALSE(parseOptions({"--promoted-apps", bad}, error)) << bad;
        EXPECT_NE(error.find("--promoted-apps"), std::string::npos) << error;
    }
    EXPECT_FALSE(parseOptions({"--promoted-apps"}, error));
}

// A data folder where the save file, the preferences or both cannot be written (a folder stands
// where a temp file goes): the run ends with one line for each file that failed, naming it and
// why; "the game was not saved" only when the save file was not; the exit status says which
// (3 the save file, 4 only the preferences); the last good copy of a failed file stays as it was.
TEST_F(ScriptedRunTest, ARunWhoseLastSaveFailedSaysWhichFileAndExitsWithAnError) {
    struct Case {
        const char* name;
        bool saveFails, prefsFail;
        int status;
    };
    const Case cases[] = {
        {"save", true, false, 3},
        {"prefs", false, true, 4},
        {"both", true, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = dir / c.name;
        {
            // A player past the first-run tutorial: each run notes its moment of leaving.
            eng::TestHost host(data.string());
            apptest::markTutorialSeen();
            eng::Prefs::save();
            host.shutdown();
        }
        ASSERT_EQ(runProgram("--headless --seconds 2 --seed 3 --data-dir " + data.string()), 0);
        const fs::path save = data / "SaveFile.es3";
        const fs::path prefs = data / "prefs.json";
        const std::string goodSave = readFile(save);
        const std::string goodPrefs = readFile(prefs);
        ASSERT_FALSE(goodSave.empty());
        if (c.saveFails) fs::create_directory(data / "SaveFile.es3.tmp");
        if (c.prefsFail) fs::create_directory(data / "prefs.json.tmp");
        const fs::path out = dir / "out.txt";
        const std::string cmd = std::string(HALLSTEAD_EXE) + " --headless --seconds 3 --seed 3 --data-dir " +
                                data.string() + " >" + out.string() + " 2>&1";
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.status);
        const std::string said = readFile(out);
        const std::string gameLine = "hallstead: the game was not saved: cannot write " + save.string() + ": ";
        const std::string prefsLine = "hallstead: the preferences were not saved: cannot write " + prefs.string() + ": ";
        EXPECT_EQ(said.find(gameLine) != std::string::npos, c.saveFails) << said;
        EXPECT_EQ(said.find(prefsLine) != std::string::npos, c.prefsFail) << said;
        EXPECT_EQ(said.find("the game was not saved: cannot write " + prefs.string()), std::string::npos) << said;
        EXPECT_EQ(readFile(save) == goodSave, c.saveFails);
        EXPECT_EQ(readFile(prefs) == goodPrefs, c.prefsFail);
    }
}

TEST(ProgramOptionsTest, BadFlagsExitWithUsage) {
    EXPECT_EQ(runProgram("--no-such-flag"), 2);
    EXPECT_EQ(runProgram("--seconds"), 2);
    EXPECT_EQ(runProgram("--seconds abc"), 2);
    EXPECT_EQ(runProgram("--seed -1"), 2);
    // A time the run cannot keep is refused before anything starts.
    EXPECT_EQ(runProgram("--headless --seconds 1e17"), 2);
    EXPECT_EQ(runProgram("--headless --seconds 1000000001"), 2);
    for (const char* size : {"1280", "0x720", "1280x", "x720", "1280x720x2", "-5x10", "99999x10"})
        EXPECT_EQ(runProgram(std::string("--screenshot-size ") + size), 2) << size;
    EXPECT_EQ(runProgram("--help"), 0);
}

} // namespace
