#pragma once

// The status letters shared by the DXCC and IOTA records, and the two-bit codes that hold a DXCC LoTW letter
// in DXCC.DAT.

#include "TextUtil.h"

namespace veluna {

constexpr char kNotWorked = '-';
constexpr char kWorked = 'W';
constexpr char kConfirmed = 'C';
constexpr char kHighest = 'A'; // set by hand; counted apart from confirmed

// A 3, C 2, W 1 (either case), anything else 0.
inline int lotwCode(char letter) {
    switch (upperChar(letter)) {
    case kHighest:
        return 3;
    case kConfirmed:
        return 2;
    case kWorked:
        return 1;
    default:
        return 0;
    }
}

// The letter of a two-bit code (only the low two bits count).
constexpr char lotwLetter(int code) {
    constexpr char letters[] = {kNotWorked, kWorked, kConfirmed, kHighest};
    return letters[code & 3];
}

} // namespace veluna
