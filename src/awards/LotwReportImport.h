#pragma once

// importReport: a report of confirmed QSOs downloaded from Logbook of The World brought into the LoTW
// half of the DXCC database (the Tools menu's "Import LOTW report", without the file dialog: the file is
// given). For every confirmed QSO of an entity the database holds, the LoTW letters of its mode and band
// columns become C, unless they are A or C already. Paper letters and the satellite column are never
// touched. A file that is not such a report (language entry 172), a report without its DXCC fields (173 and
// 174) and a text without the end of its header (169) stop the import before anything changes; a file that
// cannot be read to its end changes nothing either (the result's error names the file and the reason).

#include "AdifImportProgress.h"
#include "AwardImportContext.h"
#include "AwardImportResult.h"

#include <filesystem>
#include <string_view>

namespace veluna {

class LotwReportImport {
public:
    explicit LotwReportImport(const AwardImportContext& context) : context_(context) {}

    AwardImportResult importReport(const std::filesystem::path& file, AdifImportProgress& progress);

    // One record of the report; the number of letters changed.
    int importRecord(std::string_view record);

private:
    AwardImportContext context_;
};

} // namespace veluna
