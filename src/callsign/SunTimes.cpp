/*
 * Gets the sun's declination and equation of time for a day of the year from sums of cosines and
 * sines of multiples of a day angle, then the UTC hours of sunrise and sunset at a position, and
 * formats them as text. The path runs dayNumber, sunOfDay, sunTimesAt, sunText; the last picks the
 * language's fixed line for a sun that does not set or does not rise.
 */
#include "SunTimes.h"

#include "GreatCircle.h"
#include "HalfEven.h"
#include "LanguageText.h"

#include <array>
#include <cmath>

namespace veluna {

namespace {

// Days before each month in a common year. Leap days are not counted, so 1 March is day 60 every
// year.
constexpr std::array<int, 12> kDaysBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Only 0..9 get a leading zero: 7 gives "07".
std::string twoDigits(long n) {
    return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

int dayNumber(int month, int day) {
    // A month outside 1..12 gives the day unchanged.
    if (month < 1 || month > 12)
        return day;
    return kDaysBeforeMonth[static_cast<std::size_t>(month - 1)] + day;
}

SunOfDay sunOfDay(int n) {
    const double a = (n - 1.5) * 0.017202;
    const double d1 = 0.379 - 23.267 * std::cos(a + 0.1793) - 0.381 * std::cos(2 * a + 0.1292) -
                      0.171 * std::cos(3 * a + 0.5184) - 0.008 * std::cos(4 * a + 0.4538) -
                      0.003 * std::cos(5 * a + 1.658);
    const double b = n * kPi / 180;
    const double d2 = 0.456 - 22.915 * std::cos(b) - 0.43 * std::cos(2 * b) - 0.156 * std::cos(3 * b) +
                      3.83 * std::sin(b) + 0.06 * std::sin(2 * b) + 0.082 * std::sin(3 * b);
    // Days after 304 are taken as negative (n - 365), so the angle for the last two months runs on
    // into the start of the year.
    const double c = (n > 304 ? n - 365 : n) * kPi / 180;
    const double e = -(0.008 + 0.51 * std::cos(c) - 3.197 * std::cos(2 * c) - 0.106 * std::cos(3 * c) +
                       0.15 * std::cos(4 * c) - 7.137 * std::sin(c) - 9.471 * std::sin(2 * c) -
                       0.391 * std::sin(3 * c) - 0.242 * std::sin(4 * c));
    // The declination is the mean of the two series d1 and d2. sunTimesAt divides e by 60 to get
    // hours, so e is in minutes.
    return {(d1 + d2) * 0.5, e};
}

SunTimes sunTimesAt(double latitude, double longitude, const SunOfDay& sun) {
    // At latitude 70 with declination 23, k is about 0.42 * 2.75 = 1.17, so the sun does not set;
    // k <= -1 is the dark case.
    const double k = std::tan(sun.Declination * kPi / 180) * std::tan(latitude * kPi / 180);
    if (k >= 1)
        return {kNoSunTime, kNoSunTime, kSunDoesNotSet};
    if (k <= -1)
        return {kNoSunTime, kNoSunTime, kSunDoesNotRise};
    // The hour angle of sunrise in degrees: arccos k.
    double h = 90;
    if (k != 0) {
        // atan of sqrt(1 - k²) / k equals arccos k for positive k; for negative k, atan gives a
        // negative angle and adding 180 brings it to arccos k.
        h = std::atan(std::sqrt(1 - k * k) / k) * 180 / kPi;
        if (k < 0)
            h += 180;
    }
    SunTimes t;
    t.Sunrise = (h - longitude) / 15 + sun.EquationOfTime / 60 + 0.008;
    // A time at or below 0 is wrapped once by adding 24. Times above 24 are not wrapped.
    if (t.Sunrise <= 0)
        t.Sunrise += 24;
    t.Sunset = (-longitude - h) / 15 + sun.EquationOfTime / 60 + 0.008;
    if (t.Sunset <= 0)
        t.Sunset += 24;
    return t;
}

std::string sunTimeText(double hours, std::string_view timeSeparator) {
    // Non-finite or huge values give empty text, before anything is converted to long.
    if (!std::isfinite(hours) || std::fabs(hours) > 1e6)
        return {};
    long h = static_cast<long>(std::trunc(hours));
    // The minutes are rounded half to even. For 9.999 hours they come to 59.94 and round to 60,
    // which carries into the hour.
    long m = roundHalfEven((hours - static_cast<double>(h)) * 60);
    if (m > 59) {
        m -= 60;
        ++h;
    }
    // The leading zero follows the hours as shown, so 9.999 hours reads 10:00.
    return twoDigits(h) + std::string(timeSeparator) + twoDigits(m);
}

std::string sunText(const SunTimes& times, const LanguageText& texts, std::string_view timeSeparator) {
    switch (times.Case) {
    // times.Case chooses the language's fixed line. Any other case gives "HH:MM / HH:MM UTC" with
    // the given separator.
    case kSunDoesNotSet:
        return texts[kLineSunDoesNotSet];
    case kSunDoesNotRise:
        return texts[kLineSunDoesNotRise];
    default:
        return sunTimeText(times.Sunrise, timeSeparator) + " / " + sunTimeText(times.Sunset, timeSeparator) +
               " UTC";
    }
}

} // namespace veluna
