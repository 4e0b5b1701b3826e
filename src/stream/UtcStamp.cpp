/*
 * Turns Unix seconds from a Clock into a UTC calendar date with hour and minute, converts civil
 * dates back to day counts, and formats the parts as the fixed-width texts the decoders write.
 */
#include "UtcStamp.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace veluna {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string twoDigits(int v) {
    char buf[16];
    // Only the last two digits count: 2024 gives "24".
    std::snprintf(buf, sizeof buf, "%02d", v % 100);
    return buf;
}

// Civil date of a day count from 1970-01-01 (proleptic Gregorian calendar).
void civilFromDays(long z, int& y, int& m, int& d) {
    // The count is moved to start at 0000-03-01 and split into 400-year eras of 146097 days; years
    // begin in March so that a leap day falls at a year's end. Day 0 traces as era 4, doe 135080,
    // yoe 369, doy 306, mp 10, giving 1970-01-01.
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

} // namespace

UtcStamp UtcStamp::fromUnixSeconds(double unixSeconds) {
    const double whole = std::floor(unixSeconds);
    // floor keeps negative times on the right day: -1 gives day -1 and second 86399, that is
    // 1969-12-31 23:59; seconds are dropped.
    long days = static_cast<long>(std::floor(whole / 86400.0));
    const long secondOfDay = static_cast<long>(whole - static_cast<double>(days) * 86400.0);
    UtcStamp s;
    civilFromDays(days, s.year, s.month, s.day);
    s.hour = static_cast<int>(secondOfDay / 3600);
    s.minute = static_cast<int>(secondOfDay % 3600 / 60);
    return s;
}

UtcStamp UtcStamp::now(const Clock& clock) {
    return fromUnixSeconds(clock.unixSeconds());
}

std::string_view UtcStamp::monthName(int month) {
    if (month < 1 || month > 12)
        return {};
    return kMonthNames[static_cast<std::size_t>(month - 1)];
}

int UtcStamp::monthNumber(std::string_view name) {
    // The match is exact and case-sensitive: "jan" gives 0.
    for (std::size_t i = 0; i < kMonthNames.size(); ++i)
        if (kMonthNames[i] == name)
            return static_cast<int>(i) + 1;
    return 0;
}

bool UtcStamp::daysFromCivil(int year, int month, int day, long& days) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    // 1900 is not a leap year, 2000 is, so 1900-02-29 is refused.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int inMonth = kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
    if (day > inMonth)
        return false;
    // The inverse of civilFromDays: 2000-03-01 gives y 2000, era 5, yoe 0, doy 0 and so 11017
    // days.
    const long y = year - (month <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long mp = month > 2 ? month - 3 : month + 9;
    const long doy = (153 * mp + 2) / 5 + day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    days = era * 146097 + doe - 719468;
    return true;
}

std::string UtcStamp::day2() const {
    return day < 10 ? " " + std::to_string(day) : std::to_string(day);
}

std::string UtcStamp::yy() const {
    return twoDigits(year);
}

std::string UtcStamp::yyyy() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", year);
    return buf;
}

std::string UtcStamp::hh() const {
    return twoDigits(hour);
}

std::string UtcStamp::hhmmz() const {
    return twoDigits(hour) + twoDigits(minute) + "Z";
}

} // namespace veluna
