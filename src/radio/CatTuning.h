#pragma once

// What a right click on the frequency of a spot line sends: the radio whose range holds the frequency, and
// its commands in the order they are written.

#include "TSettings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veluna {

struct CatTuning {
    int radio = 0; // 0 for radio 1, 1 for radio 2
    std::vector<std::string> commands;
};

// Why nothing is sent for a line.
enum class CatTuningRefusal {
    NoFrequency,       // no frequency after a ":" in the line's first 25 characters
    OutOfRange,        // neither radio's range holds the frequency
    NoTransceiver,     // the radio whose range holds it has no transceiver type
    InvalidCivAddress, // that radio is an Icom whose CI-V address is outside 0x00..0x7F
};

struct CatTuningPlan {
    std::optional<CatTuning> tuning;
    CatTuningRefusal refusal = CatTuningRefusal::NoFrequency; // when tuning is empty
    int radio = -1; // the radio whose range holds the frequency, refused or not
};

// The frequency is the text after the first ":" of the line's first 25 characters. Radio 1 is chosen when
// its range holds it, else radio 2 when its range does; the chosen radio's type decides alone, so a range
// left on a radio without a type keeps those spots from the other radio.
CatTuningPlan planCatTuning(std::string_view spotLine, const TSettings& settings);

} // namespace veluna
