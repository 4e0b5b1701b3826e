#pragma once

// The station position as the operator types it: the latitude and longitude as positive numbers in text
// (with "." as the decimal separator) and the two hemisphere choices. It is made from the stored position or
// from a QTH locator, and gives the locator of what was typed.

#include <optional>
#include <string>
#include <string_view>

namespace veluna {

struct StationPositionText {
    std::string latitude;
    bool south = false;
    std::string longitude;
    bool west = false;

    // The absolute values in general number form (up to 15 significant digits, never an exponent); north
    // and east for 0 and above.
    static StationPositionText fromPosition(double latitude, double longitude);
    // The centre of the locator's square, 4 decimals each; north and east only above 0. Empty for a text
    // that is no six-character locator.
    static std::optional<StationPositionText> fromLocator(std::string_view locator);

    // The locator of the typed position, the hemispheres giving the signs. Empty when a field is empty or
    // holds no number, or the position lies outside the globe.
    std::optional<std::string> locator() const;

    // General number form: the shortest text that reads back as value, at most 15 significant digits.
    static std::string formatCoordinate(double value);
};

} // namespace veluna
