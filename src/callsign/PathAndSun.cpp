/*
 * Builds the path-and-sun record for an entity: the great-circle path from the station, the
 * entity's local time from the UTC moment and its offset, and the sun times at both ends for the
 * day of the year. utcMomentOf turns a day count into the month, day, hour and minute that
 * ComputePathAndSun reads; the year is worked out but not kept.
 */
#include "PathAndSun.h"

#include "HalfEven.h"

#include <cmath>

namespace veluna {

UtcMoment utcMomentOf(double dateTime) {
    // Non-finite or out-of-range input gives the default moment, 1 January 00:00; the bound also
    // keeps the cast to long long in range.
    if (!std::isfinite(dateTime) || std::fabs(dateTime) > 1e7)
        return {};
    // Civil date from a day count (days since 1970-01-01), proleptic Gregorian calendar.
    const double wholeDays = std::floor(dateTime);
    // Subtracting 25569 moves the count from 1899-12-30 to 1970-01-01; adding 719468 counts from
    // 0000-03-01, so each year ends with February and its leap day.
    long long z = static_cast<long long>(wholeDays) - 25569 + 719468;
    // Eras are 400-year cycles of 146097 days; negative counts round down to the earlier era.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    UtcMoment m;
    m.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // The 1e-6 keeps a fraction stored just under a whole minute from losing that minute: 0.5
    // gives 720 minutes, 12:00.
    const long long minutes = static_cast<long long>(std::floor((dateTime - wholeDays) * 1440 + 1e-6));
    m.hour = static_cast<int>(minutes / 60 % 24);
    m.minute = static_cast<int>(minutes % 60);
    return m;
}

LocalTime entityLocalTime(double utcOffset, int utcHour, int utcMinute) {
    const double whole = std::trunc(utcOffset);
    const double fraction = utcOffset - whole;
    LocalTime t;
    t.hour = utcHour - static_cast<int>(whole);
    t.minute = utcMinute;
    if (fraction != 0) {
        // Offset 5.5 at 03:10 UTC: hour 3-5 is -2, minute 10-30 is -20, which becomes 40 with hour
        // -3, then 21:40.
        t.minute = utcMinute - static_cast<int>(roundHalfEven(fraction * 60));
        if (t.minute < 0) {
            t.minute += 60;
            --t.hour;
        } else if (t.minute >= 60) {
            t.minute -= 60;
            ++t.hour;
        }
    }
    if (t.hour < 0)
        t.hour += 24;
    else if (t.hour >= 24)
        t.hour -= 24;
    return t;
}

TPathAndSun ComputePathAndSun(double ownLatitude, double ownLongitude, const TCountryRec& entity,
                              const UtcMoment& now, const LanguageText& texts,
                              std::string_view timeSeparator) {
    TPathAndSun r;
    r.Path = greatCirclePath(ownLatitude, ownLongitude, entity.Latitude, entity.Longitude);
    // An offset that is not finite or is 48 hours or more is treated as 0.
    const double offset =
        std::isfinite(entity.UtcOffset) && std::fabs(entity.UtcOffset) < 48 ? entity.UtcOffset : 0;
    const LocalTime local = entityLocalTime(offset, now.hour, now.minute);
    r.LocalHour = local.hour;
    r.LocalMinute = local.minute;
    // Both ends use the same day's sun data; only the position differs.
    const SunOfDay sun = sunOfDay(dayNumber(now.month, now.day));
    r.DxSun = sunTimesAt(entity.Latitude, entity.Longitude, sun);
    r.DxSunText = sunText(r.DxSun, texts, timeSeparator);
    r.OwnSun = sunTimesAt(ownLatitude, ownLongitude, sun);
    r.OwnSunText = sunText(r.OwnSun, texts, timeSeparator);
    return r;
}

} // namespace veluna
