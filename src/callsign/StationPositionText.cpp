/*
 * Converts between the position fields as typed (unsigned decimal text and two hemisphere flags)
 * and either a stored latitude and longitude or a six-character QTH locator. fromPosition and
 * fromLocator fill the fields; locator() reads them back through coordinateFromText and
 * LatLongToLocator.
 */
#include "StationPositionText.h"

#include "CoordinateText.h"

#include "Locator.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace veluna {

namespace {

std::string fixed(double value, int decimals) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

// "12.3400" -> "12.34", "5.000" -> "5".
std::string withoutTrailingZeros(std::string text) {
    if (text.find('.') == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

StationPositionText StationPositionText::fromPosition(double latitude, double longitude) {
    StationPositionText text;
    text.latitude = formatCoordinate(std::fabs(latitude));
    // Only a negative value sets the flag, so 0 and -0.0 count as north.
    text.south = latitude < 0;
    text.longitude = formatCoordinate(std::fabs(longitude));
    text.west = longitude < 0;
    return text;
}

std::optional<StationPositionText> StationPositionText::fromLocator(std::string_view locator) {
    const std::optional<LatLong> centre = LocatorToLatLong(locator);
    if (!centre)
        return std::nullopt;
    StationPositionText text;
    text.latitude = fixed(std::fabs(centre->Latitude), 4);
    // Here a centre exactly on 0 counts as south and west. fromPosition(0, 0) gives north and
    // east.
    text.south = !(centre->Latitude > 0);
    text.longitude = fixed(std::fabs(centre->Longitude), 4);
    text.west = !(centre->Longitude > 0);
    return text;
}

std::optional<std::string> StationPositionText::locator() const {
    const std::optional<double> lat = coordinateFromText(latitude);
    const std::optional<double> lon = coordinateFromText(longitude);
    // The fields hold unsigned degrees; the hemisphere gives the sign.
    if (!lat || !lon || *lat < 0 || *lon < 0)
        return std::nullopt;
    // LatLongToLocator takes the longitude first and the latitude second. An empty result means
    // the point lies outside the globe.
    std::string result = LatLongToLocator(west ? -*lon : *lon, south ? -*lat : *lat);
    if (result.empty())
        return std::nullopt;
    return result;
}

std::string StationPositionText::formatCoordinate(double value) {
    if (!std::isfinite(value))
        return {};
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    // A value in the ordinary range is returned as the general form wrote it: 51.5 gives "51.5".
    if (text.find('e') == std::string::npos)
        return text;
    // Very small or very large numbers: written out in full, still 15 significant digits, so that the
    // field (digits and a separator only) can show them.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // 0.00001 comes out of the general form as "1e-05". Its exponent is -5, so it is written with
    // 19 decimals and trimmed to "0.00001". 1e20 gets 0 decimals and keeps all its zeros.
    return withoutTrailingZeros(fixed(value, std::max(0, 14 - exponent)));
}

} // namespace veluna
