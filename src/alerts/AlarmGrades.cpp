/*
 * Sorts numeric grades into five kinds and answers three questions about each: whether an alarm
 * level announces it, the word that names it, and its beep pattern. Any grade outside the listed
 * numbers falls to None, which is never announced, has an empty word and has no beeps.
 */
#include "AlarmGrades.h"

namespace veluna {

namespace {

enum class Kind { None, NoNeed, NoQsl, NoQso, New, Talk };

// Several grades share a kind; for example, 2, 102 and 10 all give NoQsl.
Kind kindOf(int grade) {
    switch (grade) {
    case 1:
        return Kind::NoNeed;
    case 2:
    case 102:
    case 10:
        return Kind::NoQsl;
    case 3:
    case 103:
    case 11:
        return Kind::NoQso;
    case 4:
    case 104:
    case 5:
        return Kind::New;
    case 99:
        return Kind::Talk;
    default:
        return Kind::None;
    }
}

} // namespace

// A higher alarm level admits more kinds. Level 2 announces NoQso and New but not NoQsl or NoNeed,
// while Talk is announced at any level, zero included.
bool gradeIsAnnounced(int grade, int alarmLevel) {
    switch (kindOf(grade)) {
    case Kind::NoNeed:
        return alarmLevel > 3;
    case Kind::NoQsl:
        return alarmLevel > 2;
    case Kind::NoQso:
        return alarmLevel > 1;
    case Kind::New:
        return alarmLevel > 0;
    case Kind::Talk:
        return true;
    case Kind::None:
        break;
    }
    return false;
}

std::string_view commonWord(int grade) {
    switch (kindOf(grade)) {
    case Kind::NoNeed:
        return "NONEED";
    case Kind::NoQsl:
        return "NOQSL";
    case Kind::NoQso:
        return "NOQSO";
    case Kind::New:
        return "NEW";
    case Kind::Talk:
        return "TALK";
    case Kind::None:
        break;
    }
    return {};
}

// The pattern length grows with the kind: one beep for NoNeed, two for NoQsl, three for NoQso,
// four for Talk and five for New.
std::vector<Beep> beepPattern(int grade) {
    switch (kindOf(grade)) {
    case Kind::NoNeed:
        return {{1000, 400, 500}};
    case Kind::NoQsl:
        return {{1200, 300, 0}, {900, 500, 0}};
    case Kind::NoQso:
        return {{800, 300, 0}, {1000, 300, 0}, {1200, 600, 0}};
    case Kind::New:
        return {{800, 300, 0}, {1000, 300, 0}, {1200, 300, 0}, {1000, 300, 0}, {1200, 600, 0}};
    case Kind::Talk:
        return {{1000, 100, 25}, {1000, 100, 25}, {1000, 100, 25}, {1000, 100, 25}};
    case Kind::None:
        break;
    }
    return {};
}

} // namespace veluna
