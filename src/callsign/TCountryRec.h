#pragma once

#include <string>

namespace veluna {

// One entity of COUNTRY.DAT as read from its data line.
struct TCountryRec {
    std::string MainPrefix; // at most 4 bytes
    std::string Name;       // at most 40 bytes
    int ItuZone = 0;
    int WazZone = 0;       // 0 when unresolved
    double UtcOffset = 0;  // hours; local time = UTC - offset
    double Latitude = 0;   // degrees, north positive
    double Longitude = 0;  // degrees, east positive
    std::string Continent; // AF, AN, AS, EU, NA, OC or SA; empty in a table that does not give it

    bool operator==(const TCountryRec&) const = default;
};

} // namespace veluna
