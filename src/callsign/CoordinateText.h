#pragma once

// The station position as the operator types it: each coordinate field holds a number of degrees, and the
// hemisphere is chosen beside it.

#include <optional>
#include <string_view>

namespace veluna {

// The number a coordinate field holds: blanks around it, a sign, decimals and an exponent are allowed. Empty
// when the text is not a number, or not a finite one ("nan", "inf").
std::optional<double> coordinateFromText(std::string_view text);

// The absolute value of the field's number when it is at most limit degrees (90 for a latitude, 180 for a
// longitude); empty otherwise.
std::optional<double> coordinateWithin(std::string_view text, double limit);

} // namespace veluna
