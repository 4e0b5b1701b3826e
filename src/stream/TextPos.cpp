/*
 * Converts between the decoders' 1-based positions and the 0-based indexes of std::string_view,
 * clamping out-of-range indexes and counts instead of failing, and reads and pads fixed-width
 * fields.
 */
#include "TextPos.h"

namespace veluna {

long pos(std::string_view text, std::string_view needle) {
    const std::size_t p = text.find(needle);
    // npos becomes 0 and index p becomes p + 1: "<" in "ab<c" gives 3.
    return p == std::string_view::npos ? 0 : static_cast<long>(p) + 1;
}

long posFrom(std::string_view text, std::string_view needle, long from) {
    if (from < 1)
        from = 1;
    // A start past the last byte finds nothing: "<" in "a<b<" from 3 gives 4, from 5 gives 0.
    if (static_cast<std::size_t>(from) > text.size())
        return 0;
    const std::size_t p = text.find(needle, static_cast<std::size_t>(from - 1));
    return p == std::string_view::npos ? 0 : static_cast<long>(p) + 1;
}

std::string copyText(std::string_view text, long index, long count) {
    if (count <= 0)
        return {};
    if (index < 1)
        index = 1;
    const auto start = static_cast<std::size_t>(index - 1);
    if (start >= text.size())
        return {};
    // substr clips a count that runs past the end: "abc" from 2 for 5 gives "bc".
    return std::string(text.substr(start, static_cast<std::size_t>(count)));
}

std::string copyFrom(std::string_view text, long index) {
    if (index < 1)
        index = 1;
    const auto start = static_cast<std::size_t>(index - 1);
    if (start >= text.size())
        return {};
    return std::string(text.substr(start));
}

void deleteText(std::string& text, long index, long count) {
    if (index < 1 || count <= 0 || static_cast<std::size_t>(index) > text.size())
        return;
    text.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

std::optional<int> readNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i == text.size())
        return std::nullopt;
    int value = 0;
    for (; i < text.size(); ++i) {
        // Any non-digit byte, trailing blanks included, rejects the text; refusing a digit once
        // value exceeds 99999999 keeps the result within int.
        if (!isDigit(text[i]) || value > 99999999)
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::string fitRight(std::string_view text, std::size_t width) {
    std::string r(text.substr(0, width));
    // r is never longer than width, so the fill cannot underflow: "AB" at 4 gives "AB  ".
    r.append(width - r.size(), ' ');
    return r;
}

std::string fitLeft(std::string_view text, std::size_t width) {
    if (text.size() >= width)
        return std::string(text.substr(0, width));
    return std::string(width - text.size(), ' ') + std::string(text);
}

} // namespace veluna
