#include "QuietPeriod.h"

#include <cmath>

namespace veluna {

namespace {
constexpr long long kSecondsPerDay = 86400;

// The second of the day a day fraction falls on; a whisker is added so that 06:00:00 computed as
// 05:59:59.99999 still counts as 06:00:00.
long long secondOfDay(double dayFraction) {
    const double seconds = (dayFraction - std::floor(dayFraction)) * kSecondsPerDay;
    return static_cast<long long>(std::floor(seconds + 1e-4)) % kSecondsPerDay;
}

long long settingSecond(double dayFraction) {
    return std::llround(dayFraction * kSecondsPerDay);
}
} // namespace

bool QuietActiveAt(double nowUtc, bool noNightSound, double silenceStart, double silenceStop) {
    if (!noNightSound)
        return false;
    const long long t = secondOfDay(nowUtc);
    const long long start = settingSecond(silenceStart);
    const long long stop = settingSecond(silenceStop);
    if (start < stop)
        return start <= t && t <= stop;
    return t > start || t < stop;
}

bool QuietActiveAt(double nowUtc, const TSettings& settings) {
    return QuietActiveAt(nowUtc, settings.NoNightSound, settings.SilenceStart, settings.SilenceStop);
}

} // namespace veluna
