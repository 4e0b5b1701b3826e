#include "CountryPrefixList.h"

#include "CountryLineFormat.h"
#include "TextUtil.h"

#include <algorithm>
#include <fstream>

namespace veluna {

bool CountryPrefixList::LoadCountryPrefixes(const std::filesystem::path& countryFile) {
    prefixes_.clear();
    std::ifstream in(countryFile, std::ios::binary);
    if (!in)
        return false;
    std::string raw;
    while (std::getline(in, raw)) {
        const std::string_view line = countryLineView(raw, 0);
        if (isCountryIndexLine(line) || isEmptyCountryLine(line))
            continue;
        const std::string prefix = padRight(cut(countryMainPrefixField(line), 4), 4);
        if (!contains(prefix) && prefixes_.size() < kCapacity)
            prefixes_.push_back(prefix);
    }
    return true;
}

bool CountryPrefixList::contains(const std::string& paddedPrefix) const {
    return std::find(prefixes_.begin(), prefixes_.end(), paddedPrefix) != prefixes_.end();
}

} // namespace veluna
