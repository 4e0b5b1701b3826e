/*
 * Collects the distinct main prefixes of the data lines of COUNTRY.DAT in file order, each cut and
 * padded to four bytes, and tests membership by linear search.
 */
#include "CountryPrefixList.h"

#include "CountryLineFormat.h"
#include "TextUtil.h"
#include "WholeFile.h"

#include <algorithm>

namespace veluna {

bool CountryPrefixList::LoadCountryPrefixes(const std::filesystem::path& countryFile, std::string* error) {
    // The list is cleared first, so a failed load leaves it empty instead of holding the last
    // file's prefixes.
    prefixes_.clear();
    const auto content = readWholeFile(countryFile, error);
    if (!content)
        return false;
    for (std::size_t start = 0; start < content->size();) {
        std::size_t end = content->find('\n', start);
        if (end == std::string::npos)
            end = content->size();
        const std::string_view line =
            countryLineView(std::string_view(*content).substr(start, end - start), 0);
        // A last line without LF ends at the file's end; end + 1 then passes the size and ends the
        // loop.
        start = end + 1;
        if (isCountryIndexLine(line) || isEmptyCountryLine(line))
            continue;
        // Cut, then padded: "KH6" becomes "KH6 " and "VP2E" stays as it is. Longer prefixes that
        // share their first four bytes count as one.
        const std::string prefix = padRight(cut(countryMainPrefixField(line), 4), 4);
        // Prefixes beyond kCapacity are dropped silently, and the load still returns true.
        if (!contains(prefix) && prefixes_.size() < kCapacity)
            prefixes_.push_back(prefix);
    }
    return true;
}

bool CountryPrefixList::contains(const std::string& paddedPrefix) const {
    return std::find(prefixes_.begin(), prefixes_.end(), paddedPrefix) != prefixes_.end();
}

} // namespace veluna
