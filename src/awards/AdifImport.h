#pragma once

// ImportAdif: an ADIF log file brought into the DXCC or the IOTA database (the Tools menu's "ADIF import
// (DXCC)" and "ADIF import (IOTA)", without the file dialog: the file is given). The log is checked for
// what makes it a log (language entry 168) and for the end of its header (169) before anything changes;
// then every record goes to ImportDxccRecord or ImportIotaRecord, the counters go to the progress window,
// the last folder becomes the file's folder and the database is saved with its backup (DXCC sorted when an
// entity was added). A file that cannot be read to its end (a read error part way) changes nothing, in
// memory or on disk; the result's error then names the file and the reason.

#include "AdifImportProgress.h"
#include "AwardImportContext.h"
#include "AwardImportResult.h"

#include <filesystem>

namespace veluna {

class QsoEntityResolver;

class AdifImport {
public:
    AdifImport(const AwardImportContext& context, QsoEntityResolver& resolver)
        : context_(context), resolver_(resolver) {}

    AwardImportResult ImportAdif(AwardDatabase database, const std::filesystem::path& file,
                                 AdifImportProgress& progress);

private:
    AwardImportContext context_;
    QsoEntityResolver& resolver_;
};

} // namespace veluna
