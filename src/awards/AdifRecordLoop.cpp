/*
 * Runs every record of an opened ADIF reader through the caller's import function while a progress
 * window shows the database, the status and running counters. runRecordLoop processes the window's
 * events after each record; showImportCompleted is called separately once the caller has saved.
 */
#include "AdifRecordLoop.h"

#include "AdifImportProgress.h"
#include "AdifReader.h"
#include "LanguageText.h"

namespace veluna {

namespace {

constexpr int kTextDatabase = 165;
constexpr int kTextStatus = 104;
constexpr int kTextInProgress = 70;
constexpr int kTextCompleted = 68;

} // namespace

RecordCounts runRecordLoop(AdifReader& reader, AdifImportProgress& progress, const LanguageText& texts,
                           const std::string& databaseName,
                           const std::function<int(std::string_view)>& importRecord) {
    progress.showDatabase(texts[kTextDatabase] + ": " + databaseName);
    progress.showStatus(texts[kTextStatus] + ": " + texts[kTextInProgress]);
    progress.showRecords(0);
    progress.showUpdates(0);
    RecordCounts counts;
    std::string record;
    // The counters are refreshed only at multiples of ten, so the two calls after the loop show
    // the exact totals; for example, 25 records show 10, 20 and then 25.
    while (reader.nextRecord(record)) {
        const int updates = importRecord(record);
        counts.updates += updates;
        ++counts.records;
        if (counts.records % 10 == 0)
            progress.showRecords(counts.records);
        if (counts.updates % 10 == 0)
            progress.showUpdates(counts.updates);
        progress.processEvents();
    }
    progress.showRecords(counts.records);
    progress.showUpdates(counts.updates);
    return counts;
}

void showImportCompleted(AdifImportProgress& progress, const LanguageText& texts) {
    progress.showStatus(texts[kTextStatus] + ": " + texts[kTextCompleted]);
    progress.finished();
}

} // namespace veluna
