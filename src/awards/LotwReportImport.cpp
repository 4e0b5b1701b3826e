/*
 * Brings LoTW report records into the DXCC database one at a time. A whole report goes through
 * AwardImportRun, which either hands back the refusal from beginLotwReport or runs to the end.
 */
#include "LotwReportImport.h"

#include "AdifBand.h"
#include "AdifField.h"
#include "AwardImportRun.h"
#include "DxccDatabase.h"
#include "DxccNumberTable.h"
#include "TextUtil.h"

namespace veluna {

int LotwReportImport::importRecord(std::string_view record) {
    // Only real ADIF entity numbers: the private numbers above them are no report's.
    const long number = DxccNumberTable::parseNumber(trim(GetAdifField(record, "DXCC")));
    if (number <= 0 || number >= DxccNumberTable::kFirstPrivateNumber)
        return 0;
    std::string key = DxccNumberTable::key(number);
    if (key.empty())
        return 0;
    // A leading '*' in the table's key is removed before the exact lookup.
    if (key.front() == '*')
        key.erase(0, 1);
    const int n = context_.dxcc.findExact(key);
    if (n == 0 || trim(GetAdifField(record, "QSL_RCVD")) != "Y")
        return 0;
    int updates = 0;
    // A mode or band without a column is skipped. A and C stay as they are, and any other letter
    // becomes C, so one record changes at most two letters: with MODE and BAND both mapped and
    // letters '-' and 'W', it returns 2.
    auto confirm = [&](std::optional<DxccColumn> column) {
        if (!column)
            return;
        const char letter = context_.dxcc.record(n).Lotw[*column];
        if (letter == kHighest || letter == kConfirmed)
            return;
        context_.dxcc.setLotw(n, *column, kConfirmed);
        ++updates;
    };
    confirm(AdifBand::modeColumn(trim(GetAdifField(record, "MODE"))));
    confirm(AdifBand::column(trim(GetAdifField(record, "BAND"))));
    return updates;
}

AwardImportResult LotwReportImport::importReport(const std::filesystem::path& file,
                                                 AdifImportProgress& progress) {
    AwardImportRun run(context_, nullptr);
    if (auto refused = run.beginLotwReport(file, progress))
        return *refused;
    return run.runToEnd();
}

} // namespace veluna
