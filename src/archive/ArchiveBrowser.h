#pragma once

// The model of the archive browser: one page of 20 records of an archive, the selected row, the keys, the
// scroll bar, marking records for deletion, purge and trim. The archive is never loaded whole: every
// movement reads what the page needs, with the file open only during that operation.

#include "ArchiveFile.h"
#include "ArchiveRewrite.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veluna {

class LanguageText;
class UserNotifier;

class ArchiveBrowser {
public:
    static constexpr int kPageRows = 20;
    // The scroll bar's range is 0..kScrollMax.
    static constexpr int kScrollMax = 10000;

    ArchiveBrowser(const std::filesystem::path& dataFolder, ArchiveKind kind, const LanguageText& texts,
                   UserNotifier& notifier);

    // Counts the records and shows the last page with its last row selected. An archive that cannot be read
    // or holds no record is reported and gives false: the window does not open.
    bool open();

    // The window's title for this archive.
    const std::string& title() const;

    void Down();
    void Up();
    void PageDown();
    void PageUp();
    void Home();
    void End();
    // The scroll bar moved to position (0..kScrollMax).
    void scrollTo(int position);
    // The operator clicked a row (1..20); rows without a record are not selectable.
    void selectRow(int row);

    // Toggles the delete mark of the selected record between "^" and a blank, in the file and on screen.
    bool mark();
    // After the operator's confirmation: the archive without its marked records, the previous one kept as
    // the ".BAK". False when cancelled or when the archive could not be written (it is then unchanged).
    bool purge();
    // The same with the records from the selected one to the end.
    bool trim();
    // Purge and trim in steps, for a window that rewrites the archive away from its own thread: the
    // question (nothing when declined; the progress text is shown), rewriteArchive(archive(), keep) on any
    // thread, then the result shown and the last page read.
    std::optional<KeepRecord> askPurge();
    std::optional<KeepRecord> askTrim();
    bool finishRewrite(const ArchiveRewriteResult& result);
    const ArchiveFile& archive() const { return archive_; }

    std::uint64_t recordCount() const { return recordCount_; }
    std::uint64_t firstRecord() const { return firstRecord_; }
    // 1..20; 0 only for an archive without records.
    int selectedRow() const { return selectedRow_; }
    std::uint64_t selectedRecord() const {
        return firstRecord_ + static_cast<std::uint64_t>(selectedRow_) - 1;
    }
    // The texts of the page's records; fewer than 20 at the end of a short archive.
    const std::vector<std::string>& rows() const { return rows_; }
    // The scroll bar position for the selected record.
    int scrollPosition() const;
    // The first status panel: selected record (1-based), ":", record count.
    std::string statusText() const;
    // The second status panel while purge or trim runs; empty otherwise.
    const std::string& progressText() const { return progressText_; }
    // Called when the progress text changes, so that the window can show it at once.
    void setProgressListener(std::function<void(const std::string&)> listener) {
        progressListener_ = std::move(listener);
    }

    // How many times the archive was opened for reading (each key or scroll that needs records).
    int fileReads() const { return fileReads_; }

private:
    int filledRows() const { return static_cast<int>(rows_.size()); }
    bool pageEndsAtLastRecord() const;
    void loadPage();
    std::string readOne(std::uint64_t index);
    std::optional<KeepRecord> ask(KeepRecord keep, int question);
    // Records appended since the count was taken become reachable (End, Page Down, Down at the end, the
    // scroll bar); a page that is not full takes them at once.
    void followGrowth();
    void setProgress(const std::string& text);

    ArchiveFile archive_;
    const LanguageText& texts_;
    UserNotifier& notifier_;
    std::uint64_t recordCount_ = 0;
    std::uint64_t firstRecord_ = 0;
    int selectedRow_ = 0;
    std::vector<std::string> rows_;
    std::string progressText_;
    std::function<void(const std::string&)> progressListener_;
    int fileReads_ = 0;
};

} // namespace veluna
