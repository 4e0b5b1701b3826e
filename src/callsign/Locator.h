#pragma once

// The six-character QTH locator of a position, and the centre of a locator's square.

#include <optional>
#include <string>
#include <string_view>

namespace veluna {

struct LatLong {
    double Latitude = 0;  // degrees, north positive
    double Longitude = 0; // degrees, east positive
};

// longitude -180..180 and latitude -90..90 in degrees; empty for a position outside those ranges.
std::string LatLongToLocator(double longitude, double latitude);

// The centre of the square: empty unless locator is two letters A-R, two digits and two letters A-X
// (either case).
std::optional<LatLong> LocatorToLatLong(std::string_view locator);

} // namespace veluna
