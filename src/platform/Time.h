// Frame time and clocks of the running engine, read through static calls as game code expects.
#pragma once

#include <cstdint>

namespace eng {

// The clocks an engine keeps, advanced by it once per frame.
struct TimeState {
    double gameTime = 0.0;
    double deltaTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedTime = 0.0;
    double levelLoadTime = 0.0;
    double startReal = 0.0;
    double lastFrameReal = 0.0;
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0;
    int targetFrameRate = -1;
    int vSyncCount = 0;
    static constexpr double kFixedDelta = 0.02;
    // A long stall (debugger, suspended laptop) counts as at most this much game time.
    static constexpr double kMaxDelta = 1.0 / 3.0;
};

// The reads are inline: every step of a town's worth of components reads the clocks, and a
// call into the engine for each read is what such a frame would spend its time on.
class Time {
public:
    // Game time: scaled by the time scale, advanced once per frame.
    static float time() { return static_cast<float>(state().gameTime); }
    static double timeAsDouble() { return state().gameTime; }
    static float deltaTime() { return static_cast<float>(state().deltaTime); }
    static float fixedDeltaTime() { return static_cast<float>(TimeState::kFixedDelta); }
    static float unscaledTime() { return static_cast<float>(state().unscaledTime); }
    static double unscaledTimeAsDouble() { return state().unscaledTime; }
    static float unscaledDeltaTime() { return static_cast<float>(state().unscaledDeltaTime); }
    // Game seconds since the current scene finished loading.
    static float timeSinceLevelLoad() { return static_cast<float>(state().gameTime - state().levelLoadTime); }
    static double timeSinceLevelLoadAsDouble() { return state().gameTime - state().levelLoadTime; }
    // A game time no later than the first one at which timeSinceLevelLoad() reaches seconds:
    // a step waiting for that moment compares the game time against it, and only from then
    // on makes the exact test (the margin covers the float's rounding and the doubles').
    static double timeBeforeSinceLevelLoad(float seconds);
    // Real seconds since the engine started (not scaled, not capped).
    static double realtimeSinceStartup();
    static std::uint64_t frameCount() { return state().frameCount; }

    static float timeScale() { return state().timeScale; }
    static void setTimeScale(float scale);
    static int targetFrameRate() { return state().targetFrameRate; }
    static void setTargetFrameRate(int fps);
    static int vSyncCount() { return state().vSyncCount; }
    static void setVSyncCount(int count);

private:
    friend class Engine;

    // The clocks of the current engine, or clocks of their own while none runs.
    static TimeState& state() { return current_ ? *current_ : idle_; }

    // Set by the engine as it becomes the current one, and back as it ends.
    static inline TimeState* current_ = nullptr;
    static inline TimeState idle_{};
};

} // namespace eng
