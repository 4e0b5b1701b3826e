#pragma once

// What the country information window shows of an entity: the texts of its labels, built from the language
// texts and the values of the search and the computation, and the bars of its day/night chart.

#include "PathAndSun.h"
#include "SunTimes.h"
#include "TCountryRec.h"

#include <string>
#include <string_view>
#include <vector>

namespace veluna {

class LanguageText;

// Label texts in the bytes of the language file.
struct CountryInformationLabels {
    std::string name;
    std::string mainPrefix;
    std::string wazZone;
    std::string ituZone;
    std::string continent; // the two letters, empty where the table does not give them
    std::string localTime;
    std::string latitude;
    std::string longitude;
    std::string distance;
    std::string azimuth;
    std::string dxSun;  // empty when the sun does not rise or set there that day
    std::string ownSun; // the same at the station
};

// How numbers and times are written: the locale's thousands separator (in the bytes of the language file)
// and time separator; with the Japanese interface the distance has no miles and the degree sign is the
// two-byte one.
struct CountryInformationFormat {
    std::string thousandsSeparator = ",";
    std::string timeSeparator = ":";
    bool japanese = false;
};

CountryInformationLabels countryInformationLabels(const TCountryRec& entity, const TPathAndSun& computed,
                                                  const LanguageText& texts,
                                                  const CountryInformationFormat& format);

// One bar of a row of the day/night chart, in hours UTC.
struct DayNightBar {
    double from = 0;
    double to = 24;
    bool day = false;

    bool operator==(const DayNightBar&) const = default;
};

// The bars of one row: the whole day in one colour when the sun does not set or rise; otherwise three bars,
// night around the day when the sun rises before it sets (in UTC), day around the night when it does not.
std::vector<DayNightBar> dayNightBars(const SunTimes& sun);

} // namespace veluna
