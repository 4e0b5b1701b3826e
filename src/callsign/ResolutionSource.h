#pragma once

// How a callsign came to its entity, for the operator who wants to know why VELUNA says what it says: the
// country information window and --resolve show it beside the entity.

#include <string>

namespace veluna {

enum class ResolutionSource {
    None,              // nothing resolved yet
    Link,              // the operator's own link from the callsign to an entity
    RejectedSuffix,    // a maritime, aeronautical or beacon station: no entity
    WholeCall,         // the country file lists the whole callsign
    WholeCallPortable, // the country file lists the callsign without its portable designator (/P, /M, /QRP)
    Antarctica,        // written with /ANT
    SharedPrefix,      // a rule for entities that share a prefix and are told apart by a suffix or a letter
    Prefix,            // the longest prefix the country file lists
    HistoricalRule,    // a QSO of a log: a deleted entity, a Soviet-era or a reassigned prefix, on its date
    OperationRule,     // a QSO of a log: the callsign of an operation or the island its comment names
    NotFound,          // no listed prefix
};

// "whole callsign 3Y0J in the country file", "prefix VP6", ...: what the source means for this resolution;
// matched is the callsign or prefix it went by.
std::string describeResolution(ResolutionSource source, const std::string& matched);

} // namespace veluna
