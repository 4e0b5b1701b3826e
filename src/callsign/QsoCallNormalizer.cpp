/*
 * Moves a prefix written after the slash to the front of a logged callsign, and leaves unchanged a
 * callsign with no slash, with a rejected suffix (/AM, /MM, beacon forms, /B except on FR
 * callsigns) or with a portable suffix. The helpers count characters from 1 and give '\0' outside
 * the text, so the suffix tests can look a fixed distance back from the end without checking the
 * length first.
 */
#include "QsoCallNormalizer.h"

namespace veluna {

namespace {

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// Character i of s counted from 1; '\0' outside the text.
char at(std::string_view s, long i) {
    return i >= 1 && i <= static_cast<long>(s.size()) ? s[static_cast<std::size_t>(i - 1)] : '\0';
}

bool rejectedSuffix(std::string_view c) {
    return endsWith(c, "/AM") || endsWith(c, "/MM") || endsWith(c, "/BEACON") || endsWith(c, "/BEACO") ||
           endsWith(c, "/BCN") || (endsWith(c, "/B") && c.substr(0, 2) != "FR");
}

// /P with one or two digits, one character other than the prefixes F, I, K and W, four characters
// beginning with /Q, and the lighthouse suffixes.
bool portableSuffix(std::string_view c) {
    const long L = static_cast<long>(c.size());
    const bool pDigits =
        (at(c, L - 2) == '/' && at(c, L - 1) == 'P' && isDigit(at(c, L))) ||
        (at(c, L - 3) == '/' && at(c, L - 2) == 'P' && isDigit(at(c, L - 1)) && isDigit(at(c, L)));
    const char last = at(c, L);
    // A single digit after the slash also counts (W1ABC/4 stays as it is), while /F, /I, /K and /W
    // go on to the swap below: ZL1ABC/K becomes K/ZL1ABC.
    const bool oneCharacter = at(c, L - 1) == '/' && last != 'F' && last != 'I' && last != 'K' && last != 'W';
    // Exactly four characters from the slash to the end, beginning /Q: /QRP matches.
    const bool q = at(c, L - 3) == '/' && at(c, L - 2) == 'Q';
    return pDigits || oneCharacter || q || endsWith(c, "/LH") || endsWith(c, "/LS");
}

} // namespace

std::string QsoCallNormalizer::NormalizeQsoCall(std::string_view callsign) {
    const std::string c(callsign);
    const std::size_t slash = c.find('/');
    if (slash == std::string::npos || rejectedSuffix(c) || portableSuffix(c))
        return c;
    const long L = static_cast<long>(c.size());
    const long P = static_cast<long>(slash) + 1;
    int digits = 0;
    int letters = 0;
    // P is the 1-based position of the slash, so this counts only the characters after it.
    for (long i = P + 1; i <= L; ++i) {
        digits += isDigit(at(c, i)) ? 1 : 0;
        letters += isLetter(at(c, i)) ? 1 : 0;
    }
    // Swaps when the slash lies past the middle and the part after it reads like a prefix.
    // W1ABC/KH6: L = 9, P = 6 > 5, two letters and one digit, so it gives KH6/W1ABC. KH6/W1ABC
    // itself has P = 4, so it stays. A suffix of three letters and no digit is never swapped.
    if (P > (L + 1) / 2 && letters >= 1 && (digits >= 1 || letters <= 2))
        return c.substr(slash + 1) + "/" + c.substr(0, slash);
    return c;
}

} // namespace veluna
