/*
 * Tests the text of the country information view. ComputePathAndSun works out path and sun data
 * from the station's position to an entity at a fixed UTC moment, and countryInformationLabels
 * turns the entity and that result into labels using numbered language texts and a number and time
 * format. dayNightBars splits the UTC day into day and night spans from a sun case and its rise
 * and set hours.
 */
#include "CountryInformationText.h"
#include "LanguageText.h"

#include <gtest/gtest.h>
#include <regex>

using namespace veluna;

namespace {

LanguageText labelTexts() {
    LanguageText t;
    t.set(118, "Main prefix");
    t.set(119, "Local time");
    t.set(120, "Latitude");
    t.set(121, "Longitude");
    t.set(122, "Distance");
    t.set(123, "Azimuth");
    t.set(125, "Sun does not set");
    t.set(126, "Sun does not rise");
    t.set(258, "N");
    t.set(259, "S");
    t.set(261, "E");
    t.set(262, "W");
    return t;
}

TCountryRec entity(double latitude, double longitude, double utcOffset) {
    // The name, main prefix and zones stay fixed (ITU 55, WAZ 30) while the position and UTC
    // offset vary per test.
    return {"VK", "Australia", 55, 30, utcOffset, latitude, longitude, ""};
}

// 12 December, 12:34 UTC.
const UtcMoment kNow{12, 12, 12, 34};

TEST(CountryInformationLabels, TheStationsOwnEntityIsAtNoDistance) {
    const LanguageText texts = labelTexts();
    // The offset -1 gives local time 12:34 + 1:00 = 13:34, and the same position as the station
    // gives zero distance, azimuth 0 and long path 180.
    const TCountryRec own = entity(46.2, 6.1, -1);
    const TPathAndSun computed = ComputePathAndSun(46.2, 6.1, own, kNow, texts);
    const CountryInformationLabels l = countryInformationLabels(own, computed, texts, {});
    EXPECT_EQ(l.name, "Australia");
    EXPECT_EQ(l.mainPrefix, "Main prefix: VK");
    EXPECT_EQ(l.wazZone, "WAZ: 30");
    EXPECT_EQ(l.ituZone, "ITU: 55");
    EXPECT_EQ(l.localTime, "Local time: 13:34");
    EXPECT_EQ(l.latitude, "Latitude:  46.2 N");
    EXPECT_EQ(l.longitude, "Longitude:  6.1 E");
    EXPECT_EQ(l.distance, "Distance: 0 km = 0 mi");
    EXPECT_EQ(l.azimuth, "Azimuth:   0\xB0  (LP: 180\xB0)");
    EXPECT_EQ(l.dxSun, l.ownSun);
    EXPECT_EQ(l.dxSun, computed.DxSunText);
}

TEST(CountryInformationLabels, SouthWestFarAwayAndJapanese) {
    const LanguageText texts = labelTexts();
    // The offset -10.5 gives 12:34 + 10:30 = 23:04, written with the 'h' separator. The negative
    // latitude and longitude are shown unsigned with S and W.
    const TCountryRec far = entity(-33.9, -151.2, -10.5);
    const TPathAndSun computed = ComputePathAndSun(46.2, 6.1, far, kNow, texts);
    CountryInformationFormat format;
    format.thousandsSeparator = ".";
    format.timeSeparator = "h";
    const CountryInformationLabels l = countryInformationLabels(far, computed, texts, format);
    EXPECT_EQ(l.localTime, "Local time: 23h04");
    EXPECT_EQ(l.latitude, "Latitude:  33.9 S");
    EXPECT_EQ(l.longitude, "Longitude:  151.2 W");
    // The distance is large enough that both km and miles show a thousands group with the '.'
    // separator.
    EXPECT_TRUE(
        std::regex_match(l.distance, std::regex(R"(Distance: \d{1,3}\.\d{3} km = \d{1,3}\.\d{3} mi)")))
        << l.distance;

    // The Japanese format drops the miles part and puts a two-byte sign where the single 0xB0 byte
    // stood.
    format.japanese = true;
    const CountryInformationLabels j = countryInformationLabels(far, computed, texts, format);
    EXPECT_EQ(j.distance.find(" mi"), std::string::npos);
    EXPECT_EQ(j.azimuth.find('\xB0'), std::string::npos);
    EXPECT_NE(j.azimuth.find("\x81\x8B  (LP: "), std::string::npos);
}

TEST(CountryInformationLabels, NoSunTimesWhereTheSunDoesNotRiseOrSet) {
    const LanguageText texts = labelTexts();
    const TCountryRec polar = entity(78.0, 15.0, -1); // Svalbard in December: polar night
    const TPathAndSun computed = ComputePathAndSun(-77.8, 166.7, polar, kNow, texts); // from McMurdo
    ASSERT_EQ(computed.DxSun.Case, kSunDoesNotRise);
    ASSERT_EQ(computed.OwnSun.Case, kSunDoesNotSet);
    // Neither a rise nor a set time exists in these cases, so both sun labels stay empty.
    const CountryInformationLabels l = countryInformationLabels(polar, computed, texts, {});
    EXPECT_EQ(l.dxSun, "");
    EXPECT_EQ(l.ownSun, "");
}

TEST(DayNightBars, EachSunCase) {
    struct Case {
        const char* what;
        SunTimes sun;
        std::vector<DayNightBar> bars;
    };
    // The first hour is sunrise and the second sunset. When sunset comes before sunrise, as with
    // 20.0 and 9.5, the day wraps midnight: day 0 to 9.5, night to 20.0, day to 24.
    const Case cases[] = {
        {"the sun does not set", {kNoSunTime, kNoSunTime, kSunDoesNotSet}, {{0, 24, true}}},
        {"the sun does not rise", {kNoSunTime, kNoSunTime, kSunDoesNotRise}, {{0, 24, false}}},
        {"day inside the UTC day",
         {7.5, 16.25, kSunRisesAndSets},
         {{0, 7.5, false}, {7.5, 16.25, true}, {16.25, 24, false}}},
        {"night inside the UTC day",
         {20.0, 9.5, kSunRisesAndSets},
         {{0, 9.5, true}, {9.5, 20.0, false}, {20.0, 24, true}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dayNightBars(c.sun), c.bars) << c.what;
}

} // namespace
