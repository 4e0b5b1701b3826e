#pragma once

// Clean-up steps applied to a completed message before it is decoded.

#include <cstddef>
#include <string>
#include <string_view>

namespace veluna {

// Removes every BEL, line feed and carriage return.
void RemoveControlChars(std::string& message);
// Removes the first ESC "[0m" and then the first ESC "G0", the colour resets some nodes send.
void RemoveColourCodes(std::string& message);
// Removes the time tag right after the sender (" <1234Z>" in "G0ABC <1234Z>: text"): the 8 bytes from the
// blank after the sender.
void RemoveTimeTag(std::string& message);

// The blanks a TAB stands for wherever a line is shown.
inline constexpr std::size_t kTabBlanks = 8;
// The text with every TAB replaced by kTabBlanks blanks.
std::string tabsAsBlanks(std::string_view text);

constexpr bool isLineControl(char c) {
    return c == 7 || c == 10 || c == 13;
}

} // namespace veluna
