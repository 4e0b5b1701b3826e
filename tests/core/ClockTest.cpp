/*
 * Tests Clock. parseUtc turns "YYYY-MM-DDTHH:MM[:SS]Z" into Unix seconds and rejects any other
 * form, and a frozen clock returns one fixed instant. NowUTC and NowLocal give days since
 * 1899-12-30 with the time of day as the fraction, and a started clock advances from its given
 * second.
 */
#include "Clock.h"

#include <gtest/gtest.h>

using veluna::Clock;

TEST(Clock, ParsesUtcTimesAndRejectsOthers) {
    EXPECT_EQ(Clock::parseUtc("1970-01-01T00:00:00Z").value(), 0.0);
    EXPECT_EQ(Clock::parseUtc("2026-12-12T12:34:30Z").value(), 1797078870.0);
    // Without seconds the value is 30 below the previous line: 1797078870 - 1797078840.
    EXPECT_EQ(Clock::parseUtc("2026-12-12T12:34Z").value(), 1797078840.0);
    for (const char* bad : {"", "2026-12-12", "2026-12-12T12:34:30", "2026-13-12T12:34:30Z",
                            "2026-12-12T25:00:00Z", "2026-12-12T12:34:30Zjunk", "yesterday"})
        EXPECT_FALSE(Clock::parseUtc(bad).has_value()) << bad;
}

TEST(Clock, DateTimeCountsDaysSince1899) {
    const Clock c = Clock::frozenAt(*Clock::parseUtc("2026-12-12T12:00:00Z"));
    // 2026-12-12 is day 46368 after 1899-12-30.
    EXPECT_DOUBLE_EQ(c.NowUTC(), 46368.5);
    EXPECT_DOUBLE_EQ(c.NowUTC(), c.NowUTC()); // frozen
}

TEST(Clock, LocalTimeFollowsTheZone) {
    ::setenv("TZ", "Europe/Zurich", 1);
    ::tzset();
    const Clock c = Clock::frozenAt(*Clock::parseUtc("2026-12-12T12:00:00Z"));
    // Zurich keeps UTC+1 in December, which is one hour, or 1/24 of a day.
    EXPECT_NEAR(c.NowLocal() - c.NowUTC(), 1.0 / 24, 1e-9);
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The same clock now gives UTC, so NowLocal reads the zone at each call, not when the clock
    // was made.
    EXPECT_DOUBLE_EQ(c.NowLocal(), c.NowUTC());
}

TEST(Clock, AStartedClockRunsOnFromItsStart) {
    const Clock c = Clock::startingAt(1000.0);
    const double a = c.unixSeconds();
    EXPECT_GE(a, 1000.0);
    // The 60-second bound is only slack for slow runs; the clock must not start below 1000.
    EXPECT_LT(a, 1000.0 + 60);
}
