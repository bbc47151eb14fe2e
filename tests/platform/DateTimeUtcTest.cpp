// UTC instants: the same whatever the time zone, and their fixed text form read back exactly.
#include "platform/DateTime.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTimeUtc, TheInstantStaysWhenTheTimeZoneChanges)
{
    eng::TestHost host;
    const eng::DateTime utc = eng::DateTime::utcNow();
    const eng::DateTime local = eng::DateTime::now();
    host.clock().setUtcOffsetSeconds(-5 * 3600);
    EXPECT_EQ(eng::DateTime::utcNow(), utc);
    EXPECT_EQ((eng::DateTime::now() - local).totalHours(), -5.0);
    // An offset of 9 h 30 min, or 570 minutes, shows that offsets are not rounded to whole hours.
    host.clock().setUtcOffsetSeconds(9 * 3600 + 1800);
    EXPECT_EQ(eng::DateTime::utcNow(), utc);
    EXPECT_EQ((eng::DateTime::now() - eng::DateTime::utcNow()).totalMinutes(), 9 * 60 + 30);
}

TEST(DateTimeUtc, TheFixedTextFormReadsBackAndNothingElseDoes)
{
    // One-digit month, hour, minute and second values show that the text pads with zeros.
    const eng::DateTime t = eng::DateTime::fromCivil(2026, 2, 28, 23, 5, 9);
    EXPECT_EQ(t.toIsoUtcString(), "2026-02-28T23:05:09Z");
    eng::DateTime back;
    ASSERT_TRUE(eng::DateTime::parseIsoUtc(t.toIsoUtcString(), back));
    EXPECT_EQ(back, t);
    // 2026 is no leap year, so 29 February is refused; so are a missing Z and a numeric offset.
    for (const char* bad : {"2026-02-28 23:05:09", "2026-02-28T23:05:09", "2026-02-29T00:00:00Z", "28/02/2026 23:05:09",
                            "2026-02-28T23:05:09+01:00", "", "null"}) {
        // Starts from a known value to show that a failed parse leaves its output untouched.
        eng::DateTime out = t;
        EXPECT_FALSE(eng::DateTime::parseIsoUtc(bad, out)) << bad;
        EXPECT_EQ(out, t) << bad;
    }
}

} // namespace
