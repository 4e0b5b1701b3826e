#pragma once

// The index search of COUNTRY.DAT and the reading of the data line it finds. Two forms answer it: the
// literal scan of the file (CountryFileScan) and the in-memory index (CountryTable); both give the same
// answers for the same file.

#include "TCountryRec.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace veluna {

class CountryLookup {
public:
    virtual ~CountryLookup() = default;

    // Brings the lookup in line with COUNTRY.DAT as it is on disk. Callers call it once before each
    // resolution or search, so that an edited file takes effect: the literal scan reads the file as it is at
    // that moment, the in-memory table learns of a change a moment after it (see CountryTable).
    virtual void refresh() {}

    // The index search: true when an index line (a line beginning with '#') contains "#" + prefix + "#";
    // the first such line in file order wins. With lineLimit not 0 only the first lineLimit bytes of each
    // line are read, as the country information window reads them.
    virtual bool FindCountryBlock(std::string_view prefix, std::size_t lineLimit = 0) = 0;

    // The data line of the block found by the last successful FindCountryBlock: the first line after the
    // matching index line that is neither an index line nor empty. Empty when there is none (not listed).
    virtual std::optional<TCountryRec> ReadCountryLine() = 0;

    // The main data line (the first in file order) of the entity whose key is key: the text before the
    // first blank of a data line. A key need not be listed in any index line: an entity whose key no
    // callsign begins with is still found this way.
    virtual std::optional<TCountryRec> FindEntityByKey(std::string_view key) = 0;

    // FindCountryBlock followed by ReadCountryLine: the entity that lists prefix, if any.
    std::optional<TCountryRec> lookUp(std::string_view prefix, std::size_t lineLimit = 0) {
        if (!FindCountryBlock(prefix, lineLimit))
            return std::nullopt;
        return ReadCountryLine();
    }
};

} // namespace veluna
