#include "AdifRecordLoop.h"

#include "AdifImportProgress.h"
#include "AdifReader.h"

#include <string>

namespace veluna {

RecordCounts runRecordLoop(AdifReader& reader, AdifImportProgress& progress,
                           const std::function<int(std::string_view)>& importRecord) {
    RecordCounts counts;
    std::string record;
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

} // namespace veluna
