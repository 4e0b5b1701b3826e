#pragma once

// Spot lines and byte texts for the radio tests.

#include "TextUtil.h"

#include <cstdio>
#include <string>
#include <vector>

namespace veluna::testing {

// A spot line as received in the standard layout: the frequency ends in column 24, the DX call starts in
// column 27.
inline std::string spotLine(const std::string& spotter, const std::string& frequency, const std::string& call,
                            const std::string& comment = "CQ") {
    std::string line = padRight("DX de " + spotter + ":", 24 - frequency.size()) + frequency;
    line = padRight(line, 26) + padRight(call, 12) + " " + padRight(comment, 31) + "1234Z";
    return line;
}

// Bytes written as two-digit upper-case hexadecimal numbers separated by blanks.
inline std::string hex(const std::string& bytes) {
    std::string text;
    for (unsigned char c : bytes) {
        char two[4];
        std::snprintf(two, sizeof two, "%02X", c);
        text += (text.empty() ? "" : " ") + std::string(two);
    }
    return text;
}

inline std::string hex(const std::vector<std::string>& commands) {
    std::string all;
    for (const auto& c : commands)
        all += (all.empty() ? "" : " | ") + hex(c);
    return all;
}

} // namespace veluna::testing
