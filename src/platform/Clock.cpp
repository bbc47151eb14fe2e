#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace eng {

double SystemClock::monotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::wallMicros() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::int64_t utc = duration_cast<microseconds>(now.time_since_epoch()).count();
    const std::time_t secs = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    return utc + static_cast<std::int64_t>(local.tm_gmtoff) * 1000000LL;
}

std::int64_t SystemClock::utcOffsetMicros() const {
    const std::time_t secs = std::time(nullptr);
    std::tm local{};
    localtime_r(&secs, &local);
    return static_cast<std::int64_t>(local.tm_gmtoff) * 1000000LL;
}

void SystemClock::sleepFor(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void SimulatedClock::advance(double seconds) {
    if (seconds <= 0) return;
    mono_ += seconds;
    advanceWall(seconds);
}

void SimulatedClock::advanceWall(double seconds) {
    // Keep sub-microsecond remainders so many small steps add up exactly.
    wallFraction_ += seconds * 1e6;
    const double whole = std::floor(wallFraction_);
    wall_ += static_cast<std::int64_t>(whole);
    wallFraction_ -= whole;
}

} // namespace eng
