/*
 * Converts one custom colour slot between its settings text and a colour value; the reader accepts
 * only a plain 0x00BBGGRR colour and the writer always emits one.
 */
#include "CustomColorSlots.h"

#include <cstdio>

namespace veluna {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

// Only the text after the first "=" is read and the name before it is not checked:
// "ColorA=00FF8000" gives 0xFF8000, while FFFFFFFF, no digits, more than eight digits or any other
// character give none.
std::optional<std::int32_t> customColorOfText(const std::string& text) {
    const auto equals = text.find('=');
    if (equals == std::string::npos)
        return std::nullopt;
    const std::string digits = text.substr(equals + 1);
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(d);
    }
    // Anything in the high byte is no plain colour: FFFFFFFF is the empty slot.
    if (value > 0xFFFFFF)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string customColorText(int slot, std::int32_t color) {
    char buffer[24];
    // slot & 15 keeps the letter in A..P, and the mask writes the high byte as 00.
    std::snprintf(buffer, sizeof buffer, "Color%c=%08X", static_cast<char>('A' + (slot & 15)),
                  static_cast<unsigned>(color) & 0xFFFFFFu);
    return buffer;
}

} // namespace veluna
