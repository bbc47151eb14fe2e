#include "foundation/FrameRateManager.h"

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Time.h"

void FrameRateManager::awake()
{
    eng::Time::setVSyncCount(0);
    eng::Time::setTargetFrameRate(MaxRate);
    currentFrameTime = eng::Time::realtimeSinceStartup();
    startRoutine(WaitForNextFrame());
}

eng::Routine FrameRateManager::WaitForNextFrame()
{
    while (true) {
        co_await eng::endOfFrame();
        currentFrameTime += 1.0 / static_cast<double>(TargetFrameRate);
        const double now = eng::Time::realtimeSinceStartup();
        // The sleep stops 10 ms short of the slot; the spin takes the rest precisely.
        const double remaining = currentFrameTime - now - 0.01;
        if (remaining > 0.0) {
            const auto millis = static_cast<long long>(remaining * 1000.0);
            eng::Engine::current().clock().sleepFor(static_cast<double>(millis) / 1000.0);
        }
        if (now < currentFrameTime) spinUntil(currentFrameTime);
    }
}

void FrameRateManager::spinUntil(double until)
{
    eng::Clock& clock = eng::Engine::current().clock();
    // A simulated clock does not move while it is read; the spin's time passes on it at once.
    if (auto* simulated = dynamic_cast<eng::SimulatedClock*>(&clock)) {
        const double now = eng::Time::realtimeSinceStartup();
        if (now < until) simulated->advance(until - now);
        return;
    }
    while (eng::Time::realtimeSinceStartup() < until) {
    }
}
