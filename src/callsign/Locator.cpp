/*
 * Converts a position into its six-character locator and back. Longitude and latitude are first
 * shifted to non-negative values, then cut into whole steps of 20, 2 and 1/12 degrees of longitude
 * and 10, 1 and 1/24 degrees of latitude. The reverse adds the same steps back and then half a
 * subsquare to reach the square's centre.
 */
#include "Locator.h"

#include "TextUtil.h"

#include <cmath>

namespace veluna {

namespace {

char offsetChar(char base, double steps) {
    // steps is never negative here, so trunc acts as floor and gives the index of the field,
    // square or subsquare.
    return static_cast<char>(base + static_cast<int>(std::trunc(steps)));
}

// x less its whole steps of size step.
double remainder(double x, double step) {
    // x is at most 360 here, so the loop runs at most 18 times.
    while (x >= step)
        x -= step;
    return x;
}

bool inRange(char c, char first, char last) {
    return c >= first && c <= last;
}

} // namespace

std::string LatLongToLocator(double longitude, double latitude) {
    if (!(longitude >= -180 && longitude <= 180 && latitude >= -90 && latitude <= 90))
        return {};
    std::string locator(6, ' ');
    // Example: longitude 13.4 gives x = 193.4 and the field J (9 steps of 20). The remainder 13.4
    // gives square 6, and the remainder 1.4 gives subsquare Q (16.8 truncated to 16).
    double x = longitude + 180;
    locator[0] = offsetChar('A', x / 20);
    x = remainder(x, 20);
    locator[2] = offsetChar('0', x / 2);
    x = remainder(x, 2);
    locator[4] = offsetChar('A', x * 12);
    double y = latitude + 90;
    locator[1] = offsetChar('A', y / 10);
    y = remainder(y, 10);
    locator[3] = offsetChar('0', y);
    y = remainder(y, 1);
    locator[5] = offsetChar('A', y * 24);
    return locator;
}

std::optional<LatLong> LocatorToLatLong(std::string_view text) {
    if (text.size() != 6)
        return std::nullopt;
    const std::string c = upper(text);
    if (!inRange(c[0], 'A', 'R') || !inRange(c[1], 'A', 'R') || !inRange(c[2], '0', '9') ||
        !inRange(c[3], '0', '9') || !inRange(c[4], 'A', 'X') || !inRange(c[5], 'A', 'X'))
        return std::nullopt;
    LatLong p;
    // 1/48 and 1/24 degrees are half of a subsquare's 1/24 by 1/12 degrees, which places the
    // result at the centre.
    p.Latitude = (c[1] - 'A') * 10 + (c[3] - '0') - 90 + (c[5] - 'A') / 24.0 + 1 / 48.0;
    p.Longitude = (c[0] - 'A') * 20 + (c[2] - '0') * 2 - 180 + (c[4] - 'A') / 12.0 + 1 / 24.0;
    return p;
}

} // namespace veluna
