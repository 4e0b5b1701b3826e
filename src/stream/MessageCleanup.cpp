/*
 * In-place clean-up of completed messages, plus TAB expansion for display.
 */
#include "MessageCleanup.h"

#include "TextPos.h"

#include <algorithm>

namespace veluna {

void RemoveControlChars(std::string& message) {
    message.erase(std::remove_if(message.begin(), message.end(), [](char c) { return isLineControl(c); }),
                  message.end());
}

void RemoveColourCodes(std::string& message) {
    // Only the first of each code is removed; a second reset, or a code split by the first
    // removal, stays.
    const std::size_t reset = message.find("\x1b[0m");
    if (reset != std::string::npos)
        message.erase(reset, 4);
    const std::size_t g0 = message.find("\x1bG0");
    if (g0 != std::string::npos)
        message.erase(g0, 3);
}

std::string tabsAsBlanks(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        if (c == '\t')
            shown.append(kTabBlanks, ' ');
        else
            shown.push_back(c);
    }
    return shown;
}

void RemoveTimeTag(std::string& message) {
    // Only a tag right after the sender is a time tag; a "<" further on belongs to the text.
    const std::size_t blank = message.find(' ');
    if (blank != std::string::npos && blank + 1 < message.size() && message[blank + 1] == '<')
        message.erase(blank, 8);
}

} // namespace veluna
