/*
 * Runs one ADIF import through an AwardImportRun; a refusal from beginAdif is returned at once,
 * before any record is processed.
 */
#include "AdifImport.h"

#include "AwardImportRun.h"

namespace veluna {

AwardImportResult AdifImport::ImportAdif(AwardDatabase database, const std::filesystem::path& file,
                                         AdifImportProgress& progress) {
    AwardImportRun run(context_, &resolver_);
    if (auto refused = run.beginAdif(database, file, progress))
        return *refused;
    return run.runToEnd();
}

} // namespace veluna
