#pragma once

// The current UTC date and time broken into the parts the decoders write into their lines.

#include "Clock.h"

#include <string>
#include <string_view>

namespace veluna {

struct UtcStamp {
    int year = 1899;
    int month = 12; // 1..12
    int day = 30;
    int hour = 0;
    int minute = 0;

    static UtcStamp now(const Clock& clock);
    static UtcStamp fromUnixSeconds(double unixSeconds);

    // "Jan" .. "Dec"; empty outside 1..12.
    static std::string_view monthName(int month);
    // 1..12 for an exact three-letter month name, 0 otherwise.
    static int monthNumber(std::string_view name);
    // Days from 1970-01-01 to a civil date; false when the date does not exist (or year is outside 1..9999).
    static bool daysFromCivil(int year, int month, int day, long& days);

    std::string day2() const; // day, a blank in front of a single digit
    std::string_view monthName() const { return monthName(month); }
    std::string yy() const;    // last two digits of the year
    std::string yyyy() const;  // four-digit year
    std::string hh() const;    // hour, two digits
    std::string hhmmz() const; // "HHMMZ"
};

} // namespace veluna
