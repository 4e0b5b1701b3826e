#pragma once

// The three displays of the DXCC window and its statistics: the paper letters, the LoTW letters, or both
// merged (the combined display), where a column shows the higher of its two letters in the order
// '-' < W < C < A.

#include "TDxccRec.h"

namespace veluna {

enum class DxccDisplay { Paper, Lotw, Both };

class DxccDisplayLetters {
public:
    // 0 for not worked (or a letter the program does not write), 1 W, 2 C, 3 A; either case.
    static int rank(char letter) { return lotwCode(letter); }
    static char merged(char paper, char lotw) {
        return rank(lotw) > rank(paper) ? upperChar(lotw) : upperChar(paper);
    }
    // The letter a display shows in a column.
    static char shown(const TDxccRec& rec, DxccColumn column, DxccDisplay display) {
        switch (display) {
        case DxccDisplay::Paper:
            return rec.Paper[column];
        case DxccDisplay::Lotw:
            return rec.Lotw[column];
        case DxccDisplay::Both:
            return merged(rec.Paper[column], rec.Lotw[column]);
        }
        return rec.Paper[column];
    }
};

} // namespace veluna
