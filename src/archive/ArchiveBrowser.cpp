/*
 * Pages through an archive of fixed-size records, twenty rows at a time. firstRecord_ is the index
 * of the top record, and selectedRow_ is 1-based within rows_; selectedRecord is derived from
 * both. Each move reopens the file through ArchiveReader and either reloads the whole page or
 * shifts it by one record. Moves toward the end call followGrowth first, so that appended records
 * come into reach. Marking rewrites one record in place; purge and trim ask first, rewrite the
 * archive with a keep predicate, then reread and show the last page.
 */
#include "ArchiveBrowser.h"

#include "ArchiveReader.h"
#include "ArchiveRewrite.h"
#include "LanguageText.h"
#include "UserNotifier.h"

#include <algorithm>
#include <cmath>

namespace veluna {

namespace {

// Line indices into the language texts for the titles, questions and messages.
constexpr int kTitleDx = 51;
constexpr int kArchiveEmpty = 56;
constexpr int kPurgeQuestion = 66;
constexpr int kTrimQuestion = 67;
constexpr int kRewriteDone = 69;
constexpr int kInProgress = 70;
constexpr int kFileCannotBeCreated = 318;
constexpr int kFileCannotBeRead = 323;

int titleLine(ArchiveKind kind) {
    switch (kind) {
    case ArchiveKind::Dx:
        return kTitleDx;
    case ArchiveKind::Wwv:
        return 52;
    case ArchiveKind::Ann:
        return 53;
    case ArchiveKind::Chat:
        return 54;
    case ArchiveKind::Talk:
        return 55;
    }
    // A value outside the enum gets the Dx title.
    return kTitleDx;
}

// Rounding to the nearest whole number, halves to the even one.
std::int64_t roundHalfEven(double x) {
    // 2.5 gives 2, 3.5 gives 4, 2.6 gives 3. For 2.5: lower is 2, the fraction is exactly 0.5 and
    // 2 is even, so n stays 2.
    const double lower = std::floor(x);
    auto n = static_cast<std::int64_t>(lower);
    const double fraction = x - lower;
    if (fraction > 0.5 || (fraction == 0.5 && n % 2 != 0))
        ++n;
    return n;
}

} // namespace

ArchiveBrowser::ArchiveBrowser(const std::filesystem::path& dataFolder, ArchiveKind kind,
                               const LanguageText& texts, UserNotifier& notifier)
    : archive_(dataFolder, kind), texts_(texts), notifier_(notifier) {}

const std::string& ArchiveBrowser::title() const {
    return texts_[titleLine(archive_.kind())];
}

bool ArchiveBrowser::open() {
    ArchiveReader reader(archive_.path(), archive_.recordSize());
    if (!reader.isOpen()) {
        notifier_.show(BoxKind::Error,
                       texts_[kFileCannotBeRead] + ": " + archive_.path().filename().string());
        return false;
    }
    recordCount_ = reader.recordCount();
    if (recordCount_ == 0) {
        notifier_.show(BoxKind::Error, texts_[kArchiveEmpty]);
        return false;
    }
    // The last page: 35 records give a first record of 15, showing records 15..34; 12 records give
    // 0.
    firstRecord_ = recordCount_ > kPageRows ? recordCount_ - kPageRows : 0;
    loadPage();
    // The last filled row is selected. The result is false only when the page read returned no
    // record.
    selectedRow_ = filledRows();
    return selectedRow_ > 0;
}

void ArchiveBrowser::loadPage() {
    ++fileReads_;
    rows_.clear();
    ArchiveReader reader(archive_.path(), archive_.recordSize());
    std::string block;
    // The read may return fewer than kPageRows records. Each record is cut from the block at
    // multiples of recordSize.
    const std::size_t n = reader.readRecords(firstRecord_, kPageRows, block);
    for (std::size_t i = 0; i < n; ++i)
        rows_.emplace_back(ArchiveReader::text(
            std::string_view(block).substr(i * archive_.recordSize(), archive_.recordSize())));
    // Keeps the selection within the filled rows; a selection of 0 becomes 1 once there are rows.
    selectedRow_ = std::min(selectedRow_, filledRows());
    if (selectedRow_ == 0 && !rows_.empty())
        selectedRow_ = 1;
}

std::string ArchiveBrowser::readOne(std::uint64_t index) {
    ++fileReads_;
    ArchiveReader reader(archive_.path(), archive_.recordSize());
    std::string record;
    reader.readRecords(index, 1, record);
    return std::string(ArchiveReader::text(record));
}

// True when the page reaches the last counted record, or lies past it.
bool ArchiveBrowser::pageEndsAtLastRecord() const {
    return firstRecord_ + static_cast<std::uint64_t>(filledRows()) >= recordCount_;
}

void ArchiveBrowser::Down() {
    if (rows_.empty())
        return;
    // At the end, records appended since the count are looked for first, so that Down can step
    // into them.
    if (pageEndsAtLastRecord())
        followGrowth();
    const int row = selectedRow_;
    // Row 19 moves to row 20 only when the page already ends at the last record. Otherwise the
    // page scrolls: with 100 records, first 0 and row 19 (record 18), Down gives first 1 with row
    // 19 on record 19.
    if ((row < kPageRows - 1 || (row == kPageRows - 1 && pageEndsAtLastRecord())) && row < filledRows()) {
        selectedRow_ = row + 1;
    } else if (!pageEndsAtLastRecord() && filledRows() == kPageRows) {
        // Shifting by one record reads only the new bottom record, not the whole page.
        ++firstRecord_;
        rows_.erase(rows_.begin());
        rows_.push_back(readOne(firstRecord_ + kPageRows - 1));
    }
}

void ArchiveBrowser::Up() {
    if (rows_.empty())
        return;
    const int row = selectedRow_;
    // The mirror of Down: row 2 stays put and the page scrolls while earlier records exist; row 1
    // is reached only at the start. First 5 at row 2 gives first 4, still at row 2.
    if (row > 2 || (row == 2 && firstRecord_ == 0)) {
        selectedRow_ = row - 1;
    } else if (firstRecord_ > 0) {
        --firstRecord_;
        rows_.pop_back();
        rows_.insert(rows_.begin(), readOne(firstRecord_));
    } else {
        selectedRow_ = 1;
    }
}

void ArchiveBrowser::PageDown() {
    if (rows_.empty())
        return;
    followGrowth();
    // Moves by a page but never past the last full page. With 50 records: first 0 becomes 20, then
    // 40 would pass the last full page 30 and is cut to 30, and after that the condition fails.
    if (firstRecord_ + kPageRows < recordCount_) {
        const std::uint64_t last = recordCount_ - kPageRows;
        firstRecord_ = firstRecord_ + kPageRows >= last ? last : firstRecord_ + kPageRows;
        // Matches Up, which keeps the selection off the top row while the page can move.
        if (selectedRow_ == 1)
            selectedRow_ = 2;
        loadPage();
    }
    // At the end the last filled row is selected.
    if (pageEndsAtLastRecord())
        selectedRow_ = filledRows();
}

void ArchiveBrowser::PageUp() {
    if (rows_.empty())
        return;
    if (firstRecord_ > 0) {
        // A first record of 5 becomes 0 rather than wrapping below zero.
        firstRecord_ = firstRecord_ > kPageRows ? firstRecord_ - kPageRows : 0;
        if (selectedRow_ == kPageRows)
            selectedRow_ = kPageRows - 1;
        loadPage();
    } else {
        selectedRow_ = 1;
    }
}

void ArchiveBrowser::Home() {
    if (recordCount_ == 0)
        return;
    firstRecord_ = 0;
    selectedRow_ = 1;
    loadPage();
}

void ArchiveBrowser::End() {
    if (recordCount_ == 0)
        return;
    followGrowth();
    // Row 20 is selected; loadPage lowers it to the last filled row of a short archive.
    firstRecord_ = recordCount_ > kPageRows ? recordCount_ - kPageRows : 0;
    selectedRow_ = kPageRows;
    loadPage();
}

void ArchiveBrowser::scrollTo(int position) {
    if (recordCount_ == 0)
        return;
    followGrowth();
    position = std::clamp(position, 0, kScrollMax);
    // Maps the position onto record indices 0..count-1, then subtracts selectedRow-1, so that the
    // selected row lands on that record. With 1001 records, position 5000 and row 1: 0.5 × 1000 −
    // 1 + 1 = 500.
    const double value =
        static_cast<double>(position) / kScrollMax * static_cast<double>(recordCount_ - 1) - selectedRow_ + 1;
    std::int64_t first = roundHalfEven(value);
    // Limited to the last full page (981 for 1001 records), then to 0. For an archive shorter than
    // a page, the first limit is negative.
    first = std::min(first, static_cast<std::int64_t>(recordCount_) - kPageRows);
    first = std::max<std::int64_t>(first, 0);
    firstRecord_ = static_cast<std::uint64_t>(first);
    loadPage();
}

void ArchiveBrowser::selectRow(int row) {
    if (row >= 1 && row <= filledRows())
        selectedRow_ = row;
}

int ArchiveBrowser::scrollPosition() const {
    // One record would divide by zero; nothing selected shows the top.
    if (recordCount_ <= 1 || selectedRow_ == 0)
        return 0;
    // Record 500 of 1001 gives 500 / 1000 × 10000 = 5000.
    const double position =
        static_cast<double>(selectedRecord()) / static_cast<double>(recordCount_ - 1) * kScrollMax;
    return static_cast<int>(std::clamp<std::int64_t>(roundHalfEven(position), 0, kScrollMax));
}

std::string ArchiveBrowser::statusText() const {
    // 0 when nothing is selected, otherwise 1-based.
    const std::uint64_t selected = selectedRow_ == 0 ? 0 : selectedRecord() + 1;
    return std::to_string(selected) + ":" + std::to_string(recordCount_);
}

bool ArchiveBrowser::mark() {
    if (selectedRow_ == 0)
        return false;
    const std::uint64_t index = selectedRecord();
    ArchiveReader file(archive_.path(), archive_.recordSize(), ArchiveReader::Access::ReadWrite);
    std::string record;
    if (file.readRecords(index, 1, record) != 1)
        return false;
    const std::size_t column = archiveMarkColumn(archive_.kind());
    // A record shorter than the mark column is lengthened with blanks, so that its mark shows.
    const std::size_t length = static_cast<unsigned char>(record[0]);
    if (length < column) {
        for (std::size_t i = length + 1; i < column; ++i)
            record[i] = ' ';
        record[0] = static_cast<char>(column);
    }
    record[column] = record[column] == '^' ? ' ' : '^';
    if (!file.writeRecord(index, record))
        return false;
    // Only the selected row is refreshed, from the bytes just written; the page is not reread.
    rows_[static_cast<std::size_t>(selectedRow_ - 1)] = std::string(ArchiveReader::text(record));
    return true;
}

void ArchiveBrowser::setProgress(const std::string& text) {
    progressText_ = text;
    if (progressListener_)
        progressListener_(progressText_);
}

std::optional<KeepRecord> ArchiveBrowser::ask(KeepRecord keep, int question) {
    // Declined, or nothing selected: no predicate is returned and the progress text is left unset.
    if (selectedRow_ == 0 || !notifier_.ask(BoxKind::Question, texts_[question]))
        return std::nullopt;
    setProgress(texts_[kInProgress]);
    return keep;
}

std::optional<KeepRecord> ArchiveBrowser::askPurge() {
    const std::size_t column = archiveMarkColumn(archive_.kind());
    // Keeps each record whose mark column is not "^".
    return ask([column](std::uint64_t, std::string_view record) { return record[column] != '^'; },
               kPurgeQuestion);
}

std::optional<KeepRecord> ArchiveBrowser::askTrim() {
    // The selected index is captured at question time: the selected record and every later one are
    // kept, and earlier records are dropped.
    const std::uint64_t from = selectedRecord();
    return ask([from](std::uint64_t index, std::string_view) { return index >= from; }, kTrimQuestion);
}

bool ArchiveBrowser::finishRewrite(const ArchiveRewriteResult& result) {
    // The progress text is cleared whether the rewrite succeeded or failed.
    setProgress("");
    if (!result.ok) {
        notifier_.show(BoxKind::Error, texts_[kFileCannotBeCreated] + " " + result.error);
        return false;
    }
    rows_.clear();
    // The count is reread, since the rewrite replaced the file. The selection is reset so that
    // loadPage starts it from row 1 and not from the old row.
    recordCount_ = ArchiveReader(archive_.path(), archive_.recordSize()).recordCount();
    firstRecord_ = recordCount_ > kPageRows ? recordCount_ - kPageRows : 0;
    selectedRow_ = 0;
    loadPage();
    selectedRow_ = filledRows();
    notifier_.show(BoxKind::Information, texts_[kRewriteDone]);
    return true;
}

bool ArchiveBrowser::purge() {
    const auto keep = askPurge();
    return keep && finishRewrite(rewriteArchive(archive_, *keep));
}

bool ArchiveBrowser::trim() {
    const auto keep = askTrim();
    return keep && finishRewrite(rewriteArchive(archive_, *keep));
}

void ArchiveBrowser::followGrowth() {
    const std::uint64_t now = ArchiveReader(archive_.path(), archive_.recordSize()).recordCount();
    if (now == recordCount_)
        return;
    recordCount_ = now;
    // A page that is not full shows the new records at once; the selection stays on its row.
    if (filledRows() < kPageRows || firstRecord_ + kPageRows > recordCount_) {
        // Pulls the first record back so that the page stays full up to the new last record.
        firstRecord_ = std::min(firstRecord_, recordCount_ > kPageRows ? recordCount_ - kPageRows : 0);
        loadPage();
    }
}

} // namespace veluna
