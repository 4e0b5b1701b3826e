/*
 * Maps a character to its dot-dash string by table lookup. Lowercase letters are folded to
 * uppercase and index kLetters, digits index kDigits, and "/" and "." have their own strings. For
 * example, 'q' becomes 'Q', index 16, giving "--.-".
 */
#include "MorseCode.h"

#include <array>

namespace veluna {

namespace {
constexpr std::array<std::string_view, 26> kLetters = {
    ".-", "-...", "-.-.", "-..",  ".",   "..-.", "--.", "....", "..",   ".---", "-.-",  ".-..", "--",
    "-.", "---",  ".--.", "--.-", ".-.", "...",  "-",   "..-",  "...-", ".--",  "-..-", "-.--", "--.."};
constexpr std::array<std::string_view, 10> kDigits = {"-----", ".----", "..---", "...--", "....-",
                                                      ".....", "-....", "--...", "---..", "----."};
} // namespace

std::string_view morsePattern(char c) {
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z')
        return kLetters[static_cast<std::size_t>(c - 'A')];
    if (c >= '0' && c <= '9')
        return kDigits[static_cast<std::size_t>(c - '0')];
    if (c == '/')
        return "-..-.";
    if (c == '.')
        return ".-.-.-";
    return {};
}

} // namespace veluna
