// Local wall-clock date and time, and spans between them, with a fixed culture-free text form.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace eng {

// Sums of 64-bit microsecond counts that stop at the ends of the range instead of wrapping.
constexpr std::int64_t addSaturated64(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}
constexpr std::int64_t subSaturated64(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t micros) : micros_(micros) {}
    // Rounded to the nearest microsecond: 4.1 minutes is 246 s, not a hair below it. A span
    // too long for the count stops at its ends; not a number is no time.
    static constexpr TimeSpan fromSeconds(double s) {
        const double us = s * 1e6 + (s < 0 ? -0.5 : 0.5);
        if (!(us == us)) return TimeSpan();
        if (us >= 9223372036854775807.0) return TimeSpan(std::numeric_limits<std::int64_t>::max());
        if (us <= -9223372036854775808.0) return TimeSpan(std::numeric_limits<std::int64_t>::min());
        return TimeSpan(static_cast<std::int64_t>(us));
    }
    static constexpr TimeSpan fromMinutes(double m) { return fromSeconds(m * 60.0); }
    static constexpr TimeSpan fromHours(double h) { return fromSeconds(h * 3600.0); }

    constexpr std::int64_t micros() const { return micros_; }
    constexpr double totalSeconds() const { return static_cast<double>(micros_) / 1e6; }
    constexpr double totalMinutes() const { return totalSeconds() / 60.0; }
    constexpr double totalHours() const { return totalSeconds() / 3600.0; }
    constexpr double totalDays() const { return totalSeconds() / 86400.0; }
    // Parts truncated toward zero: hours within the day, minutes and seconds.
    constexpr int days() const { return static_cast<int>(micros_ / 86400000000LL); }
    constexpr int hours() const { return static_cast<int>((micros_ / 3600000000LL) % 24); }
    constexpr int minutes() const { return static_cast<int>((micros_ / 60000000LL) % 60); }
    constexpr int seconds() const { return static_cast<int>((micros_ / 1000000LL) % 60); }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(addSaturated64(micros_, o.micros_)); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(subSaturated64(micros_, o.micros_)); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t micros_ = 0;
};

// An instant of the calendar, from 0001-01-01 00:00:00 to 9999-12-31 23:59:59.999999: a count
// beyond either end (a damaged save, a sum past the calendar) is held at that end, so
// printing, adding and subtracting never overflow.
class DateTime {
public:
    // The calendar's first and last microsecond, counted from 1970-01-01 00:00.
    static constexpr std::int64_t kMinMicros = -62135596800LL * 1000000LL;
    static constexpr std::int64_t kMaxMicros = 253402300799LL * 1000000LL + 999999LL;
    static constexpr bool inCalendar(std::int64_t micros) { return micros >= kMinMicros && micros <= kMaxMicros; }

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t micros)
        : micros_(micros < kMinMicros ? kMinMicros : (micros > kMaxMicros ? kMaxMicros : micros)) {}
    // From the engine's clock (the simulated one in tests).
    static DateTime now();
    // The current instant in UTC, whatever the device's time zone.
    static DateTime utcNow();
    static DateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    constexpr std::int64_t micros() const { return micros_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;

    // "yyyy-MM-dd HH:mm:ss".
    std::string toString() const;
    // Reads the toString form back; false (and out untouched) on anything else.
    static bool parse(std::string_view text, DateTime& out);
    // "yyyy-MM-ddTHH:mm:ssZ": the culture-free form of a UTC instant.
    std::string toIsoUtcString() const;
    // Reads the toIsoUtcString form back; false (and out untouched) on anything else.
    static bool parseIsoUtc(std::string_view text, DateTime& out);

    constexpr DateTime operator+(TimeSpan s) const { return DateTime(addSaturated64(micros_, s.micros())); }
    constexpr DateTime operator-(TimeSpan s) const { return DateTime(subSaturated64(micros_, s.micros())); }
    // Both ends lie in the calendar, so the span always fits.
    constexpr TimeSpan operator-(DateTime o) const { return TimeSpan(micros_ - o.micros_); }
    DateTime addSeconds(double s) const { return *this + TimeSpan::fromSeconds(s); }
    DateTime addMinutes(double m) const { return *this + TimeSpan::fromMinutes(m); }
    DateTime addHours(double h) const { return *this + TimeSpan::fromHours(h); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t micros_ = 0;
};

} // namespace eng
