#pragma once

// Whether a spot is fresh enough for the operator (setting DeltaTime, minutes, 0 = no limit).

#include "Clock.h"
#include "TSettings.h"

#include <string_view>

namespace veluna {

class SpotAge {
public:
    SpotAge(const TSettings& settings, const Clock& clock) : settings_(settings), clock_(clock) {}

    // A spot stamped with a time only ("1234Z"): the time is taken as today's, UTC. A spot stamped just
    // before midnight and checked just after counts as almost a day old.
    bool freshByTime(std::string_view time) const;
    // A node record with its own date ("5-Jan-2024", leading blanks allowed) and time.
    bool freshByDateAndTime(std::string_view date, std::string_view time) const;

private:
    bool withinLimit(double stampSeconds) const;
    // Seconds after midnight of "HHMM..." text; false when unreadable or not a valid time.
    static bool timeOfDay(std::string_view time, long& seconds);

    const TSettings& settings_;
    const Clock& clock_;
};

} // namespace veluna
