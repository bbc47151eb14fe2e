#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

TEST(DateTimeTest, TextFormRoundTripsAndRejectsOtherText) {
    const eng::DateTime t = eng::DateTime::fromCivil(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(t.toString(), "2024-02-29 23:59:58");
    eng::DateTime back;
    ASSERT_TRUE(eng::DateTime::parse(t.toString(), back));
    EXPECT_EQ(back, t);
    for (const char* bad : {"", "2024-02-30 00:00:00", "2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-01-01 24:00:00",
                            "2024-01-01T00:00:00", "2024-1-01 00:00:00", "garbage"}) {
        eng::DateTime out = t;
        EXPECT_FALSE(eng::DateTime::parse(bad, out)) << bad;
        EXPECT_EQ(out, t);
    }
}

TEST(DateTimeTest, SpansSplitIntoPartsTruncatedTowardZero) {
    const eng::DateTime a = eng::DateTime::fromCivil(2026, 1, 1, 10, 0, 0);
    const eng::DateTime b = a.addHours(26).addMinutes(3).addSeconds(4.9);
    const eng::TimeSpan d = b - a;
    EXPECT_EQ(d.days(), 1);
    EXPECT_EQ(d.hours(), 2);
    EXPECT_EQ(d.minutes(), 3);
    EXPECT_EQ(d.seconds(), 4);
    EXPECT_EQ(static_cast<int>(d.totalHours()), 26);
}

// Decimal spans are not exact in binary; a span must still land on the nearest microsecond,
// not one below it (which shows a whole minute as the second before it).
TEST(DateTimeTest, DecimalSpansLandOnTheNearestMicrosecond) {
    struct SpanCase {
        eng::TimeSpan span;
        std::int64_t micros;
    };
    const SpanCase cases[] = {
        {eng::TimeSpan::fromSeconds(8.2), 8200000},
        {eng::TimeSpan::fromSeconds(-8.2), -8200000},
        {eng::TimeSpan::fromMinutes(4.1), 246000000},
        {eng::TimeSpan::fromHours(2.05), 7380000000},
        {eng::TimeSpan::fromHours(-1.13), -4068000000},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.micros(), c.micros);
    EXPECT_EQ(eng::TimeSpan::fromMinutes(4.1).seconds(), 6);
    const eng::DateTime t = eng::DateTime::fromCivil(2026, 1, 1, 10, 0, 0);
    EXPECT_EQ(t.addHours(2.05).toString(), "2026-01-01 12:03:00");
}

TEST(DateTimeTest, NowFollowsTheSimulatedWallClock) {
    eng::TestHost host;
    const eng::DateTime t0 = eng::DateTime::now();
    host.clock().advanceWall(3600);
    EXPECT_NEAR((eng::DateTime::now() - t0).totalSeconds(), 3600.0, 1e-6);
    host.load([](eng::Scene&) {});
    host.advance(1.0);
    EXPECT_NEAR((eng::DateTime::now() - t0).totalSeconds(), 3601.0, 1e-3);
}

// Saved instants and spans at the ends of 64 bits (a damaged save) print, add and subtract
// within the calendar instead of overflowing.
TEST(DateTimeTest, InstantsAndSpansAtTheEndsOfTheRangeStayInTheCalendar) {
    constexpr std::int64_t kMax = INT64_MAX, kMin = INT64_MIN;
    const eng::DateTime last(kMax), first(kMin);
    EXPECT_EQ(last.toString(), "9999-12-31 23:59:59");
    EXPECT_EQ(first.toString(), "0001-01-01 00:00:00");
    EXPECT_EQ(last.year(), 9999);
    EXPECT_EQ(first.month(), 1);
    struct Case {
        const char* what;
        eng::DateTime got;
        const char* text;
    };
    const Case cases[] = {
        {"past the end", last + eng::TimeSpan(kMax), "9999-12-31 23:59:59"},
        {"a day past the end", last.addHours(24), "9999-12-31 23:59:59"},
        {"before the start", first - eng::TimeSpan(kMax), "0001-01-01 00:00:00"},
        {"back from the start", first + eng::TimeSpan(kMin), "0001-01-01 00:00:00"},
        {"seconds no count holds", eng::DateTime::fromCivil(2026, 1, 1).addSeconds(1e300), "9999-12-31 23:59:59"},
        {"seconds back past the start", eng::DateTime::fromCivil(2026, 1, 1).addSeconds(-1e300), "0001-01-01 00:00:00"},
        {"not a number of seconds", eng::DateTime::fromCivil(2026, 1, 1).addSeconds(std::nan("")), "2026-01-01 00:00:00"},
        {"a civil year past the calendar", eng::DateTime::fromCivil(INT32_MAX, 12, 31, INT32_MAX, INT32_MAX, INT32_MAX),
         "9999-12-31 23:59:59"},
        {"a civil year before it", eng::DateTime::fromCivil(INT32_MIN, 1, 1), "0001-01-01 00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got.toString(), c.text) << c.what;
    // The span between the calendar's ends fits, and spans saturate rather than wrap.
    EXPECT_GT((last - first).totalDays(), 3.6e6);
    EXPECT_EQ((eng::TimeSpan(kMax) + eng::TimeSpan(1)).micros(), kMax);
    EXPECT_EQ((eng::TimeSpan(kMin) - eng::TimeSpan(1)).micros(), kMin);
    EXPECT_EQ(eng::TimeSpan::fromSeconds(1e300).micros(), kMax);
    EXPECT_EQ(eng::TimeSpan::fromHours(-1e300).micros(), kMin);
    EXPECT_EQ(eng::TimeSpan::fromSeconds(-1e300).hours(), static_cast<int>((kMin / 3600000000LL) % 24));
}

// The clock set back between two runs: the game's time stands on the latest moment it saw and
// goes on by the run's own time, so the gap is no time at all; a clock that moves on again past
// it is read as it is.
TEST(DateTimeTest, AClockSetBackNeverTurnsTheGamesTimeBack) {
    eng::TestHost host;
    host.load([](eng::Scene&) {});
    host.advance(2.0);
    const eng::DateTime seen = eng::DateTime::now();
    host.shutdown();
    host.clock().advanceWall(-86400.0);
    eng::Log::clearCaptured();
    host.restart();
    host.load([](eng::Scene&) {});
    EXPECT_EQ(eng::DateTime::now(), seen) << "a day back reads as the latest moment seen";
    // The log says how far back the clock is and what the game does about it.
    EXPECT_TRUE(eng::Log::contains(" s before the latest moment seen, ")) << "says how far back";
    EXPECT_TRUE(eng::Log::contains(": the game's time goes on from that moment as time passes"));
    EXPECT_FALSE(eng::Log::contains("stands still"));
    host.advance(10.0);
    EXPECT_NEAR((eng::DateTime::now() - seen).totalSeconds(), 10.0, 1e-3) << "the run's own time still counts";
    host.pause(true);
    host.clock().advanceWall(86400.0 + 3600.0);
    host.pause(false);
    EXPECT_NEAR((eng::DateTime::now() - seen).totalSeconds(), 3610.0, 1e-3) << "caught up, the wall clock holds again";

    // A start a fraction of a second behind the last run's moment is no clock set back.
    host.shutdown();
    host.clock().advanceWall(-0.4);
    eng::Log::clearCaptured();
    host.restart();
    host.load([](eng::Scene&) {});
    EXPECT_FALSE(eng::Log::contains("before the latest moment seen"));
}

TEST(RandomTest, RangesAndSeeds) {
    eng::Random::seed(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(eng::Random::range(0, 10));
    eng::Random::seed(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(eng::Random::range(0, 10), first[static_cast<std::size_t>(i)]);
    bool sawLo = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = eng::Random::range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawLo |= v == 3;
        sawTop |= v == 6;
        const float f = eng::Random::range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLo && sawTop);
    EXPECT_EQ(eng::Random::range(5, 5), 5);
    EXPECT_EQ(eng::Random::range(5, 2), 5);
    EXPECT_EQ(eng::Random::range(2.0f, 2.0f), 2.0f);
}

struct Scripted : eng::RandomSource {
    std::vector<int> ints;
    std::size_t next = 0;
    int rangeInt(int lo, int) override { return next < ints.size() ? ints[next++] : lo; }
    float rangeFloat(float lo, float) override { return lo; }
};

TEST(RandomTest, AScriptedSourceReplacesTheSeededOne) {
    Scripted s;
    s.ints = {4, 1};
    eng::Random::setSource(&s);
    EXPECT_EQ(eng::Random::range(0, 10), 4);
    EXPECT_EQ(eng::Random::range(0, 10), 1);
    eng::Random::setSource(nullptr);
}

} // namespace
