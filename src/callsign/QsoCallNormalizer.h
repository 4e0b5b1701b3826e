#pragma once

// NormalizeQsoCall: the callsign of a logged QSO as the log import compares it. The slash rules of the prefix
// resolution applied to the callsign itself: a prefix written after the callsign moves to the front
// (W1ABC/KH6 becomes KH6/W1ABC, ZL1ABC/K becomes K/ZL1ABC, HK3ABC/0M becomes 0M/HK3ABC), while maritime,
// aeronautical and beacon suffixes and the portable suffixes that do not change the entity (/P, /P1, /M, /4,
// /QRP, /LH ...) leave it as it is. There is no link table, no /ANT rule and no special entity here.

#include <string>
#include <string_view>

namespace veluna {

class QsoCallNormalizer {
public:
    // callsign: upper case, without blanks at its ends.
    static std::string NormalizeQsoCall(std::string_view callsign);
};

} // namespace veluna
