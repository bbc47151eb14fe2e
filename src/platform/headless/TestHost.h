// Drives an engine headless on a simulated clock: the fixture of scene tests and the
// headless program run.
#pragma once

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

#include <memory>
#include <string>

namespace eng {

class TestHost {
public:
    // An empty dataDir makes a fresh temporary folder, removed again with the host.
    explicit TestHost(std::string dataDir = {}, std::uint64_t seed = 1);
    ~TestHost();

    Engine& engine() { return *engine_; }
    SimulatedClock& clock() { return clock_; }
    Scene& scene() { return *engine_->scene(); }
    const std::string& dataDir() const { return dataDir_; }

    void load(const SceneBuilder& builder, const std::string& name = "Test");
    bool load(const std::string& sceneName);

    // Runs frames of frameSeconds on all clocks until `seconds` have passed. A frame whose
    // work already moved the clock (a sleep) is not stretched further.
    void advance(double seconds, double frameSeconds = 1.0 / 60.0);
    void frames(int count, double frameSeconds = 1.0 / 60.0);
    void frame(double frameSeconds = 1.0 / 60.0) { frames(1, frameSeconds); }

    void pause(bool paused) { engine_->sendPause(paused); }
    void focus(bool focused) { engine_->sendFocus(focused); }
    void quit() { engine_->sendQuit(); }
    // Ends the engine the way the program does on exit; a later restart() builds a new one
    // over the same data folder (and the same wall clock).
    void shutdown();
    void restart();
    // Ends the engine as a crash would: no steps, nothing written.
    void crash();
    // Moves the simulated wall clock up to the latest moment an earlier run over this data
    // folder saw, when it reads earlier: a run over a used folder then goes on from where the
    // last one left, and a step of the wall clock is time away from there.
    void startWallAtLatestMoment();

private:
    std::string dataDir_;
    bool ownsDir_ = false;
    std::uint64_t seed_ = 1;
    SimulatedClock clock_;
    double nextFrameAt_ = 0.0;
    std::unique_ptr<Engine> engine_;
};

} // namespace eng
