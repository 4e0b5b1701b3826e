#pragma once

// Grading a DX spot against the operator's DXCC records, separately for paper QSLs and LoTW credits: a
// sought callsign, a call that never raises an alarm, a new entity, a needed mode, a needed band.

#include "DxccDatabase.h"
#include "TSettings.h"

#include <string>

namespace veluna {

class PrefixResolver;

struct DxccGrade {
    int Grade = 1;      // 0 no alarm, 1 nothing needed, 2 not confirmed, 3 not worked, 4 new entity, 5 sought
    int LotwGrade = 1;  // the same from the LoTW credits
    std::string Reason; // the mode or band label that is needed
    std::string LotwReason; // the same for LoTW
    bool resolved = false;  // the call resolved to an entity (Prefix and MatchedPrefix are set)
    std::string Prefix;     // entity prefix
    std::string MatchedPrefix;
};

struct DxccCheckInput {
    std::string call; // 12 bytes, blank-filled
    int band = 0;     // band code
    char mode = 'N';  // C, S, R or N
    bool isLotwUser = false;
    int grade = 1; // the grades the spot has before the check; kept when the entity is not in the database
    int lotwGrade = 1;
};

// True when a list entry (upper case, blank-filled to 12) matches the 12-byte callsign: the whole call,
// "*END" a call ending so, "*PART*" a call containing it, "BEGIN*" a call beginning so.
bool matchesCallPattern(const std::string& entry, const std::string& call);

class DxccCheck {
public:
    DxccCheck(const DxccDatabase& database, PrefixResolver& resolver, const TSettings& settings);

    DxccGrade CheckDXCC(const DxccCheckInput& spot) const;

    // The label of a band code ("14", "1R8", "SAT", "1G2" ...); empty for codes without one.
    static std::string bandLabel(int band);
    // The band column of a band code (160 m to SAT); -1 for a band without a column.
    static int bandColumn(int band);

private:
    const DxccDatabase& database_;
    PrefixResolver& resolver_;
    const TSettings& settings_;
};

} // namespace veluna
