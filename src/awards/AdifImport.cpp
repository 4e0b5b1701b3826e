#include "AdifImport.h"

#include "AdifReader.h"
#include "AdifRecordLoop.h"
#include "DxccDatabase.h"
#include "DxccRecordImport.h"
#include "IotaDatabase.h"
#include "IotaRecordImport.h"
#include "LanguageText.h"
#include "UserNotifier.h"

namespace veluna {

namespace {

constexpr int kTextNotAdif = 168;
constexpr int kTextNoHeaderEnd = 169;

} // namespace

AwardImportResult AdifImport::ImportAdif(AwardDatabase database, const std::filesystem::path& file,
                                         AdifImportProgress& progress) {
    AwardImportResult result;
    const LanguageText& texts = context_.texts;
    AdifReader reader;
    if (!reader.open(file)) {
        result.status = ImportStatus::CannotOpen;
        result.error = reader.error();
        return result;
    }
    if (AdifReader::typicalTagCount(reader.text()) < 3) {
        context_.notifier.show(BoxKind::Error, texts[kTextNotAdif]);
        result.status = ImportStatus::NotAdif;
        return result;
    }
    if (!reader.skipHeader()) {
        context_.notifier.show(BoxKind::Error, texts[kTextNoHeaderEnd]);
        result.status = ImportStatus::NoHeaderEnd;
        return result;
    }

    const bool dxcc = database == AwardDatabase::Dxcc;
    // The records change the database in memory as they come; a read that fails part way puts it back
    // as it was, so that neither the file nor a later save keeps half a log.
    const DxccDatabase dxccBefore = dxcc ? context_.dxcc : DxccDatabase();
    const IotaDatabase iotaBefore = dxcc ? IotaDatabase() : context_.iota;
    DxccRecordImport dxccImport(context_.dxcc, resolver_);
    IotaRecordImport iotaImport(context_.iota);
    const RecordCounts counts =
        runRecordLoop(reader, progress, texts, dxcc ? "DXCC" : "IOTA", [&](std::string_view record) {
            return dxcc ? dxccImport.ImportDxccRecord(record) : iotaImport.ImportIotaRecord(record);
        });
    if (!reader.error().empty()) {
        if (dxcc)
            context_.dxcc = dxccBefore;
        else
            context_.iota = iotaBefore;
        progress.rebuildGrid(database);
        result.status = ImportStatus::CannotOpen;
        result.error = reader.error();
        return result;
    }
    result.records = counts.records;
    result.updates = counts.updates;
    result.added = dxccImport.added();
    result.skippedFull = dxccImport.skippedFull();
    context_.lastFolder = std::filesystem::absolute(file).parent_path();

    bool saved = false;
    if (dxcc) {
        if (result.added)
            context_.dxcc.sortByPrefix();
        progress.rebuildGrid(AwardDatabase::Dxcc);
        saved = context_.dxcc.save(context_.dataFolder, &result.error);
    } else {
        progress.rebuildGrid(AwardDatabase::Iota);
        saved = context_.iota.SaveIota(context_.dataFolder, &result.error);
    }
    if (!saved) {
        context_.notifier.show(BoxKind::Error, result.error);
        result.status = ImportStatus::SaveFailed;
    }
    showImportCompleted(progress, texts);
    return result;
}

} // namespace veluna
