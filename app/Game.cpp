#include "Game.h"

#include "CityScene.h"
#include "Report.h"
#include "SaveErrorNotice.h"

#include "foundation/LoadListAds.h"

#include "platform/AppServices.h"
#include "platform/AppServicesModule.h"
#include "platform/AudioMixer.h"
#include "platform/Camera.h"
#include "platform/DataPaths.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HttpClient.h"
#include "platform/Input.h"
#include "platform/InputScript.h"
#include "platform/KeyValueStore.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/ScriptRunner.h"
#include "platform/Time.h"
#include "platform/headless/TestHost.h"
#include "platform/sdl/AppServicesDesktop.h"
#include "platform/sdl/AudioMixerSdl.h"
#include "platform/sdl/HttpClientCurl.h"

#include <csignal>
#include <iostream>
#include <memory>

namespace {

volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

constexpr double kFrame = 1.0 / 60.0;

// The desktop's own backends; headless runs keep the recording ones (no sound, no network,
// links only logged), so a simulated run is repeatable.
void installServices(const Options& o, bool real) {
    eng::Log::openFileInFolder(o.dataDir);
    if (real) {
        eng::HttpClient::install(std::make_unique<eng::HttpClientCurl>());
        eng::AudioMixer::install(std::make_unique<eng::AudioMixerSdl>());
        eng::AppServices::install(std::make_unique<eng::AppServicesDesktop>());
    }
    const std::string& data = eng::DataPaths::dataRoot();
    eng::AudioMixer::current().load(data + "/sounds/sounds.json");
}

void loadTexts() { eng::Localization::current().load(eng::DataPaths::dataRoot() + "/lang"); }

// Presses and releases the pointer at a screen point: the release comes a frame later, well
// inside the tap time.
void tapAt(eng::ScriptRunner& runner, eng::Vec2 screen) {
    eng::Input::injectPointerMove(screen);
    eng::Input::injectPointerButton(0, true, screen);
    runner.later([screen] { eng::Input::injectPointerButton(0, false, screen); });
}

eng::Vec2 toScreen(eng::Vec3 world) {
    eng::Camera* cam = eng::Camera::main();
    return cam ? cam->worldToScreen(world) : eng::Vec2{world.x, world.y};
}

std::unique_ptr<eng::ScriptRunner> makeRunner(eng::InputScript script, eng::Engine& engine, eng::SimulatedClock* clock) {
    auto runner = std::make_unique<eng::ScriptRunner>(std::move(script));
    eng::ScriptRunner* r = runner.get();
    runner->tapObject = [r, &engine](const std::string& path) {
        eng::Scene* scene = engine.scene();
        eng::GameObject* g = scene ? scene->find(path) : nullptr;
        if (!g || !g->activeInHierarchy()) return false;
        tapAt(*r, toScreen(g->transform().position()));
        return true;
    };
    runner->tapWorld = [r](double x, double y) { tapAt(*r, toScreen({static_cast<float>(x), static_cast<float>(y), 0})); };
    runner->tapScreen = [r](double x, double y) { tapAt(*r, {static_cast<float>(x), static_cast<float>(y)}); };
    runner->pointerDown = [](double x, double y) {
        const eng::Vec2 at{static_cast<float>(x), static_cast<float>(y)};
        eng::Input::injectPointerMove(at);
        eng::Input::injectPointerButton(0, true, at);
    };
    runner->pointerMove = [](double x, double y) { eng::Input::injectPointerMove({static_cast<float>(x), static_cast<float>(y)}); };
    runner->pointerUp = [](double x, double y) {
        eng::Input::injectPointerButton(0, false, {static_cast<float>(x), static_cast<float>(y)});
    };
    runner->wheel = [](double steps) { eng::Input::injectWheel(static_cast<float>(steps)); };
    runner->keyBack = [r] {
        eng::Input::injectKey(eng::KeyCode::Escape, true);
        r->later([] { eng::Input::injectKey(eng::KeyCode::Escape, false); });
    };
    runner->pause = [&engine](bool p) { engine.sendPause(p); };
    runner->advanceWall = [clock](double s) {
        if (clock) clock->advanceWall(s);
        else eng::Log::warning("advance-wall needs a headless run");
    };
    runner->screenshot = [](const std::string& file) {
        if (eng::Presentation* p = eng::Presentation::current(); !p || !p->screenshot(file))
            eng::Log::error("Cannot write screenshot " + file);
    };
    runner->quit = [&engine] { engine.requestQuit(); };
    return runner;
}

struct RunEnd {
    const Options& o;
    int finish(eng::Engine& engine) {
        if (!o.screenshot.empty()) {
            eng::Presentation* p = eng::Presentation::current();
            if (!p || !p->screenshot(o.screenshot)) {
                eng::Log::error("Cannot write screenshot " + o.screenshot);
                return 1;
            }
        }
        // The report shows what the exit events saved, with the scene still standing.
        engine.sendExitEvents();
        int code = 0;
        if (!o.report.empty() && !writeReport(o.report, engine.scene())) code = 1;
        // A play that could not be kept must not look like one that was: one line for each
        // file whose last write failed (the one on disk is its last good write).
        const eng::SaveStore& saves = engine.saves();
        for (const eng::KeyValueStore::WriteError& error : saves.writeErrors()) {
            const bool prefs = eng::SaveStore::isPrefsPath(error.file);
            std::cerr << "hallstead: " << (prefs ? "the preferences were not saved" : "the game was not saved")
                      << ": cannot write " << error.file << ": " << error.reason() << " (the last good copy is kept)\n";
        }
        if (saves.saveFileFailed()) code = kExitNotSaved;
        else if (!saves.writeErrors().empty() && code == 0) code = kExitPrefsNotSaved;
        return code;
    }
};

// Headless with --seconds: frames of 1/60 s on simulated game, real and wall clocks.
int runSimulated(const Options& o, std::optional<eng::InputScript> script, const FrameWatch& watch) {
    eng::TestHost host(o.dataDir, o.seed);
    // The simulated clock starts at a fixed moment; over a folder an earlier run used it goes
    // on from that run's latest moment instead, so that a scripted absence counts from there.
    host.startWallAtLatestMoment();
    eng::Engine& engine = host.engine();
    installGameModules(engine, o, false);
    if (script) engine.addModule(makeRunner(std::move(*script), engine, &host.clock()));
    if (!host.load(o.scene)) return 1;
    const long long frames = static_cast<long long>(*o.seconds / kFrame + 0.5);
    eng::ScriptRunner* runner = engine.module<eng::ScriptRunner>();
    // A script that ends inside a pause leaves the app in the background: no frame follows.
    for (long long i = 0; i < frames && !engine.quitRequested() && !g_stop && !(runner && runner->suspended()); ++i) {
        host.frames(1, kFrame);
        if (watch) watch(engine);
    }
    const int code = RunEnd{o}.finish(engine);
    host.shutdown();
    return code;
}

// A window (or headless on real clocks when there is none or none was asked for).
int runRealTime(const Options& o, std::optional<eng::InputScript> script) {
    eng::EngineConfig cfg;
    cfg.dataDir = o.dataDir;
    cfg.seed = o.seed;
    eng::Engine engine(cfg);
    eng::Presentation& presentation = installGameModules(engine, o, true);
    const bool windowed = !presentation.headless();
    engine.addModule(std::make_unique<SaveErrorNotice>(engine));
    if (script) engine.addModule(makeRunner(std::move(*script), engine, nullptr));
    if (!engine.loadScene(o.scene)) return 1;
    eng::Time::setTargetFrameRate(60);
    const double start = engine.clock().monotonicSeconds();
    eng::ScriptRunner* runner = engine.module<eng::ScriptRunner>();
    while (!engine.quitRequested() && !g_stop && !(runner && runner->suspended())) {
        const double frameStart = engine.clock().monotonicSeconds();
        if (!runWindowTurn(engine, presentation)) continue;
        if (o.seconds && eng::Time::timeSinceLevelLoadAsDouble() >= *o.seconds) break;
        // The game's frame limiter holds the rate when it runs; this only stops a spin
        // when nothing else does.
        const int fps = eng::Time::targetFrameRate() > 0 ? eng::Time::targetFrameRate() : 60;
        const double left = 1.0 / fps - (engine.clock().monotonicSeconds() - frameStart);
        if (left > 0.002) engine.clock().sleepFor(left - 0.001);
    }
    (void)start;
    (void)windowed;
    const int code = RunEnd{o}.finish(engine);
    engine.shutdown();
    return code;
}

} // namespace

eng::Presentation& installGameModules(eng::Engine& engine, const Options& o, bool realServices) {
    installServices(o, realServices);
    loadTexts();
    engine.addModule(std::make_unique<eng::AppServicesModule>());
    eng::PresentationOptions po;
    po.headless = o.headless || !realServices;
    po.renderer = o.renderer == "software" ? eng::WindowRenderer::Software
                  : o.renderer == "gpu"    ? eng::WindowRenderer::Accelerated
                                           : eng::WindowRenderer::Automatic;
    if (po.headless) {
        po.width = o.screenWidth;
        po.height = o.screenHeight;
    }
    return eng::Presentation::install(engine, po);
}

bool runWindowTurn(eng::Engine& engine, eng::Presentation& presentation, int waitMs) {
    if (!presentation.suspended()) {
        engine.frame();
        return true;
    }
    presentation.waitForWindowEvents(waitMs);
    // The next frame measures its time from here, not from the last frame before the wait.
    engine.time().lastFrameReal = engine.clock().monotonicSeconds();
    return false;
}

int runGame(const Options& o) { return runGame(o, {}); }

int runGame(const Options& o, const FrameWatch& watch) {
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::optional<eng::InputScript> script;
    if (!o.script.empty()) {
        std::string error;
        script = eng::InputScript::load(o.script, error);
        if (!script) {
            std::cerr << "hallstead: " << o.script << ": " << error << "\n";
            return 2;
        }
    }
    if (!o.promotedApps.empty()) LoadListAds::hostName = o.promotedApps;
    registerGameContent();
    if (o.headless && o.seconds) return runSimulated(o, std::move(script), watch);
    return runRealTime(o, std::move(script));
}
