#pragma once

// The last rules of the log import: entities that share a prefix with another and are told apart by the
// exact callsign of an operation, its dates, or an island name or reference in the QSO comment (3D2 Fiji,
// 3D2C Conway Reef, 3D2R Rotuma ...). Each family has a guard on the key as the families before it left it;
// when the guard holds, the family sets its default, then its callsign rows, then its comment rows (unless
// the comment holds a question mark), every row that holds overwriting the key. The families CE9 (when its
// row picks a callsign) and LU (whenever its guard holds) end the rules.
//
// A family's default stands for "the prefix alone cannot tell these entities apart". When the country file
// told them apart (it lists the whole callsign, as =VP8SGI, or a prefix longer than the family's shared one
// that is not the entity's key, as VP0G for South Georgia), the default does not undo that; the callsign and
// comment rows still apply.

#include <cstddef>
#include <string>

namespace veluna {

class QsoFacts;

// How the key the families start from was found.
struct KeyOrigin {
    bool wholeCall = false;        // the country file lists the callsign
    std::size_t matchedLength = 0; // the length of the prefix it was found by; 0 for a rule's key or a
                                   // prefix that is the key itself
};

class EntityFamilyRules {
public:
    static void apply(const QsoFacts& qso, std::string& key, KeyOrigin origin = {});
};

} // namespace veluna
