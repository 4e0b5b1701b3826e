/*
 * Runs ArchiveSearch on a pool thread through QtConcurrent and watches it with a QFutureWatcher.
 * Each progress report sends only the rows not yet sent, as a queued rowsFound on this object's
 * thread. The watcher's finished signal then delivers the whole outcome as finished. Cancelling
 * sets a shared atomic flag that the search reads at each progress report, and every start gets a
 * new flag.
 */
#include "BackgroundSearch.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace veluna {

BackgroundSearch::BackgroundSearch(std::filesystem::path dataFolder, QObject* parent)
    : QObject(parent), dataFolder_(std::move(dataFolder)) {
    connect(&watcher_, &QFutureWatcher<SearchOutcome>::finished, this, [this] {
        // A future without a result emits nothing.
        if (watcher_.future().isValid() && watcher_.future().resultCount() > 0)
            emit finished(watcher_.result());
    });
}

BackgroundSearch::~BackgroundSearch() {
    cancel();
    // Disconnected before waiting, so a search ending during destruction emits no finished.
    watcher_.disconnect();
    watcher_.waitForFinished();
}

bool BackgroundSearch::start(const SearchCriteria& criteria) {
    if (running())
        return false;
    // A new flag for each search, so a late cancel of the previous search cannot stop this one;
    // the worker holds its own copy of the pointer.
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    // The queued call checks self, so rows reported after this object is gone are dropped.
    QPointer<BackgroundSearch> self(this);
    watcher_.setFuture(QtConcurrent::run([self, folder = dataFolder_, criteria, cancelled = cancelled_] {
        std::size_t told = 0;
        // The rows after those already told, handed to the window's thread.
        const auto tell = [&](const std::vector<std::string>& rows) {
            // rows is the list so far: with 3 already told and 5 rows now, rows 3 and 4 are handed
            // on and told becomes 5.
            if (rows.size() <= told)
                return;
            std::vector<std::string> fresh(rows.begin() + static_cast<std::ptrdiff_t>(told), rows.end());
            told = rows.size();
            QMetaObject::invokeMethod(
                self.data(),
                [self, fresh = std::move(fresh)] {
                    if (self)
                        emit self->rowsFound(fresh);
                },
                Qt::QueuedConnection);
        };
        const auto progress = [&](const std::vector<std::string>& rows) {
            tell(rows);
            // Returning false asks the search to stop.
            return !cancelled->load();
        };
        SearchOutcome outcome = ArchiveSearch(folder).run(criteria, progress);
        if (outcome.status != SearchStatus::Cancelled)
            tell(outcome.rows); // the rows of the last block, which no progress report carried
        return outcome;
    }));
    return true;
}

void BackgroundSearch::cancel() {
    if (cancelled_)
        cancelled_->store(true);
}

bool BackgroundSearch::running() const {
    return watcher_.isRunning();
}

void BackgroundSearch::wait() {
    watcher_.waitForFinished();
    // Delivers the queued rowsFound calls and the watcher's finished, so both have been emitted
    // when wait returns.
    QCoreApplication::sendPostedEvents(this);
    QCoreApplication::sendPostedEvents(&watcher_);
}

} // namespace veluna
