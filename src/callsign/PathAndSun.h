#pragma once

// ComputePathAndSun: for the entity of the current country, the distance and bearings from the station,
// the entity's local time and the sun times at the entity and at the station.

#include "GreatCircle.h"
#include "SunTimes.h"
#include "TCountryRec.h"

#include <string>
#include <string_view>

namespace veluna {

class LanguageText;

// The current UTC date and time as the computation uses it.
struct UtcMoment {
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
};

// The moment of a date-time given as days since 1899-12-30.
UtcMoment utcMomentOf(double dateTime);

struct LocalTime {
    int hour = 0;
    int minute = 0;
};

// The local time at an entity whose clock is utcOffset hours behind UTC (local = UTC - offset).
LocalTime entityLocalTime(double utcOffset, int utcHour, int utcMinute);

struct TPathAndSun {
    GreatCirclePath Path;
    int LocalHour = 0;
    int LocalMinute = 0;
    SunTimes DxSun;
    SunTimes OwnSun;
    std::string DxSunText;
    std::string OwnSunText;
};

// own position in degrees (MyLat, MyLong); entity: the current country (position and UTC offset).
TPathAndSun ComputePathAndSun(double ownLatitude, double ownLongitude, const TCountryRec& entity,
                              const UtcMoment& now, const LanguageText& texts,
                              std::string_view timeSeparator = ":");

} // namespace veluna
