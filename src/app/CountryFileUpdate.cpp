#include "CountryFileUpdate.h"

#include "AtomicFile.h"
#include "CountryFileConverter.h"
#include "CountryFileEntries.h"
#include "CountryLineFormat.h"
#include "CountryPrefixList.h"
#include "DxccPrefixCheck.h"

namespace veluna {

CountryFileUpdate::CountryFileUpdate(std::filesystem::path dataFolder, DxccDatabase& dxcc,
                                     const LanguageText& texts, UserNotifier& notifier)
    : dataFolder_(std::move(dataFolder)), dxcc_(dxcc), texts_(texts), notifier_(notifier) {}

CountryFileUpdateResult CountryFileUpdate::apply(std::string_view countryFile) {
    CountryFileUpdateResult result;
    const CountryFileConversion conversion =
        CountryFileConverter(builtInCountryFileEntries()).convert(countryFile);
    if (!conversion.ok) {
        result.error = "not a whole country file: " + conversion.error;
        return result;
    }
    result.entities = conversion.entities;

    const std::filesystem::path table = dataFolder_ / kCountryFileName;
    CountryPrefixList previous;
    if (previous.LoadCountryPrefixes(table))
        result.previousEntities = static_cast<int>(previous.count());
    if (result.entities < kLeastShareOfEntities * result.previousEntities) {
        result.error = "the country file holds " + std::to_string(result.entities) +
                       " entities, the table in use " + std::to_string(result.previousEntities) +
                       ": it looks cut short";
        return result;
    }

    std::string error;
    if (!writeFileAtomically(table, conversion.table, &error, dataFolder_ / "COUNTRY.BAK")) {
        result.error = error;
        return result;
    }
    result.replaced = true;

    CountryPrefixList prefixes;
    prefixes.LoadCountryPrefixes(table);
    result.missing = CheckDxccPrefixes(dxcc_, prefixes, dataFolder_, texts_, notifier_);
    return result;
}

} // namespace veluna
