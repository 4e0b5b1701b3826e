#pragma once

// An archive search run away from the window's thread: the rows found are handed to the window block by
// block as they come, and Cancel stops the search at the next block (a block of 1000 records takes about a
// millisecond). The window stays free for the operator and the receive path meanwhile.

#include "ArchiveSearch.h"
#include "SearchCriteria.h"

#include <QFutureWatcher>
#include <QObject>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace veluna {

class BackgroundSearch : public QObject {
    Q_OBJECT
public:
    explicit BackgroundSearch(std::filesystem::path dataFolder, QObject* parent = nullptr);
    ~BackgroundSearch() override;

    // False while a search runs.
    bool start(const SearchCriteria& criteria);
    void cancel();
    bool running() const;
    // Blocks until the running search has ended and its end has been told.
    void wait();

signals:
    // Rows found since the last report, newest first.
    void rowsFound(const std::vector<std::string>& rows);
    // The search ended; the outcome's rows are the whole list.
    void finished(const veluna::SearchOutcome& outcome);

private:
    std::filesystem::path dataFolder_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    QFutureWatcher<SearchOutcome> watcher_;
};

} // namespace veluna
