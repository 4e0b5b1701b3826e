/*
 * Tests the great-circle path between two positions given latitude first, an entity's local time
 * from a fractional-hour offset, sunrise and sunset in decimal UTC hours, their text forms, and
 * ComputePathAndSun, which combines these for the own station and a country record. Sun times for
 * a position take a SunOfDay built from the day number, so one SunOfDay serves every position on
 * that day.
 */
#include "PathAndSun.h"
#include "LanguageText.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace veluna;

namespace {

TEST(GreatCircle, FromGenevaToNewYork) {
    const GreatCirclePath p = greatCirclePath(46.2, 6.1, 40.0, -74.0);
    EXPECT_NEAR(p.DistanceKm, 6258.6, 0.05);
    EXPECT_NEAR(p.DistanceMi, 3889.0, 0.05);
    EXPECT_NEAR(p.Azimuth, 294.9, 0.05);
    // The long path is the azimuth turned by 180 degrees: 294.9 − 180 = 114.9.
    EXPECT_NEAR(p.LongPath, 114.9, 0.05);
}

TEST(GreatCircle, SpecialPositions) {
    const GreatCirclePath same = greatCirclePath(46.2, 6.1, 46.2, 6.1);
    EXPECT_EQ(same.DistanceKm, 0);
    EXPECT_EQ(same.Azimuth, 0);
    // For coincident points the azimuth is taken as 0, so the long path is 180.
    EXPECT_EQ(same.LongPath, 180);

    const GreatCirclePath east = greatCirclePath(0, 10, 0, 20);
    EXPECT_EQ(east.Azimuth, 90);
    EXPECT_EQ(east.LongPath, 270);
    const GreatCirclePath west = greatCirclePath(0, 20, 0, 10);
    EXPECT_EQ(west.Azimuth, 270);
    EXPECT_EQ(west.LongPath, 90);

    // Opposite points: half the circumference, no division by zero.
    const GreatCirclePath antipode = greatCirclePath(45, 0, -45, 180);
    EXPECT_NEAR(antipode.DistanceKm, kPi * kEarthRadiusKm, 1e-6);

    // Due north and due south.
    EXPECT_NEAR(greatCirclePath(10, 5, 20, 5).Azimuth, 0, 1e-9);
    // The due-north azimuth must come back as +0, not −0.
    EXPECT_FALSE(std::signbit(greatCirclePath(10, 5, 20, 5).Azimuth));
    EXPECT_NEAR(greatCirclePath(20, 5, 10, 5).Azimuth, 180, 1e-9);
    EXPECT_NEAR(greatCirclePath(20, 5, 10, 5).LongPath, 0, 1e-9);
}

TEST(EntityLocalTime, HalfHourOffsets) {
    struct Case {
        double offset;
        int hour, minute;
        int localHour, localMinute;
    };
    // The offset is subtracted from UTC and the result is wrapped into one day. For example, 23:50
    // with −3.5 h gives 27:20, shown as 03:20, and 03:07 with 5 h gives 22:07 of the day before.
    // Quarter-hour offsets such as −5.75 work the same way.
    const Case cases[] = {
        {5.5, 12, 10, 6, 40},    {-3.5, 23, 50, 3, 20}, {5, 3, 7, 22, 7},        {-1, 23, 0, 0, 0},
        {-5.75, 10, 30, 16, 15}, {0, 0, 0, 0, 0},       {-12.75, 11, 0, 23, 45},
    };
    for (const Case& c : cases) {
        const LocalTime t = entityLocalTime(c.offset, c.hour, c.minute);
        EXPECT_EQ(t.hour, c.localHour) << c.offset << " at " << c.hour << ":" << c.minute;
        EXPECT_EQ(t.minute, c.localMinute) << c.offset << " at " << c.hour << ":" << c.minute;
    }
}

TEST(SunTimes, DayNumbersIgnoreTheLeapDay) {
    EXPECT_EQ(dayNumber(1, 1), 1);
    // 1 March is 31 + 28 + 1 = 60 and 21 June is 31 + 28 + 31 + 30 + 31 + 21 = 172, with February
    // counted as 28 days in every year.
    EXPECT_EQ(dayNumber(3, 1), 60);
    EXPECT_EQ(dayNumber(6, 21), 172);
    EXPECT_EQ(dayNumber(12, 31), 365);
    // A leap year's 1 March is still day 60.
    EXPECT_EQ(dayNumber(utcMomentOf(45352.5).month, utcMomentOf(45352.5).day), 60); // 2024-03-01
}

TEST(SunTimes, MidsummerNearThePoles) {
    LanguageText texts;
    texts.set(kLineSunDoesNotSet, "Sun does not set");
    texts.set(kLineSunDoesNotRise, "Sun does not rise");
    const SunOfDay sun = sunOfDay(172);
    const SunTimes north = sunTimesAt(80, 10, sun);
    // At 80 N in late June the sun stays up, and both times are set to kNoSunTime rather than
    // given as hours.
    EXPECT_EQ(north.Case, kSunDoesNotSet);
    EXPECT_EQ(north.Sunrise, kNoSunTime);
    EXPECT_EQ(north.Sunset, kNoSunTime);
    EXPECT_EQ(sunText(north, texts, ":"), "Sun does not set");
    const SunTimes south = sunTimesAt(-80, 10, sun);
    EXPECT_EQ(south.Case, kSunDoesNotRise);
    EXPECT_EQ(sunText(south, texts, ":"), "Sun does not rise");
}

TEST(SunTimes, GenevaInJune) {
    const SunTimes t = sunTimesAt(46.2, 6.1, sunOfDay(172));
    EXPECT_EQ(t.Case, kSunRisesAndSets);
    // About 03:45 and 19:30 UTC.
    EXPECT_NEAR(t.Sunrise, 3.75, 0.15);
    EXPECT_NEAR(t.Sunset, 19.5, 0.15);
    LanguageText texts;
    EXPECT_EQ(sunText(t, texts, ":"),
              sunTimeText(t.Sunrise, ":") + " / " + sunTimeText(t.Sunset, ":") + " UTC");
}

TEST(SunTimes, TimesBeforeMidnightWrapAndTextsArePadded) {
    // With no declination and no equation of time the sun rises at 6 h local mean time; at 97.62 E that is
    // -0.5 h UTC, shown as the evening before.
    const SunTimes t = sunTimesAt(0, 97.62, SunOfDay{0, 0});
    EXPECT_NEAR(t.Sunrise, 23.5, 1e-9);
    EXPECT_EQ(sunTimeText(t.Sunrise, ":"), "23:30");
    // 5.1 h is 5 h 6 min, written with the given separator and two-digit fields. 9.9999 h is
    // 599.994 minutes, which rounds to 600 and carries into the hour as 10:00.
    EXPECT_EQ(sunTimeText(5.1, "."), "05.06");
    EXPECT_EQ(sunTimeText(9.9999, ":"), "10:00");
    EXPECT_EQ(sunTimeText(12.0, ":"), "12:00");
}

TEST(ComputePathAndSun, ComputesEveryOutput) {
    LanguageText texts;
    texts.set(kLineSunDoesNotSet, "Sun does not set");
    const TCountryRec newYork{"K", "United-States", 8, 5, 5.0, 40.0, -74.0, ""};
    const UtcMoment now{6, 21, 12, 10};
    const TPathAndSun r = ComputePathAndSun(46.2, 6.1, newYork, now, texts);
    EXPECT_NEAR(r.Path.DistanceKm, 6258.6, 0.05);
    // New York's offset of 5 h turns 12:10 UTC into 07:10. The own station's sun uses day 172, the
    // day number of the 21 June held in now.
    EXPECT_EQ(r.LocalHour, 7);
    EXPECT_EQ(r.LocalMinute, 10);
    EXPECT_EQ(r.DxSun.Case, kSunRisesAndSets);
    EXPECT_NE(r.DxSunText.find(" UTC"), std::string::npos);
    EXPECT_EQ(r.OwnSunText, sunText(sunTimesAt(46.2, 6.1, sunOfDay(172)), texts, ":"));

    // The station's sun is computed whatever the entity's case.
    const TCountryRec arctic{"JW", "Svalbard", 18, 40, -1.0, 80.0, 16.0, ""};
    const TPathAndSun a = ComputePathAndSun(46.2, 6.1, arctic, now, texts);
    // At 80 N the entity's text is the no-sunset line, while the station at 46.2 N still gets a
    // sunrise and a sunset.
    EXPECT_EQ(a.DxSunText, "Sun does not set");
    EXPECT_EQ(a.OwnSun.Case, kSunRisesAndSets);
}

TEST(UtcMoment, FromADateTime) {
    // 2026-12-12 12:34:30 UTC.
    const UtcMoment m = utcMomentOf(46368 + (12 * 3600 + 34 * 60 + 30) / 86400.0);
    EXPECT_EQ(m.month, 12);
    EXPECT_EQ(m.day, 12);
    EXPECT_EQ(m.hour, 12);
    EXPECT_EQ(m.minute, 34);
}

} // namespace
