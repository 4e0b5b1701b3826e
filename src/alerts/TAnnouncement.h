#pragma once

#include <cstdint>
#include <string>

namespace veluna {

// One queued alarm.
struct TAnnouncement {
    std::int32_t Grade = 0;
    std::string Callsign; // up to 12 bytes, trailing blanks kept
    std::string IotaRef;
    std::string Reason;   // the band or mode that made the spot needed ("14", "1R8", "CW" ...)
    std::string Prefix;   // DXCC prefix of the spotted station
    std::string FreqText; // kHz, as the spot gave it

    bool operator==(const TAnnouncement&) const = default;
};

// Grades whose announcement carries the callsign, the reason fields, the IOTA reference.
constexpr bool gradeCarriesCall(int g) {
    return (g >= 1 && g <= 5) || (g >= 102 && g <= 104);
}
constexpr bool gradeCarriesReason(int g) {
    return (g >= 1 && g <= 4) || (g >= 102 && g <= 104);
}
constexpr bool gradeCarriesIota(int g) {
    return g == 10 || g == 11;
}

// The fields a grade uses; the others are emptied.
TAnnouncement fieldsForGrade(const TAnnouncement& a);

} // namespace veluna
