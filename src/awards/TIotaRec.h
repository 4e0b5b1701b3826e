#pragma once

// One IOTA reference of IOTA.DAT / IOTA.RAW: the operator's status letter, the DXCC prefix of the group,
// its name and the regional award it belongs to.

#include "AwardStatus.h"

#include <string>

namespace veluna {

constexpr std::size_t kIotaDxccLength = 4;
constexpr std::size_t kIotaNameLength = 50;

// Regional award letters.
constexpr char kRegionNone = ' ';
constexpr char kRegionArctic = 'A';
constexpr char kRegionBritish = 'B';
constexpr char kRegionWestIndies = 'W';

struct TIotaRec {
    char Status = kNotWorked;
    std::string Dxcc; // at most 4 bytes
    std::string Name; // at most 50 bytes
    char Region = kRegionNone;

    // A name beginning with a blank (or no name) is a reference not issued yet.
    bool unissued() const { return Name.empty() || Name[0] == ' '; }
    // A name beginning with '*' marks a deleted reference.
    bool deletedMark() const { return !Name.empty() && Name[0] == '*'; }
};

// The record of a slot nobody filled: status '-', four blanks, fifty blanks, no region.
inline TIotaRec blankIotaRec() {
    return TIotaRec{kNotWorked, std::string(kIotaDxccLength, ' '), std::string(kIotaNameLength, ' '),
                    kRegionNone};
}

} // namespace veluna
