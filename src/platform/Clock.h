// Where the engine reads time from: the real system clocks, or a simulated clock that
// tests and headless runs step by hand.
#pragma once

#include <cstdint>

namespace eng {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds (frame timing, real-time waits).
    virtual double monotonicSeconds() const = 0;
    // Local wall-clock time in microseconds since 1970-01-01 00:00 local.
    virtual std::int64_t wallMicros() const = 0;
    // Local time minus UTC at this moment, in microseconds (0 where the zone is unknown).
    virtual std::int64_t utcOffsetMicros() const { return 0; }
    // Blocks for the span on a real clock; a simulated clock moves on instead.
    virtual void sleepFor(double seconds) = 0;
};

// The latest UTC moment seen. While the wall clock reads earlier than it (a clock set back),
// time goes on from it by the monotonic clock instead: time that went backwards is never
// counted twice, and time that really passes still counts.
class LatestMoment {
public:
    static constexpr std::int64_t kNone = INT64_MIN;

    // The moment now, from a wall reading and the monotonic seconds it was taken at.
    std::int64_t read(std::int64_t utcMicros, double monotonicSeconds);
    // A moment seen before (a previous run's): later readings never fall behind it.
    void seen(std::int64_t utcMicros);
    std::int64_t value() const { return latest_; }
    bool known() const { return latest_ != kNone; }

private:
    std::int64_t latest_ = kNone;
    double monotonicAt_ = 0.0;
    bool monotonicKnown_ = false;
};

class SystemClock final : public Clock {
public:
    double monotonicSeconds() const override;
    std::int64_t wallMicros() const override;
    std::int64_t utcOffsetMicros() const override;
    void sleepFor(double seconds) override;
};

class SimulatedClock final : public Clock {
public:
    // Default wall time: 2026-01-01 12:00:00 local.
    static constexpr std::int64_t kDefaultWall = 1767268800LL * 1000000LL;

    explicit SimulatedClock(std::int64_t wallMicros = kDefaultWall) : wall_(wallMicros) {}

    double monotonicSeconds() const override { return mono_; }
    std::int64_t wallMicros() const override { return wall_; }
    void sleepFor(double seconds) override { advance(seconds); }

    // Moves the monotonic and wall clocks on together.
    void advance(double seconds);
    // Moves only the wall clock (the app was away, or the user changed the date).
    void advanceWall(double seconds);
    void setWallMicros(std::int64_t micros) { wall_ = micros; }
    std::int64_t utcOffsetMicros() const override { return utcOffset_; }
    // Moves to another time zone: the local wall time shifts with the offset, the instant stays.
    void setUtcOffsetSeconds(std::int64_t seconds)
    {
        wall_ += seconds * 1000000LL - utcOffset_;
        utcOffset_ = seconds * 1000000LL;
    }

private:
    double mono_ = 0.0;
    double wallFraction_ = 0.0;
    std::int64_t wall_ = kDefaultWall;
    std::int64_t utcOffset_ = 0;
};

} // namespace eng
