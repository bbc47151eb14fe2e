#include "platform/Time.h"

#include "platform/Engine.h"

#include <cmath>

namespace eng {

double Time::timeBeforeSinceLevelLoad(float seconds) {
    const TimeState& t = state();
    const double s = static_cast<double>(seconds);
    // A float is within a few millionths of its value of the double it was rounded from.
    const double margin = 1e-3 + (std::fabs(s) + std::fabs(t.levelLoadTime)) * 1e-6;
    return t.levelLoadTime + s - margin;
}

double Time::realtimeSinceStartup() {
    Engine* e = Engine::currentPtr();
    return e ? e->clock().monotonicSeconds() - e->time().startReal : 0.0;
}

void Time::setTimeScale(float scale) { state().timeScale = scale < 0.0f ? 0.0f : scale; }
void Time::setTargetFrameRate(int fps) { state().targetFrameRate = fps; }
void Time::setVSyncCount(int count) { state().vSyncCount = count; }

} // namespace eng
