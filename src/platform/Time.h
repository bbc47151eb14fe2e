// Frame time and clocks of the running engine, read through static calls as game code expects.
#pragma once

#include <cstdint>

namespace eng {

class Time {
public:
    // Game time: scaled by the time scale, advanced once per frame.
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    // Game seconds of one fixed step: a constant, so that per-step code reads it without a call.
    static constexpr double kFixedDeltaTime = 0.02;
    static float fixedDeltaTime() { return static_cast<float>(kFixedDeltaTime); }
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float unscaledDeltaTime();
    // Game seconds since the current scene finished loading.
    static float timeSinceLevelLoad();
    static double timeSinceLevelLoadAsDouble();
    // A game time no later than the first one at which timeSinceLevelLoad() reaches seconds:
    // a step waiting for that moment compares the game time against it, and only from then
    // on makes the exact test (the margin covers the float's rounding and the doubles').
    static double timeBeforeSinceLevelLoad(float seconds);
    // Real seconds since the engine started (not scaled, not capped).
    static double realtimeSinceStartup();
    static std::uint64_t frameCount();

    static float timeScale();
    static void setTimeScale(float scale);
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static int vSyncCount();
    static void setVSyncCount(int count);
};

} // namespace eng
