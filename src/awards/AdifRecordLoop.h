#pragma once

// The record loop the two imports share: every record of the log to the import's own handling, the
// counters shown as the progress window shows them, the window's events processed after every QSO.

#include <functional>
#include <string>
#include <string_view>

namespace veluna {

class AdifImportProgress;
class AdifReader;
class LanguageText;

struct RecordCounts {
    long records = 0;
    long updates = 0;
};

// Shows the import into databaseName ("DXCC" or "IOTA") as in progress, then runs every record through
// importRecord, which returns the number of status letters the record changed.
RecordCounts runRecordLoop(AdifReader& reader, AdifImportProgress& progress, const LanguageText& texts,
                           const std::string& databaseName,
                           const std::function<int(std::string_view)>& importRecord);
// The end of an import, after its database was saved: the status shows it completed.
void showImportCompleted(AdifImportProgress& progress, const LanguageText& texts);

} // namespace veluna
