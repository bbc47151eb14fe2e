/*
 * Reads the system clocks, steps a simulated clock by hand, and keeps a latest UTC moment that
 * never moves back. Wall times are whole microseconds, while spans arrive as seconds in doubles,
 * so conversions guard the 64-bit range.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace eng {

namespace {
// Overflow in either direction yields INT64_MAX, so b must not be negative; the caller passes a
// forward step.
std::int64_t addSaturated(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    return __builtin_add_overflow(a, b, &out) ? INT64_MAX : out;
}
} // namespace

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

// With 100 s stored at monotonic 10, a wall reading of 50 s at monotonic 13 returns 103 s; a
// reading of 105 s would win.
std::int64_t LatestMoment::read(std::int64_t utcMicros, double monotonicSeconds) {
    std::int64_t goneOn = latest_;
    if (known() && monotonicKnown_ && monotonicSeconds > monotonicAt_) {
        const double step = (monotonicSeconds - monotonicAt_) * 1e6;
        // The range is checked before the cast, since converting an oversized double to an integer
        // is undefined.
        goneOn = step < 9.2e18 ? addSaturated(latest_, static_cast<std::int64_t>(step)) : INT64_MAX;
    }
    latest_ = utcMicros > goneOn ? utcMicros : goneOn;
    monotonicAt_ = monotonicSeconds;
    monotonicKnown_ = true;
    return latest_;
}

void LatestMoment::seen(std::int64_t utcMicros) {
    if (utcMicros > latest_) latest_ = utcMicros;
}

void SimulatedClock::advance(double seconds) {
    if (seconds <= 0) return;
    mono_ += seconds;
    advanceWall(seconds);
}

void SimulatedClock::advanceWall(double seconds) {
    if (!(seconds == seconds)) return;
    // Keep sub-microsecond remainders so many small steps add up exactly.
    wallFraction_ += seconds * 1e6;
    // Floor keeps the remainder from 0 up to 1 for backward steps too: -0.25 becomes -1 with 0.75
    // left over.
    const double whole = std::floor(wallFraction_);
    wallFraction_ -= whole;
    // A step past what 64 bits of microseconds hold stops the clock at the end of the range.
    const double room = whole >= 0 ? 9223372036854775807.0 - static_cast<double>(wall_)
                                   : -9223372036854775808.0 - static_cast<double>(wall_);
    // The negated tests also catch an infinite step, whose remainder is no longer a number and
    // must be reset.
    if (!(std::fabs(whole) < std::fabs(room)) || !(std::fabs(whole) < 9.2e18)) {
        wall_ = whole >= 0 ? INT64_MAX : INT64_MIN;
        wallFraction_ = 0.0;
        return;
    }
    wall_ += static_cast<std::int64_t>(whole);
}

} // namespace eng
