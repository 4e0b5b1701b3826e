/*
 * Reads the number in a coordinate field with std::from_chars, then checks its size against a
 * degree limit, keeping only the magnitude.
 */
#include "CoordinateText.h"

#include "TextUtil.h"

#include <charconv>
#include <cmath>
#include <string>

namespace veluna {

std::optional<double> coordinateFromText(std::string_view text) {
    const std::string number = trim(text);
    std::string_view digits = number;
    // from_chars takes no leading '+', so it is stripped here; "+-5" would then read as -5, hence
    // the refusal.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-')
            return std::nullopt;
    }
    if (digits.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> coordinateWithin(std::string_view text, double limit) {
    const auto value = coordinateFromText(text);
    // The limit is inclusive: "-90" within 90 gives 90.
    if (!value || std::fabs(*value) > limit)
        return std::nullopt;
    return std::fabs(*value);
}

} // namespace veluna
