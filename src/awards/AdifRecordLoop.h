#pragma once

// The record loop the two imports share: every record of the log to the import's own handling, the
// counters shown as the progress window shows them, the window's events processed after every QSO.

#include <functional>
#include <string_view>

namespace veluna {

class AdifImportProgress;
class AdifReader;

struct RecordCounts {
    long records = 0;
    long updates = 0;
};

// importRecord returns the number of status letters the record changed.
RecordCounts runRecordLoop(AdifReader& reader, AdifImportProgress& progress,
                           const std::function<int(std::string_view)>& importRecord);

} // namespace veluna
