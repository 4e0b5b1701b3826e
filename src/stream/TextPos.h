#pragma once

// 1-based text helpers for the line decoders. Cluster lines are described by 1-based columns and by the
// position of markers ("<", "SFI=", "^" ...); these helpers keep that arithmetic in one place, with the
// forgiving edges the decoders rely on: a marker that is absent has position 0, a copy that starts before
// the text starts at its first byte, a copy or deletion that runs past the end is clipped, and a negative
// count gives nothing.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace veluna {

// Position of the first occurrence of needle in text (1-based), 0 when absent.
long pos(std::string_view text, std::string_view needle);
// Position of the first occurrence of needle at or after position from, 0 when absent.
long posFrom(std::string_view text, std::string_view needle, long from);

// count bytes of text from position index; an index below 1 counts from the first byte.
std::string copyText(std::string_view text, long index, long count);
// Bytes of text from position index to its end.
std::string copyFrom(std::string_view text, long index);
// Removes count bytes from position index; nothing when index is outside the text.
void deleteText(std::string& text, long index, long count);

// The byte at position p, or 0 outside the text.
inline char charAt(std::string_view text, long p) {
    if (p < 1 || static_cast<std::size_t>(p) > text.size())
        return 0;
    return text[static_cast<std::size_t>(p - 1)];
}

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// A whole number written with optional leading blanks and at least one digit, nothing else.
std::optional<int> readNumber(std::string_view text);

// text cut or filled with blanks on the right to exactly width bytes.
std::string fitRight(std::string_view text, std::size_t width);
// text cut to width bytes or filled with blanks on the left up to width bytes.
std::string fitLeft(std::string_view text, std::size_t width);

// Appends c unless text already holds capacity bytes (a fixed-capacity field is cut, never overrun).
inline void appendCapped(std::string& text, char c, std::size_t capacity) {
    if (text.size() < capacity)
        text.push_back(c);
}

} // namespace veluna
