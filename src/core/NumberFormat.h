#pragma once

// Formats texts that carry the classic "%" directives ("%.0n", "%5.1f", "%0:d" ...) with one number as their
// only argument. Language entries hold such formats; an entry that cannot take a number (a "%s", a second
// directive, a directive it does not know, a width, precision or index above 64) gives no result so that the
// caller can use its built-in text.

#include <optional>
#include <string>
#include <string_view>

namespace veluna {

std::optional<std::string> formatWithNumber(std::string_view format, double value,
                                            std::string_view thousandsSeparator = ",");

} // namespace veluna
