/*
 * Decides whether a spot's time stamp lies within DeltaTime minutes of the clock's current Unix
 * time, in either direction. Both methods turn the stamp into Unix seconds and hand it to
 * withinLimit; a DeltaTime of 0 accepts every stamp, and an unreadable stamp is rejected.
 */
#include "SpotAge.h"

#include "TextPos.h"
#include "UtcStamp.h"

#include <cmath>

namespace veluna {

bool SpotAge::timeOfDay(std::string_view time, long& seconds) {
    // The first four bytes are read as hours and minutes, e.g. "1234Z" gives 12 h 34 min, that is
    // 45240 seconds.
    const auto h = readNumber(copyText(time, 1, 2));
    const auto mi = readNumber(copyText(time, 3, 2));
    if (!h || !mi || *h > 23 || *mi > 59)
        return false;
    seconds = *h * 3600L + *mi * 60L;
    return true;
}

bool SpotAge::withinLimit(double stampSeconds) const {
    // The absolute difference is compared, so a stamp ahead of the clock counts the same as one
    // behind it.
    return std::fabs(clock_.unixSeconds() - stampSeconds) <= settings_.DeltaTime * 60.0;
}

bool SpotAge::freshByTime(std::string_view time) const {
    if (settings_.DeltaTime == 0)
        return true;
    long seconds = 0;
    if (!timeOfDay(time, seconds))
        return false;
    const double midnight = std::floor(clock_.unixSeconds() / 86400.0) * 86400.0;
    return withinLimit(midnight + static_cast<double>(seconds));
}

bool SpotAge::freshByDateAndTime(std::string_view date, std::string_view time) const {
    if (settings_.DeltaTime == 0)
        return true;
    // pos returns 0 for "not found", and the second dash is searched after the first. For
    // "5-Jan-2024" the dashes are at 2 and 6, giving day "5", month "Jan" and year "2024".
    const long dash1 = pos(date, "-");
    const long dash2 = posFrom(date, "-", dash1 + 1);
    if (dash1 == 0 || dash2 == 0)
        return false;
    const auto day = readNumber(copyText(date, 1, dash1 - 1));
    const int month = UtcStamp::monthNumber(copyText(date, dash1 + 1, dash2 - dash1 - 1));
    const auto year = readNumber(copyFrom(date, dash2 + 1));
    long days = 0;
    long seconds = 0;
    if (!day || month == 0 || !year || !UtcStamp::daysFromCivil(*year, month, *day, days) ||
        !timeOfDay(time, seconds))
        return false;
    // The day count is compared with unixSeconds, so it is taken as days since the Unix epoch.
    return withinLimit(static_cast<double>(days) * 86400.0 + static_cast<double>(seconds));
}

} // namespace veluna
