#pragma once

// One DXCC entity of the operator's database: prefix, name and a status letter per column, once for paper
// QSL cards and once for LoTW credits.

#include "AwardStatus.h"

#include <array>
#include <string>

namespace veluna {

// The columns in display order; the first three are modes, the others bands.
enum DxccColumn {
    dcCW,
    dcSSB,
    dcDI,
    dc160,
    dc80,
    dc40,
    dc30,
    dc20,
    dc17,
    dc15,
    dc12,
    dc10,
    dc6,
    dc2,
    dcSAT,
    kDxccColumns
};

constexpr std::size_t kDxccPrefixLength = 4;
constexpr std::size_t kDxccNameLength = 20;

using DxccLetters = std::array<char, kDxccColumns>;

inline DxccLetters blankDxccLetters() {
    DxccLetters l;
    l.fill(kNotWorked);
    return l;
}

struct TDxccRec {
    std::string Prefix; // at most 4 bytes; blank-filled to 4 when read from the file
    std::string Name;   // at most 20 bytes; a leading '*' marks a deleted entity
    DxccLetters Paper = blankDxccLetters();
    DxccLetters Lotw = blankDxccLetters();

    bool deleted() const { return !Name.empty() && Name[0] == '*'; }
    // An added entity whose prefix was never filled in.
    bool blankPrefix() const { return Prefix.empty() || Prefix[0] == ' '; }
};

// The entity an added row starts from: four blanks, twenty blanks, every letter '-'.
inline TDxccRec blankDxccRec() {
    return TDxccRec{std::string(kDxccPrefixLength, ' '), std::string(kDxccNameLength, ' ')};
}

} // namespace veluna
