#pragma once

// The first rules of the log import: a QSO made while a deleted entity existed counts for that entity (a DL
// callsign before 1973-09-17 counts for old Germany, *DLEX). Every row whose condition holds overwrites the
// key, so a later row wins over an earlier one.

#include <string>

namespace veluna {

class QsoFacts;

class DeletedEntityRules {
public:
    static void apply(const QsoFacts& qso, std::string& key);
};

} // namespace veluna
