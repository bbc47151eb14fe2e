// Local wall-clock date and time, and spans between them, with a fixed culture-free text form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t micros) : micros_(micros) {}
    // Rounded to the nearest microsecond: 4.1 minutes is 246 s, not a hair below it.
    static constexpr TimeSpan fromSeconds(double s) {
        return TimeSpan(static_cast<std::int64_t>(s * 1e6 + (s < 0 ? -0.5 : 0.5)));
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

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(micros_ + o.micros_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(micros_ - o.micros_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t micros_ = 0;
};

class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t micros) : micros_(micros) {}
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

    constexpr DateTime operator+(TimeSpan s) const { return DateTime(micros_ + s.micros()); }
    constexpr DateTime operator-(TimeSpan s) const { return DateTime(micros_ - s.micros()); }
    constexpr TimeSpan operator-(DateTime o) const { return TimeSpan(micros_ - o.micros_); }
    DateTime addSeconds(double s) const { return *this + TimeSpan::fromSeconds(s); }
    DateTime addMinutes(double m) const { return *this + TimeSpan::fromMinutes(m); }
    DateTime addHours(double h) const { return *this + TimeSpan::fromHours(h); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t micros_ = 0;
};

} // namespace eng
