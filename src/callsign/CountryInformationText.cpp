/*
 * Turns an entity's fields and the computed path and sun values into the label texts of the
 * window. Captions come from numbered language lines, separators from the format settings, and
 * numbers go through formatWithNumber. It also splits one UTC day into chart bars at sunrise and
 * sunset.
 */
#include "CountryInformationText.h"

#include "LanguageText.h"
#include "NumberFormat.h"

#include <cmath>
#include <cstdio>

namespace veluna {

namespace {

constexpr int kLineMainPrefix = 118;
constexpr int kLineLocalTime = 119;
constexpr int kLineLatitude = 120;
constexpr int kLineLongitude = 121;
constexpr int kLineDistance = 122;
constexpr int kLineAzimuth = 123;
constexpr int kLineNorth = 258;
constexpr int kLineSouth = 259;
constexpr int kLineEast = 261;
constexpr int kLineWest = 262;

std::string number(std::string_view format, double value, const CountryInformationFormat& f) {
    // Gives an empty string when formatWithNumber cannot format the value, so the label is left
    // with its caption and unit alone.
    return formatWithNumber(format, value, f.thousandsSeparator).value_or(std::string());
}

std::string twoDigits(int value) {
    char text[16];
    // Pads to two digits: 7 becomes "07", so 9:05 shows as "09" + separator + "05".
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// A bearing in a field of three characters without decimals.
std::string bearing(double degrees) {
    char text[16];
    // Rounded and padded on the left to three characters: 45.6 gives " 46".
    std::snprintf(text, sizeof text, "%3.0f", degrees);
    return text;
}

} // namespace

CountryInformationLabels countryInformationLabels(const TCountryRec& entity, const TPathAndSun& computed,
                                                  const LanguageText& texts,
                                                  const CountryInformationFormat& f) {
    CountryInformationLabels l;
    l.name = entity.Name;
    l.mainPrefix = texts[kLineMainPrefix] + ": " + entity.MainPrefix;
    l.wazZone = "WAZ: " + std::to_string(entity.WazZone);
    l.ituZone = "ITU: " + std::to_string(entity.ItuZone);
    l.continent = entity.Continent;
    l.localTime = texts[kLineLocalTime] + ": " + twoDigits(computed.LocalHour) + f.timeSeparator +
                  twoDigits(computed.LocalMinute);
    // The number is written without its sign, and the sign picks the hemisphere word. Exactly 0
    // counts as south here, and as west for the longitude.
    l.latitude = texts[kLineLatitude] + number(":  %.1n ", std::fabs(entity.Latitude), f) +
                 texts[entity.Latitude > 0 ? kLineNorth : kLineSouth];
    l.longitude = texts[kLineLongitude] + number(":  %.1n ", std::fabs(entity.Longitude), f) +
                  texts[entity.Longitude > 0 ? kLineEast : kLineWest];
    l.distance = texts[kLineDistance] + ": " + number("%.0n", computed.Path.DistanceKm, f) + " km";
    // Miles follow the kilometres only outside the Japanese interface.
    if (!f.japanese)
        l.distance += " = " + number("%.0n", computed.Path.DistanceMi, f) + " mi";
    const std::string degree = f.japanese ? "\x81\x8B" : "\xB0";
    l.azimuth = texts[kLineAzimuth] + ": " + bearing(computed.Path.Azimuth) + degree +
                "  (LP: " + bearing(computed.Path.LongPath) + degree + ")";
    // The sun texts stay empty unless the sun both rises and sets.
    if (computed.DxSun.Case == kSunRisesAndSets)
        l.dxSun = computed.DxSunText;
    if (computed.OwnSun.Case == kSunRisesAndSets)
        l.ownSun = computed.OwnSunText;
    return l;
}

std::vector<DayNightBar> dayNightBars(const SunTimes& sun) {
    // One bar spans 0 to 24 and is day only when the sun does not set.
    if (sun.Case != kSunRisesAndSets)
        return {{0, 24, sun.Case == kSunDoesNotSet}};
    // With sunrise 5 and sunset 19 the bars are night 0–5, day 5–19 and night 19–24. With sunrise
    // 20 and sunset 8 the day runs across midnight, giving day 0–8, night 8–20 and day 20–24.
    const bool dayInside = sun.Sunrise < sun.Sunset;
    const double first = std::min(sun.Sunrise, sun.Sunset);
    const double second = std::max(sun.Sunrise, sun.Sunset);
    return {{0, first, !dayInside}, {first, second, dayInside}, {second, 24, !dayInside}};
}

} // namespace veluna
