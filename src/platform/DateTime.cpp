/*
 * Converts between microsecond counts and calendar fields, and between those and fixed-width text.
 * The arithmetic uses years that start in March, grouped in eras of 400 years or 146097 days, so
 * that the leap day comes last in its year. Getters and toString() decode the count afresh on each
 * call. Both parsers end in fromCivil(), whose result the constructor holds within the calendar.
 */
#include "platform/DateTime.h"

#include "platform/Engine.h"

#include <charconv>
#include <cstdio>

namespace eng {

namespace {
// Days since 1970-01-01 from a civil date (proleptic Gregorian).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February belong to the year before. For 1970-01-01 this gives y 1969, era 4, yoe
    // 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month, day;
    int hour, minute, second;
};

Civil civilFromMicros(std::int64_t micros) {
    // Rounds down rather than toward zero, so that the time of day is never negative: -1
    // microsecond becomes second -1, day -1 and rem 86399, which is 1969-12-31 23:59:59.
    std::int64_t secs = micros >= 0 ? micros / 1000000 : -((-micros + 999999) / 1000000);
    std::int64_t days = secs >= 0 ? secs / 86400 : -((-secs + 86399) / 86400);
    std::int64_t rem = secs - days * 86400;
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    // The corrections take out leap days before the division by 365. On the last day of an era,
    // doe 146096, the sum is 145999, so yoe stays 399 instead of reaching 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March: 0 is March and 10 is January, which the next line moves into
    // the following civil year.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    return {y, m, d, static_cast<int>(rem / 3600), static_cast<int>((rem / 60) % 60), static_cast<int>(rem % 60)};
}

bool readInt(std::string_view s, std::size_t pos, std::size_t len, int& out) {
    if (pos + len > s.size()) return false;
    // from_chars alone would accept a minus sign, or stop at the first non-digit and still
    // succeed: "1x" would read as 1.
    for (std::size_t i = pos; i < pos + len; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    auto r = std::from_chars(s.data() + pos, s.data() + pos + len, out);
    return r.ec == std::errc{};
}
} // namespace

DateTime DateTime::now() {
    Engine* e = Engine::currentPtr();
    if (e) return DateTime(e->wallMicros());
    return DateTime(SystemClock{}.wallMicros());
}

DateTime DateTime::utcNow() {
    Engine* e = Engine::currentPtr();
    if (e) return DateTime(subSaturated64(e->wallMicros(), e->clock().utcOffsetMicros()));
    const SystemClock system;
    return DateTime(subSaturated64(system.wallMicros(), system.utcOffsetMicros()));
}

DateTime DateTime::fromCivil(int year, int month, int day, int hour, int minute, int second) {
    // Fields past the calendar's ends land on its ends: the sum stays far inside 64 bits
    // whatever they hold.
    const std::int64_t y = year < 0 ? 0 : (year > 10000 ? 10000 : year);
    const std::int64_t days = daysFromCivil(y, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t secs = days * 86400 + static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 + second;
    // One second beyond each end, so that the constructor pins an overshoot to the exact limit;
    // without the + 1, a sum past the end would lose the last 999999 microseconds.
    constexpr std::int64_t lo = DateTime::kMinMicros / 1000000 - 1, hi = DateTime::kMaxMicros / 1000000 + 1;
    return DateTime((secs < lo ? lo : (secs > hi ? hi : secs)) * 1000000LL);
}

int DateTime::year() const { return static_cast<int>(civilFromMicros(micros_).year); }
int DateTime::month() const { return static_cast<int>(civilFromMicros(micros_).month); }
int DateTime::day() const { return static_cast<int>(civilFromMicros(micros_).day); }
int DateTime::hour() const { return civilFromMicros(micros_).hour; }
int DateTime::minute() const { return civilFromMicros(micros_).minute; }
int DateTime::second() const { return civilFromMicros(micros_).second; }

std::string DateTime::toString() const {
    const Civil c = civilFromMicros(micros_);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02u %02d:%02d:%02d", static_cast<long long>(c.year), c.month, c.day, c.hour,
                  c.minute, c.second);
    return buf;
}

bool DateTime::parse(std::string_view s, DateTime& out) {
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return false;
    int y, mo, d, h, mi, se;
    if (!readInt(s, 0, 4, y) || !readInt(s, 5, 2, mo) || !readInt(s, 8, 2, d) || !readInt(s, 11, 2, h) ||
        !readInt(s, 14, 2, mi) || !readInt(s, 17, 2, se))
        return false;
    if (mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || se > 59) return false;
    // February has 29 here; the test below turns that day down in common years such as 1900, which
    // divides by 100 but not by 400.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > kDays[mo - 1] || (mo == 2 && d == 29 && !leap)) return false;
    out = fromCivil(y, mo, d, h, mi, se);
    return true;
}

std::string DateTime::toIsoUtcString() const {
    std::string text = toString();
    // Years have four digits throughout the calendar, so index 10 is the space.
    text[10] = 'T';
    return text + "Z";
}

bool DateTime::parseIsoUtc(std::string_view s, DateTime& out) {
    if (s.size() != 20 || s[10] != 'T' || s[19] != 'Z') return false;
    std::string plain(s.substr(0, 19));
    plain[10] = ' ';
    return parse(plain, out);
}

} // namespace eng
