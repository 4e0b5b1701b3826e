#pragma once

// The country information's own search of COUNTRY.DAT: an entity chosen by prefix, read whole into the
// current country.

#include "CountryLookup.h"
#include "TCountryRec.h"

#include <string_view>

namespace veluna {

class CountryInformation {
public:
    static constexpr int kLinePrefixNotFound = 127;

    CountryInformation(CountryLookup& table, TCountryRec& currentCountry);

    // Looks prefix up reading at most 80 bytes of each line, and when no block lists it, the prefix less its
    // last character. Found: the current country takes all seven fields of the data line and the result is
    // true. Not found: nothing changes (the window then shows language line 127).
    bool FindCountryByPrefix(std::string_view prefix);

private:
    CountryLookup& table_;
    TCountryRec& current_;
};

} // namespace veluna
