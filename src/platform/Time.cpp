#include "platform/Time.h"

#include "platform/Engine.h"

#include <cmath>

namespace eng {

namespace {
TimeState& ts() {
    static TimeState fallback;
    Engine* e = Engine::currentPtr();
    return e ? e->time() : fallback;
}
} // namespace

float Time::time() { return static_cast<float>(ts().gameTime); }
double Time::timeAsDouble() { return ts().gameTime; }
float Time::deltaTime() { return static_cast<float>(ts().deltaTime); }
float Time::unscaledTime() { return static_cast<float>(ts().unscaledTime); }
double Time::unscaledTimeAsDouble() { return ts().unscaledTime; }
float Time::unscaledDeltaTime() { return static_cast<float>(ts().unscaledDeltaTime); }
float Time::timeSinceLevelLoad() { return static_cast<float>(ts().gameTime - ts().levelLoadTime); }
double Time::timeSinceLevelLoadAsDouble() { return ts().gameTime - ts().levelLoadTime; }
double Time::timeBeforeSinceLevelLoad(float seconds) {
    const TimeState& t = ts();
    const double s = static_cast<double>(seconds);
    // A float is within a few millionths of its value of the double it was rounded from.
    const double margin = 1e-3 + (std::fabs(s) + std::fabs(t.levelLoadTime)) * 1e-6;
    return t.levelLoadTime + s - margin;
}

double Time::realtimeSinceStartup() {
    Engine* e = Engine::currentPtr();
    return e ? e->clock().monotonicSeconds() - e->time().startReal : 0.0;
}

std::uint64_t Time::frameCount() { return ts().frameCount; }
float Time::timeScale() { return ts().timeScale; }
void Time::setTimeScale(float scale) { ts().timeScale = scale < 0.0f ? 0.0f : scale; }
int Time::targetFrameRate() { return ts().targetFrameRate; }
void Time::setTargetFrameRate(int fps) { ts().targetFrameRate = fps; }
int Time::vSyncCount() { return ts().vSyncCount; }
void Time::setVSyncCount(int count) { ts().vSyncCount = count; }

} // namespace eng
