#include "LotwReportImport.h"

#include "AdifBand.h"
#include "AdifField.h"
#include "AdifReader.h"
#include "AdifRecordLoop.h"
#include "DxccDatabase.h"
#include "DxccNumberTable.h"
#include "LanguageText.h"
#include "TextUtil.h"
#include "UserNotifier.h"

namespace veluna {

namespace {

constexpr int kTextNoHeaderEnd = 169;
constexpr int kTextNotReport = 172;
constexpr int kTextNoDxcc = 173;
constexpr int kTextNoDxccHint = 174;

bool isReport(std::string_view text) {
    return text.find("ARRL LOGBOOK OF THE WORLD") != std::string_view::npos &&
           text.find("<APP_LOTW_NUMREC:") != std::string_view::npos && AdifReader::typicalTagCount(text) >= 3;
}

} // namespace

int LotwReportImport::importRecord(std::string_view record) {
    // Only real ADIF entity numbers: the private numbers above them are no report's.
    const long number = DxccNumberTable::parseNumber(trim(GetAdifField(record, "DXCC")));
    if (number <= 0 || number >= DxccNumberTable::kFirstPrivateNumber)
        return 0;
    std::string key = DxccNumberTable::key(number);
    if (key.empty())
        return 0;
    if (key.front() == '*')
        key.erase(0, 1);
    const int n = context_.dxcc.findExact(key);
    if (n == 0 || trim(GetAdifField(record, "QSL_RCVD")) != "Y")
        return 0;
    int updates = 0;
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
    AwardImportResult result;
    const LanguageText& texts = context_.texts;
    AdifReader reader;
    if (!reader.open(file)) {
        result.status = ImportStatus::CannotOpen;
        result.error = reader.error();
        return result;
    }
    if (!isReport(reader.text())) {
        context_.notifier.show(BoxKind::Error, texts[kTextNotReport]);
        result.status = ImportStatus::NotLotwReport;
        return result;
    }
    if (reader.text().find("<DXCC:") == std::string_view::npos) {
        context_.notifier.show(BoxKind::Error, texts[kTextNoDxcc] + "\n" + texts[kTextNoDxccHint]);
        result.status = ImportStatus::NoDxccFields;
        return result;
    }
    if (!reader.skipHeader()) {
        context_.notifier.show(BoxKind::Error, texts[kTextNoHeaderEnd]);
        result.status = ImportStatus::NoHeaderEnd;
        return result;
    }

    // A read that fails part way puts the database back as it was: no half report is kept.
    const DxccDatabase before = context_.dxcc;
    const RecordCounts counts = runRecordLoop(
        reader, progress, texts, "DXCC", [this](std::string_view record) { return importRecord(record); });
    if (!reader.error().empty()) {
        context_.dxcc = before;
        progress.rebuildGrid(AwardDatabase::Dxcc);
        result.status = ImportStatus::CannotOpen;
        result.error = reader.error();
        return result;
    }
    result.records = counts.records;
    result.updates = counts.updates;
    context_.lastFolder = std::filesystem::absolute(file).parent_path();

    progress.rebuildGrid(AwardDatabase::Dxcc);
    if (!context_.dxcc.save(context_.dataFolder, &result.error)) {
        context_.notifier.show(BoxKind::Error, result.error);
        result.status = ImportStatus::SaveFailed;
    }
    showImportCompleted(progress, texts);
    return result;
}

} // namespace veluna
