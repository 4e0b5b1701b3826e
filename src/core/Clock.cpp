/*
 * Converts between Unix seconds and date-times counted in days, and gives a clock with three modes
 * that share one reading path: the system clock, a shifted clock that runs on from a chosen
 * instant, or a frozen clock that stays at it. unixSeconds picks the mode, and NowUTC and NowLocal
 * convert its reading. parseUtc reads a strict UTC text through timegm, and NowLocal adds the
 * offset that localtime_r reports for that same instant.
 */
#include "Clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

namespace veluna {

// For example, 86400 seconds gives 1 + 25569 = 25570, one day after 1970-01-01.
double unixSecondsToDateTime(double unixSeconds) {
    return unixSeconds / 86400.0 + kUnixEpochDays;
}
double dateTimeToUnixSeconds(double dateTime) {
    return (dateTime - kUnixEpochDays) * 86400.0;
}

Clock Clock::startingAt(double unixSeconds) {
    Clock c;
    c.shifted_ = true;
    c.start_ = unixSeconds;
    // Elapsed time is measured on the steady clock, so changing the system clock later does not
    // move a shifted clock.
    c.startedAt_ = std::chrono::steady_clock::now();
    return c;
}

Clock Clock::frozenAt(double unixSeconds) {
    Clock c;
    c.frozen_ = true;
    c.start_ = unixSeconds;
    return c;
}

std::optional<double> Clock::parseUtc(std::string_view text) {
    std::tm tm{};
    int sec = 0;
    std::string s(text);
    char z = 0;
    int consumed = 0;
    // %n is not counted in the result, so 7 means every field was read; consumed must then reach
    // the end and z must be 'Z', which rejects trailing text or a missing zone.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                    &tm.tm_hour, &tm.tm_min, &sec, &z, &consumed) == 7 &&
        consumed == static_cast<int>(s.size()) && z == 'Z') {
    } else if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d%c%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                           &tm.tm_hour, &tm.tm_min, &z, &consumed) == 6 &&
               consumed == static_cast<int>(s.size()) && z == 'Z') {
        // The short form has no seconds field.
        sec = 0;
    } else {
        return std::nullopt;
    }
    if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 ||
        tm.tm_min > 59 || sec < 0 || sec > 60 || tm.tm_year < 1900)
        return std::nullopt;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    tm.tm_sec = sec;
    // timegm takes the fields as UTC, whereas mktime would take them as local time.
    const std::time_t t = timegm(&tm);
    if (t == static_cast<std::time_t>(-1))
        return std::nullopt;
    return static_cast<double>(t);
}

double Clock::unixSeconds() const {
    if (frozen_)
        return start_;
    if (shifted_) {
        const auto elapsed = std::chrono::steady_clock::now() - startedAt_;
        return start_ + std::chrono::duration<double>(elapsed).count();
    }
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

long Clock::localOffsetSeconds(double unixSeconds) {
    // floor keeps a negative fraction within the second that contains it, since a plain cast would
    // round toward zero.
    const std::time_t t = static_cast<std::time_t>(std::floor(unixSeconds));
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

double Clock::NowUTC() const {
    return unixSecondsToDateTime(unixSeconds());
}

double Clock::NowLocal() const {
    const double u = unixSeconds();
    // The offset is looked up at the instant being shown, so a daylight-saving change that falls
    // between then and now is taken into account.
    return unixSecondsToDateTime(u + static_cast<double>(localOffsetSeconds(u)));
}

} // namespace veluna
