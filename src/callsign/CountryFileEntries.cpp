/*
 * Builds the built-in prefix-to-entry map once, on the first call, and returns that same map on
 * every later call.
 */
#include "CountryFileEntries.h"

namespace veluna {

const std::map<std::string, CountryFileEntry>& builtInCountryFileEntries() {
    static const std::map<std::string, CountryFileEntry> entries = {
#include "CountryEntities.inc"
    };
    return entries;
}

} // namespace veluna
