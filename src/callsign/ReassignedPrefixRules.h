#pragma once

// Rules of the log import for prefixes that later passed to another entity: a VS6 QSO before 1997 counts for
// Hong Kong (VR2), an FB8W QSO before 1985 for Crozet (FT5W). A row applies when the QSO is dated before its
// year and the normalised callsign begins with its text; every row that applies overwrites the key.

#include <string>

namespace veluna {

class QsoFacts;

class ReassignedPrefixRules {
public:
    static void apply(const QsoFacts& qso, std::string& key);
};

} // namespace veluna
