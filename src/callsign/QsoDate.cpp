/*
 * Checks that the first eight characters of an ADIF date are digits and name a real Gregorian day
 * before packing them into a QsoDate.
 */
#include "QsoDate.h"

namespace veluna {

namespace {

bool leapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must already lie in 1..12; parse tests that before it calls this. 1900 gets 28 days in
    // February, 2000 gets 29.
    return m == 2 && leapYear(y) ? 29 : kDays[m - 1];
}

} // namespace

std::optional<QsoDate> QsoDate::parse(std::string_view text) {
    if (text.size() < 8)
        return std::nullopt;
    int digits[8];
    for (int i = 0; i < 8; ++i) {
        const char c = text[static_cast<std::size_t>(i)];
        if (c < '0' || c > '9')
            return std::nullopt;
        digits[i] = c - '0';
    }
    const int y = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    const int m = digits[4] * 10 + digits[5];
    const int d = digits[6] * 10 + digits[7];
    // The month is tested before daysInMonth indexes its table. 20230229 gives nothing, 20240229
    // is accepted, and characters after the eighth are ignored.
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m))
        return std::nullopt;
    return of(y, m, d);
}

} // namespace veluna
