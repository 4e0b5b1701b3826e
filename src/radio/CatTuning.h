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
enum class CatTuningRefusal { NoFrequency, OutOfRange };

struct CatTuningPlan {
    std::optional<CatTuning> tuning;
    CatTuningRefusal refusal = CatTuningRefusal::NoFrequency; // when tuning is empty
};

// The frequency is the text after the first ":" of the line's first 25 characters. Radio 1 takes it when
// its range holds it, else radio 2; a radio without a type is never chosen.
CatTuningPlan planCatTuning(std::string_view spotLine, const TSettings& settings);

} // namespace veluna
