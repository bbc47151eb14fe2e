/*
 * Runs the game loop around one scene: each frame advances the clocks, steps the scene and modules
 * in a fixed order, then switches scenes and writes changed stores. A scene asked for while steps
 * run is parked in pendingLoad_, guarded by inFrame_ and dispatching_, and loaded once both are
 * clear. App events go to the scene first and then, on a pause or quit, to the save files. The
 * engine also keeps the latest moment seen, so that wall time carries on across runs.
 */
#include "platform/Engine.h"

#include "platform/DateTime.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace eng {

namespace {
Engine* g_current = nullptr;
constexpr const char* kLatestMomentKey = "LatestMoment";
constexpr double kWriteRetrySeconds = 5.0;
constexpr std::int64_t kBehindWorthWarningMicros = 1000000;
} // namespace

Engine* Engine::currentPtr() { return g_current; }

// Needs a living engine; currentPtr is the one to ask when there may be none.
Engine& Engine::current() { return *g_current; }

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    if (config_.clock) {
        clock_ = config_.clock;
    } else {
        ownedClock_ = std::make_unique<SystemClock>();
        // A clock from the config is only borrowed and must outlive the engine; just the system
        // clock made here is owned.
        clock_ = ownedClock_.get();
    }
    if (!config_.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(config_.dataDir, ec);
        if (ec) Log::error("Cannot create data folder " + config_.dataDir + ": " + ec.message());
    }
    saves_ = std::make_unique<SaveStore>(config_.dataDir);
    time_.startReal = clock_->monotonicSeconds();
    // The first frame's delta thus counts from construction, not from the zero of the monotonic
    // clock.
    time_.lastFrameReal = time_.startReal;
    Random::seed(config_.seed);
    // Engines nest: the destructor puts the previous one and its time back.
    previous_ = g_current;
    g_current = this;
    Time::current_ = &time_;
}

Engine::~Engine() {
    if (!crashed_) {
        if (scene_) unloadScene();
        flushStores();
    }
    scene_.reset();
    modules_.clear();
    if (g_current == this) {
        g_current = previous_;
        Time::current_ = previous_ ? &previous_->time_ : nullptr;
    }
}

KeyValueStore& Engine::prefs() { return saves_->prefs(); }

void Engine::flushStores() { saves_->flushAll(); }

std::int64_t Engine::wallMicros() {
    const std::int64_t offset = clock_->utcOffsetMicros();
    // The latest moment is compared and kept in UTC and the offset added again at the end, so a
    // change of time zone moves the result without looking like a clock set back.
    const std::int64_t utc = subSaturated64(clock_->wallMicros(), offset);
    if (!latestRead_) {
        latestRead_ = true;
        const KeyValueStore& p = prefs();
        if (p.has(kLatestMomentKey)) {
            const DateTime saved = p.getDateTime(kLatestMomentKey, DateTime(utc));
            // Under a second is no clock set back worth a word (a run's last moment and the
            // next start's reading differ by that much).
            const std::int64_t behind = subSaturated64(saved.micros(), utc);
            if (behind >= kBehindWorthWarningMicros)
                Log::warning("The clock reads " + DateTime(utc).toIsoUtcString() + ", " + std::to_string(behind / 1000000) +
                             " s before the latest moment seen, " + saved.toIsoUtcString() +
                             ": the game's time goes on from that moment as time passes, and follows the clock again "
                             "once the clock is past it");
            // The saved moment has to go in before the first read below, or that read would not
            // know of it.
            latest_.seen(saved.micros());
        }
    }
    return addSaturated64(latest_.read(utc, clock_->monotonicSeconds()), offset);
}

std::optional<std::int64_t> Engine::savedLatestMoment() {
    const KeyValueStore& p = prefs();
    if (!p.has(kLatestMomentKey)) return std::nullopt;
    return p.getDateTime(kLatestMomentKey, DateTime{}).micros();
}

void Engine::keepLatestMoment() {
    // Without a reading in this run there is nothing newer, and the saved moment stays as it is.
    if (!latest_.known()) return;
    KeyValueStore& p = prefs();
    const DateTime latest(latest_.value());
    if (!p.has(kLatestMomentKey) || p.getDateTime(kLatestMomentKey, DateTime{}) != latest) p.setDateTime(kLatestMomentKey, latest);
}

void Engine::addModule(std::unique_ptr<EngineModule> module) { modules_.push_back(std::move(module)); }

void Engine::notifyObjectDestroyed(GameObject* object) {
    for (auto& m : modules_) m->onObjectDestroyed(object);
}

bool Engine::loadScene(const std::string& name) {
    const SceneBuilder* b = SceneRegistry::find(name);
    if (!b) {
        Log::error("No scene named " + name);
        return false;
    }
    loadScene(*b, name);
    return true;
}

void Engine::loadScene(SceneBuilder builder, const std::string& name) {
    // While steps run (a frame, or app events) the scene they iterate must stay: switch after.
    if (inFrame_ || dispatching_) {
        // A later request replaces one still waiting, so the last scene asked for wins.
        pendingLoad_ = [this, builder = std::move(builder), name] { doLoad(builder, name); };
        return;
    }
    doLoad(std::move(builder), name);
}

void Engine::unloadScene() {
    if (!scene_) return;
    // Disable and destroy steps may ask for a scene: it waits until this one is gone.
    const bool wasDispatching = dispatching_;
    dispatching_ = true;
    scene_->teardown();
    dispatching_ = wasDispatching;
    // Modules hear of it after the teardown but before the scene is deleted.
    for (auto& m : modules_) m->onSceneUnloaded();
    scene_.reset();
}

void Engine::doLoad(SceneBuilder builder, std::string name) {
    auto next = std::make_unique<Scene>(this, std::move(name));
    // Kept objects must move to the next scene before the unload, or they would be torn down with
    // the old one.
    if (scene_) scene_->handOverKept(*next);
    unloadScene();
    scene_ = std::move(next);
    time_.levelLoadTime = time_.gameTime;
    // A scene asked for during the build waits for the runPendingLoad below instead of replacing
    // the one being built.
    dispatching_ = true;
    scene_->build(builder);
    // The cold-start resume: what a return to the app does, once at load.
    scene_->sendPause(false);
    dispatching_ = false;
    runPendingLoad();
}

void Engine::frame() {
    inFrame_ = true;
    const double now = clock_->monotonicSeconds();
    // A clock that steps back gives a delta of 0, and a long stall is cut to kMaxDelta, so game
    // time falls behind real time rather than leaping.
    const double real = std::max(0.0, now - time_.lastFrameReal);
    time_.lastFrameReal = now;
    time_.unscaledDeltaTime = std::min(real, TimeState::kMaxDelta);
    time_.deltaTime = time_.unscaledDeltaTime * static_cast<double>(time_.timeScale);
    time_.unscaledTime += time_.unscaledDeltaTime;
    time_.gameTime += time_.deltaTime;
    ++time_.frameCount;

    for (auto& m : modules_) m->beginFrame();
    if (Scene* s = scene_.get()) {
        s->runStarts();
        // Catches up in whole steps and carries the rest over: with a step of 0.02 and a lead of
        // 0.05 it runs twice and leaves 0.01. The small tolerance keeps rounding from putting off
        // a step that is due now.
        while (time_.fixedTime + TimeState::kFixedDelta <= time_.gameTime + 1e-9) {
            time_.fixedTime += TimeState::kFixedDelta;
            s->runFixedUpdate();
        }
        s->runUpdate();
        s->runRoutines(false);
        s->runLateUpdate();
        // What this frame made starts before it is first drawn: a dialog shows at once as its
        // start lays it out, not for one frame as it was built.
        s->runStarts();
    }
    for (auto& m : modules_) m->afterLateUpdate();
    for (auto& m : modules_) m->render();
    if (Scene* s = scene_.get()) {
        s->runRoutines(true);
        s->runDestroys(time_.gameTime);
    }
    // Must be cleared first, as runPendingLoad does nothing while it is set.
    inFrame_ = false;
    runPendingLoad();
    // If a write fails at now = 100, frames leave the stores alone until 105, even when they are
    // dirty.
    if (saves_->anyDirty() && now >= nextWriteTry_ && !saves_->flushAll()) nextWriteTry_ = now + kWriteRetrySeconds;
    for (auto& m : modules_) m->endFrame();
}

void Engine::dispatch(void (Scene::*send)(bool), bool value) {
    if (scene_) {
        dispatching_ = true;
        (scene_.get()->*send)(value);
        dispatching_ = false;
    }
    runPendingLoad();
}

void Engine::runPendingLoad() {
    if (!pendingLoad_ || inFrame_ || dispatching_) return;
    // Taken out before the call, because the load may park another request and runs this method
    // again at its end; clearing it afterwards would lose that request.
    auto load = std::move(pendingLoad_);
    pendingLoad_ = nullptr;
    load();
}

void Engine::sendPause(bool paused) {
    dispatch(&Scene::sendPause, paused);
    if (!paused) return;
    // Goes in before the flush so that the same write carries it.
    keepLatestMoment();
    flushStores();
}

void Engine::sendFocus(bool focused) { dispatch(&Scene::sendFocus, focused); }

// Does not run a pending load: a scene asked for while quitting is not built here.
void Engine::sendQuit() {
    if (scene_) {
        dispatching_ = true;
        scene_->sendQuit();
        dispatching_ = false;
    }
    keepLatestMoment();
    flushStores();
}

void Engine::sendExitEvents() {
    if (exitSent_) return;
    // Set before sending, so a handler that asks for the exit again returns at once.
    exitSent_ = true;
    sendPause(true);
    sendQuit();
}

void Engine::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    sendExitEvents();
    unloadScene();
    // Writes once more, for what the teardown steps changed after the quit's own flush.
    flushStores();
}

} // namespace eng
