#include "RepeatHistory.h"

namespace veluna {

bool RepeatHistory::isRepeat(std::int32_t grade, const std::string& call, const std::string& detail,
                             double now, int minutes) const {
    // Date-times are days; ages are compared in seconds, to the millisecond, so that an alarm exactly the
    // interval later is not taken for a repeat by a rounding error.
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        const double ageSeconds = (now - it->time) * 86400.0;
        if (it->grade == grade && it->call == call && it->detail == detail &&
            ageSeconds < minutes * 60.0 - 0.001)
            return true;
    }
    return false;
}

void RepeatHistory::record(std::int32_t grade, const std::string& call, const std::string& detail,
                           double now) {
    if (records_.size() >= kCapacity)
        records_.erase(records_.begin(), records_.begin() + 10);
    records_.push_back({grade, call, detail, now});
}

} // namespace veluna
