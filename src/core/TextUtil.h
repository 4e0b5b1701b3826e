#pragma once

// Byte-string helpers shared by every module. Texts inside the engine are std::string holding the bytes of
// the program's 8-bit character set; fixed-capacity fields are cut, never rejected.

#include <cstddef>
#include <string>
#include <string_view>

namespace veluna {

// The first n bytes of s (all of s when it is shorter).
inline std::string cut(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, n));
}

// Bytes from..to of line, both 1-based and inclusive; clipped to the line.
inline std::string column(std::string_view line, std::size_t from, std::size_t to) {
    if (from < 1 || from > line.size() || to < from)
        return {};
    return std::string(line.substr(from - 1, to - from + 1));
}

// ASCII upper and lower case; bytes above 127 are left as they are.
inline char upperChar(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
inline char lowerChar(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string upper(std::string_view s);
std::string lower(std::string_view s);
bool equalsNoCase(std::string_view a, std::string_view b);
// Position of the first occurrence of needle in hay, ignoring ASCII case; npos when absent.
std::size_t findNoCase(std::string_view hay, std::string_view needle);

// Trimming of bytes 0..32 (blanks and control characters).
std::string trimRight(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trim(std::string_view s);

// s filled with blanks on the right (or left) up to width bytes; longer texts are kept whole.
std::string padRight(std::string_view s, std::size_t width);
std::string padLeft(std::string_view s, std::size_t width);

} // namespace veluna
