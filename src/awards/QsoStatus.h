#pragma once

// How a logged QSO raises a status letter of the award databases: a QSO with a paper QSL received turns a
// letter not worked or worked into confirmed; any other QSO turns not worked into worked. Confirmed and the
// highest level never change. A lower-case letter counts as its upper case.

#include "AwardStatus.h"
#include "TextUtil.h"

namespace veluna {

inline char raisedStatus(char letter, bool qslReceived) {
    const char l = upperChar(letter);
    if ((l == kNotWorked || l == kWorked) && qslReceived)
        return kConfirmed;
    if (l == kNotWorked)
        return kWorked;
    return letter;
}

} // namespace veluna
