#pragma once

#include <string_view>

namespace veluna {

// International Morse code (ITU-R M.1677) of A-Z (either case), 0-9, "/" and ".", as dots and dashes;
// empty for any other character.
std::string_view morsePattern(char c);

} // namespace veluna
