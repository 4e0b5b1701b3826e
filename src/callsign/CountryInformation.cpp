/*
 * Resolves a prefix for the country information window through the shared lookup, and copies the
 * entity it finds into the caller's current country.
 */
#include "CountryInformation.h"

#include "CountryLineFormat.h"

namespace veluna {

CountryInformation::CountryInformation(CountryLookup& table, TCountryRec& currentCountry)
    : table_(table), current_(currentCountry) {}

bool CountryInformation::FindCountryByPrefix(std::string_view prefix) {
    table_.refresh();
    auto rec = table_.lookUp(prefix, kCountryWindowLineLimit);
    // One shorter try follows: "DL1" not listed falls back to "DL", and a one-character prefix
    // falls back to the empty one.
    if (!rec && !prefix.empty())
        rec = table_.lookUp(prefix.substr(0, prefix.size() - 1), kCountryWindowLineLimit);
    if (!rec)
        return false;
    current_ = *rec;
    return true;
}

} // namespace veluna
