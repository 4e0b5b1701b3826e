/*
 * Turns the text of a country file into a new COUNTRY.DAT and installs it in two stages that
 * apply() chains. prepare() converts the text against the built-in entries and compares its entity
 * count with the table already on disk; it reads the folder but writes nothing. install() writes
 * the prepared bytes, keeping the old file as COUNTRY.BAK, and then runs the DXCC prefix check
 * with the engine's database, texts and notifier. A refused preparation carries an empty table,
 * and install() takes that as the signal to change nothing.
 */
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
    return install(prepare(countryFile, dataFolder_));
}

CountryFilePreparation CountryFileUpdate::prepare(std::string_view countryFile,
                                                  const std::filesystem::path& dataFolder) {
    CountryFilePreparation prepared;
    // The conversion is checked against the built-in entries, so the result does not depend on the
    // table that is being replaced.
    CountryFileConversion conversion = CountryFileConverter(builtInCountryFileEntries()).convert(countryFile);
    if (!conversion.ok) {
        prepared.error = "not a whole country file: " + conversion.error;
        return prepared;
    }
    prepared.entities = conversion.entities;
    prepared.wholeCallsigns = conversion.wholeCallsigns;
    prepared.notices = std::move(conversion.notices);
    CountryPrefixList previous;
    // When the table in place cannot be loaded, previousEntities stays 0 and the share check below
    // accepts any count.
    if (previous.LoadCountryPrefixes(dataFolder / kCountryFileName))
        prepared.previousEntities = static_cast<int>(previous.count());
    // For example, with 340 entities in place the bar is 0.9 × 340 = 306: a file of 305 is refused
    // and one of 306 is accepted.
    if (prepared.entities < kLeastShareOfEntities * prepared.previousEntities) {
        prepared.error = "the country file holds " + std::to_string(prepared.entities) +
                         " entities, the table in use " + std::to_string(prepared.previousEntities) +
                         ": it looks cut short";
        return prepared;
    }
    // The table is set only after both checks pass, so an empty table always means the file was
    // refused.
    prepared.table = std::move(conversion.table);
    return prepared;
}

CountryFileUpdateResult CountryFileUpdate::install(const CountryFilePreparation& prepared) {
    CountryFileUpdateResult result;
    result.entities = prepared.entities;
    result.previousEntities = prepared.previousEntities;
    result.wholeCallsigns = prepared.wholeCallsigns;
    result.notices = prepared.notices;
    // An empty table with no error text can only come from a conversion that succeeded but
    // produced no bytes.
    if (prepared.table.empty()) {
        result.error = prepared.error.empty() ? "nothing was converted" : prepared.error;
        return result;
    }
    const std::filesystem::path table = dataFolder_ / kCountryFileName;
    std::string error;
    // When the write fails, replaced stays false and the DXCC check is skipped.
    if (!writeFileAtomically(table, prepared.table, &error, dataFolder_ / "COUNTRY.BAK")) {
        result.error = error;
        return result;
    }
    result.replaced = true;

    CountryPrefixList prefixes;
    // The check reads back the file just written, so it judges the bytes that were actually
    // installed.
    prefixes.LoadCountryPrefixes(table);
    result.missing = CheckDxccPrefixes(dxcc_, prefixes, dataFolder_, texts_, notifier_);
    return result;
}

} // namespace veluna
