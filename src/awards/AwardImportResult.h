#pragma once

// The outcome of one import (ADIF log or LoTW report): how it ended and what it counted.

#include <string>

namespace veluna {

enum class ImportStatus {
    Done,
    CannotOpen,    // the file cannot be opened or read to its end; nothing changed
    NotAdif,       // fewer than three of the typical tags, or no "<EOR>"
    NoHeaderEnd,   // the text needs a header but has no "<EOH>"
    NotLotwReport, // not a report of Logbook of The World
    NoDxccFields,  // a LoTW report requested without its DXCC fields
    SaveFailed,    // the database could not be written; the file on disk is as it was
};

struct AwardImportResult {
    ImportStatus status = ImportStatus::Done;
    long records = 0;     // records processed
    long updates = 0;     // status letters changed
    bool added = false;   // a deleted entity was added to the DXCC database
    long skippedFull = 0; // QSOs of deleted entities the full DXCC database could not take
    std::string error;    // what went wrong, for the failures that have no message of their own
};

} // namespace veluna
