/*
 * Runs one award import in resumable steps. A begin call opens and checks the file, and start
 * builds a working copy of the target database and a per-record import function. advance feeds
 * records to that function within a time budget. finish swaps the copy into the shared context and
 * saves it, while cancel drops the copy. The reader, the copy and the counters stay in the object
 * between calls, so a begin call must succeed before advance, and finish comes only after advance
 * returns false.
 */
#include "AwardImportRun.h"

#include "AdifReader.h"
#include "DxccDatabase.h"
#include "DxccRecordImport.h"
#include "IotaDatabase.h"
#include "IotaRecordImport.h"
#include "LanguageText.h"
#include "LotwReportImport.h"
#include "UserNotifier.h"

namespace veluna {

namespace {

constexpr int kTextInProgress = 70;
constexpr int kTextCompleted = 68;
constexpr int kTextStatus = 104;
constexpr int kTextDatabase = 165;
constexpr int kTextNotAdif = 168;
constexpr int kTextNoHeaderEnd = 169;
constexpr int kTextNotReport = 172;
constexpr int kTextNoDxcc = 173;
constexpr int kTextNoDxccHint = 174;

AwardImportResult stopped(ImportStatus status, std::string error = {}) {
    AwardImportResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

// A LoTW report must name the service, carry an APP_LOTW_NUMREC field and still pass the same
// three-typical-tag test as an ADIF log.
bool isLotwReport(std::string_view text) {
    return text.find("ARRL LOGBOOK OF THE WORLD") != std::string_view::npos &&
           text.find("<APP_LOTW_NUMREC:") != std::string_view::npos && AdifReader::typicalTagCount(text) >= 3;
}

} // namespace

AwardImportRun::AwardImportRun(const AwardImportContext& context, QsoEntityResolver* resolver)
    : context_(context), resolver_(resolver) {}

AwardImportRun::~AwardImportRun() = default;

// Each begin call gets a fresh reader here; file_ is kept because finish derives the last folder
// from it.
std::optional<AwardImportResult> AwardImportRun::open(const std::filesystem::path& file) {
    file_ = file;
    reader_ = std::make_unique<AdifReader>();
    if (!reader_->open(file))
        return stopped(ImportStatus::CannotOpen, reader_->error());
    return std::nullopt;
}

std::optional<AwardImportResult> AwardImportRun::beginAdif(AwardDatabase database,
                                                           const std::filesystem::path& file,
                                                           AdifImportProgress& progress) {
    if (auto failed = open(file))
        return failed;
    const LanguageText& texts = context_.texts;
    if (AdifReader::typicalTagCount(reader_->text()) < 3) {
        context_.notifier.show(BoxKind::Error, texts[kTextNotAdif]);
        return stopped(ImportStatus::NotAdif);
    }
    if (!reader_->skipHeader()) {
        context_.notifier.show(BoxKind::Error, texts[kTextNoHeaderEnd]);
        return stopped(ImportStatus::NoHeaderEnd);
    }
    start(database == AwardDatabase::Dxcc ? Kind::AdifDxcc : Kind::AdifIota, progress);
    return std::nullopt;
}

std::optional<AwardImportResult> AwardImportRun::beginLotwReport(const std::filesystem::path& file,
                                                                 AdifImportProgress& progress) {
    if (auto failed = open(file))
        return failed;
    const LanguageText& texts = context_.texts;
    if (!isLotwReport(reader_->text())) {
        context_.notifier.show(BoxKind::Error, texts[kTextNotReport]);
        return stopped(ImportStatus::NotLotwReport);
    }
    if (reader_->text().find("<DXCC:") == std::string_view::npos) {
        context_.notifier.show(BoxKind::Error, texts[kTextNoDxcc] + "\n" + texts[kTextNoDxccHint]);
        return stopped(ImportStatus::NoDxccFields);
    }
    if (!reader_->skipHeader()) {
        context_.notifier.show(BoxKind::Error, texts[kTextNoHeaderEnd]);
        return stopped(ImportStatus::NoHeaderEnd);
    }
    start(Kind::LotwReport, progress);
    return std::nullopt;
}

void AwardImportRun::start(Kind kind, AdifImportProgress& progress) {
    kind_ = kind;
    progress_ = &progress;
    records_ = 0;
    updates_ = 0;
    more_ = true;
    // Each kind copies only the database it changes. The import function captures this, so the
    // object must stay where it is while importRecord_ can still run.
    if (kind == Kind::AdifIota) {
        iota_ = std::make_unique<IotaDatabase>(context_.iota);
        importRecord_ = [this](std::string_view record) {
            return IotaRecordImport(*iota_).ImportIotaRecord(record);
        };
    } else {
        dxcc_ = std::make_unique<DxccDatabase>(context_.dxcc);
        if (kind == Kind::AdifDxcc) {
            dxccImport_ = std::make_unique<DxccRecordImport>(*dxcc_, *resolver_);
            importRecord_ = [this](std::string_view record) { return dxccImport_->ImportDxccRecord(record); };
        } else {
            // The LoTW import gets a context whose DXCC database is the working copy, so its
            // changes stay out of context_.dxcc until finish; the other members are the shared
            // ones.
            AwardImportContext onCopy{context_.dataFolder, *dxcc_,         context_.iota,
                                      context_.notifier,   context_.texts, context_.lastFolder};
            importRecord_ = [lotw = LotwReportImport(onCopy)](std::string_view record) mutable {
                return lotw.importRecord(record);
            };
        }
    }
    const LanguageText& texts = context_.texts;
    progress.showDatabase(texts[kTextDatabase] + ": " + (kind == Kind::AdifIota ? "IOTA" : "DXCC"));
    progress.showStatus(texts[kTextStatus] + ": " + texts[kTextInProgress]);
    progress.showRecords(0);
    progress.showUpdates(0);
}

bool AwardImportRun::advance(std::chrono::steady_clock::duration budget) {
    if (!more_)
        return false;
    // The deadline is checked only after a record, so one call handles at least one record even
    // with a zero budget, and it can overrun the budget by one record's time.
    const auto deadline = std::chrono::steady_clock::now() + budget;
    std::string record;
    do {
        // At the end of the file the exact totals are shown, because the every-tenth refresh below
        // may have skipped the last ones; more_ stays false, so later calls return at once.
        if (!reader_->nextRecord(record)) {
            more_ = false;
            showCounters();
            return false;
        }
        updates_ += importRecord_(record);
        ++records_;
        // The counters as the window shows them: records at every tenth record, updates whenever they stand
        // at a multiple of ten after a record.
        if (records_ % 10 == 0)
            progress_->showRecords(records_);
        if (updates_ % 10 == 0)
            progress_->showUpdates(updates_);
    } while (std::chrono::steady_clock::now() < deadline);
    return true;
}

AwardImportResult AwardImportRun::runToEnd() {
    while (advance(std::chrono::hours(1))) {
    }
    return finish();
}

int AwardImportRun::thousandthsRead() const {
    // Without a reader, or with an empty file, the fraction is all or nothing: 0 while records
    // remain and 1000 once done. Otherwise the bytes read are capped at the file size, so 512 of
    // 2048 bytes gives 250.
    if (!reader_ || reader_->fileSize() == 0)
        return more_ ? 0 : 1000;
    const std::uintmax_t read = std::min(reader_->bytesRead(), reader_->fileSize());
    return static_cast<int>(read * 1000 / reader_->fileSize());
}

void AwardImportRun::showCounters() {
    progress_->showRecords(records_);
    progress_->showUpdates(updates_);
}

AwardImportResult AwardImportRun::finish() {
    AwardImportResult result;
    // A reader error that appears only now, when the file failed part way, discards the working
    // copy, so neither database nor its file changes.
    if (!reader_->error().empty()) {
        cancel();
        return stopped(ImportStatus::CannotOpen, reader_->error());
    }
    result.records = records_;
    result.updates = updates_;
    if (dxccImport_) {
        result.added = dxccImport_->added();
        result.skippedFull = dxccImport_->skippedFull();
    }
    // The last folder is set before saving, so it changes even when the save then fails.
    context_.lastFolder = std::filesystem::absolute(file_).parent_path();

    bool saved = false;
    if (kind_ == Kind::AdifIota) {
        context_.iota = std::move(*iota_);
        progress_->rebuildGrid(AwardDatabase::Iota);
        saved = context_.iota.SaveIota(context_.dataFolder, &result.error);
    } else {
        // Only an added entity triggers a re-sort by prefix before the copy replaces the database.
        if (result.added)
            dxcc_->sortByPrefix();
        // The grid is rebuilt after the move so it shows the imported data, and before the save,
        // so a failed save still leaves that data shown in memory.
        context_.dxcc = std::move(*dxcc_);
        progress_->rebuildGrid(AwardDatabase::Dxcc);
        saved = context_.dxcc.save(context_.dataFolder, &result.error);
    }
    dxccImport_.reset();
    dxcc_.reset();
    iota_.reset();
    if (!saved) {
        context_.notifier.show(BoxKind::Error, result.error);
        result.status = ImportStatus::SaveFailed;
    }
    progress_->showStatus(context_.texts[kTextStatus] + ": " + context_.texts[kTextCompleted]);
    progress_->finished();
    return result;
}

// Dropping the working copies and the import function leaves context_ untouched; advance returns
// false afterwards because more_ is cleared.
void AwardImportRun::cancel() {
    more_ = false;
    importRecord_ = nullptr;
    dxccImport_.reset();
    dxcc_.reset();
    iota_.reset();
}

} // namespace veluna
