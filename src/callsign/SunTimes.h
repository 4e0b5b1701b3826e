#pragma once

// Sunrise and sunset of the day at a position, from an approximation of the sun's declination and the
// equation of time over a year of 365 days.

#include <string>
#include <string_view>

namespace veluna {

class LanguageText;

// The sun's position of one day.
struct SunOfDay {
    double Declination = 0;    // degrees
    double EquationOfTime = 0; // minutes
};

enum SunCase { kSunRisesAndSets = 0, kSunDoesNotSet = 1, kSunDoesNotRise = 2 };

struct SunTimes {
    double Sunrise = 0; // hours UTC; kNoSunTime when the sun does not rise or set
    double Sunset = 0;
    int Case = kSunRisesAndSets;
};

constexpr double kNoSunTime = 99.99;
constexpr int kLineSunDoesNotSet = 125;
constexpr int kLineSunDoesNotRise = 126;

// Days before the month in a year of 365 days plus the day of the month: 1 March is day 60 in every year.
int dayNumber(int month, int day);
SunOfDay sunOfDay(int dayNumber);
// latitude and longitude in degrees, north and east positive.
SunTimes sunTimesAt(double latitude, double longitude, const SunOfDay& sun);

// A time in hours as "hh" + separator + "mm".
std::string sunTimeText(double hours, std::string_view timeSeparator);
// "sunrise / sunset UTC", or the language text of the case when the sun does not rise or set.
std::string sunText(const SunTimes& times, const LanguageText& texts, std::string_view timeSeparator);

} // namespace veluna
