#pragma once

// The line format of COUNTRY.DAT, shared by the literal file scan and the in-memory index so that both read
// every line the same way. A line ends at LF; a CR before it is not part of the line.

#include "TCountryRec.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace veluna {

constexpr const char* kCountryFileName = "COUNTRY.DAT";
constexpr std::size_t kCountryPrefixCapacity = 4;
constexpr std::size_t kCountryNameCapacity = 40;
constexpr std::size_t kCountryContinentCapacity = 2;
// The country information window reads at most this many bytes of each line.
constexpr std::size_t kCountryWindowLineLimit = 80;

// A line of nothing but blanks is an empty line and is ignored wherever it stands.
bool isEmptyCountryLine(std::string_view line);
// An index line begins with '#'.
inline bool isCountryIndexLine(std::string_view line) {
    return !line.empty() && line.front() == '#';
}
// "#" + prefix + "#": the text an index line must contain to list the prefix.
std::string countryIndexKey(std::string_view prefix);

// The line as the scan sees it: without its CR, cut to lineLimit bytes when lineLimit is not 0.
std::string_view countryLineView(std::string_view rawLine, std::size_t lineLimit);

// The first field of a data line (the text before its first blank, leading blanks skipped).
std::string_view countryMainPrefixField(std::string_view dataLine);

// Reads the fields of a data line, separated by one or more blanks: main prefix, name, ITU zone, WAZ zone,
// UTC offset, latitude, longitude, and the continent where the table gives it (tables made before it was kept
// end with the longitude). Numbers use '.' whatever the locale; a field that is not a number reads as 0.
TCountryRec ReadCountryFields(std::string_view dataLine);

} // namespace veluna
