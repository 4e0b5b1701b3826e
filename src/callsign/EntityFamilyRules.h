#pragma once

// The last rules of the log import: entities that share a prefix with another and are told apart by the
// exact callsign of an operation, its dates, or an island name or reference in the QSO comment (3D2 Fiji,
// 3D2C Conway Reef, 3D2R Rotuma ...). Each family has a guard on the key as the families before it left it;
// when the guard holds, the family sets its default, then its callsign rows, then its comment rows (unless
// the comment holds a question mark), every row that holds overwriting the key. The families CE9 (when its
// row picks a callsign) and LU (whenever its guard holds) end the rules.

#include <string>

namespace veluna {

class QsoFacts;

class EntityFamilyRules {
public:
    static void apply(const QsoFacts& qso, std::string& key);
};

} // namespace veluna
