#pragma once

// What each grade of alarm needs to be heard, the common word that introduces it and its beep pattern.

#include <string_view>
#include <vector>

namespace veluna {

// True when an alarm of this grade is announced at this alarm level. Unknown grades never are.
bool gradeIsAnnounced(int grade, int alarmLevel);

// "NEW", "NONEED", "NOQSL", "NOQSO" or "TALK"; empty for unknown grades.
std::string_view commonWord(int grade);

struct Beep {
    int frequencyHz;
    int ms;
    int pauseAfterMs;
};

// The tones of the grade, played back to back; empty for unknown grades.
std::vector<Beep> beepPattern(int grade);

} // namespace veluna
