#pragma once

// The IOTA awards and how far the operator is from each: reached, within reach (reached if every worked
// reference were confirmed), or out of reach. With Q the confirmed references (C or A) and T = Q + the
// worked ones (W):
//   "IOTA 100" ... "IOTA 700", "750 isl. Plaque", "1000 isl. Trophy": Q, or T, at least the threshold;
//   each continent: q >= 75 or q >= 75 % of its counted references (t likewise for within reach);
//   each regional award: q >= 75 % of its references;
//   "World Diploma": every continent with q >= 50 or q >= 50 % of its references.
// A continent or regional award with no counted reference at all is out of reach.

#include "IotaStatistics.h"

#include <string>
#include <vector>

namespace veluna {

enum class AwardState { Reached, WithinReach, OutOfReach };

struct IotaAward {
    std::string name;        // as the award panel shows it
    std::string printedName; // as it is printed ("750 isl. Plate")
    AwardState state = AwardState::OutOfReach;
};

class IotaAwardStates {
public:
    static std::vector<IotaAward> compute(const IotaStatistics& statistics);
};

} // namespace veluna
