#pragma once

// What an import shows while it runs (the progress window of the imports): the database it updates, its
// status, the two counters, and the OK button that closes the window at the end. The window implements it;
// the command line prints; tests record. Every method does nothing by default.

#include <string>

namespace veluna {

enum class AwardDatabase { Dxcc, Iota };

class AdifImportProgress {
public:
    virtual ~AdifImportProgress() = default;

    virtual void showDatabase(const std::string& /*label*/) {}
    virtual void showStatus(const std::string& /*status*/) {}
    // The counters as the window shows them: records at every tenth record, updates whenever they stand at
    // a multiple of ten after a record, and both at the end.
    virtual void showRecords(long /*records*/) {}
    virtual void showUpdates(long /*updates*/) {}
    // The database in memory changed: the window rebuilds its grid.
    virtual void rebuildGrid(AwardDatabase /*database*/) {}
    // The import is over; the OK button is enabled.
    virtual void finished() {}
};

} // namespace veluna
