#pragma once

// The calendar date of a logged QSO, as the rules of the log import compare it (no time of day).

#include <compare>
#include <optional>
#include <string_view>

namespace veluna {

struct QsoDate {
    int ymd = 0; // year * 10000 + month * 100 + day

    static constexpr QsoDate of(int year, int month, int day) {
        return QsoDate{year * 10000 + month * 100 + day};
    }
    // The first eight bytes of an ADIF date (YYYYMMDD) when they are digits and name a day of the calendar;
    // nothing otherwise.
    static std::optional<QsoDate> parse(std::string_view text);

    constexpr int year() const { return ymd / 10000; }
    constexpr auto operator<=>(const QsoDate&) const = default;
};

} // namespace veluna
