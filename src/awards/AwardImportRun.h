#pragma once

// One import (an ADIF log into the DXCC or the IOTA database, a LoTW report into the DXCC database) run in
// steps, so that a window can read a long log a few milliseconds at a time between the other events of the
// program, and the operator can stop it at any point.
//
// The records change a working copy of the database; the database in memory and its file only change at
// finish(), all at once. A run that is cancelled, or whose file cannot be read to its end, leaves both
// databases, DXCC.DAT and IOTA.DAT exactly as they were.
//
//     AwardImportRun run(context, &resolver);
//     if (auto stopped = run.beginAdif(AwardDatabase::Dxcc, file, progress)) ... // refused, nothing changed
//     while (run.advance(budget)) ...                                           // later ticks
//     AwardImportResult result = run.finish();                                  // or run.cancel()

#include "AdifImportProgress.h"
#include "AwardImportContext.h"
#include "AwardImportResult.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace veluna {

class AdifReader;
class DxccDatabase;
class DxccRecordImport;
class IotaDatabase;
class QsoEntityResolver;

class AwardImportRun {
public:
    // resolver: the entity of a QSO without a DXCC number; needed by the ADIF import into DXCC only.
    AwardImportRun(const AwardImportContext& context, QsoEntityResolver* resolver);
    ~AwardImportRun();
    AwardImportRun(const AwardImportRun&) = delete;
    AwardImportRun& operator=(const AwardImportRun&) = delete;

    // Opens the log and checks that it is one (language entries 168 and 169 otherwise), then shows the
    // import in progress. Nullopt when the records are ready to run; otherwise the import is over before
    // anything changed, and the result says why.
    std::optional<AwardImportResult> beginAdif(AwardDatabase database, const std::filesystem::path& file,
                                               AdifImportProgress& progress);
    // The same for a LoTW report (entries 172, 173 and 174, 169).
    std::optional<AwardImportResult> beginLotwReport(const std::filesystem::path& file,
                                                     AdifImportProgress& progress);

    // Runs records until budget has passed, at least one; false once the last record is done (or the file
    // failed part way): finish() is then due.
    bool advance(std::chrono::steady_clock::duration budget);
    // Every record at once (the command line).
    AwardImportResult runToEnd();

    // The records processed so far, and how much of the file has been read, in thousandths.
    long records() const { return records_; }
    int thousandthsRead() const;

    // Puts the working copy in place of the database in memory, saves it (with its backup) and shows the
    // import completed; the last folder becomes the file's folder. When the file could not be read to its
    // end nothing changes and the result says why. Only after the last advance().
    AwardImportResult finish();
    // Stops where it is: nothing changes.
    void cancel();

private:
    enum class Kind { AdifDxcc, AdifIota, LotwReport };

    std::optional<AwardImportResult> open(const std::filesystem::path& file);
    void start(Kind kind, AdifImportProgress& progress);
    void showCounters();

    AwardImportContext context_;
    QsoEntityResolver* resolver_;
    std::unique_ptr<AdifReader> reader_;
    std::filesystem::path file_;
    Kind kind_ = Kind::AdifDxcc;
    AdifImportProgress* progress_ = nullptr;
    std::unique_ptr<DxccDatabase> dxcc_;
    std::unique_ptr<IotaDatabase> iota_;
    std::unique_ptr<DxccRecordImport> dxccImport_;
    std::function<int(std::string_view)> importRecord_;
    long records_ = 0;
    long updates_ = 0;
    bool more_ = false;
};

} // namespace veluna
