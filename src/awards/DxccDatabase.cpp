/*
 * Keeps the DXCC entities in memory as rows, each pairing a record with paper and LoTW change-mark
 * bitsets over the grid columns. Loading replaces all rows. The cell setters change one field and
 * set its mark, and a prefix change also sets the sort-needed flag. save sorts a copy, drops
 * leading blank-prefix rows, writes the copy and only then adopts it. Load, save, sort, insert,
 * remove and append call the listener; the cell setters do not.
 */
#include "DxccDatabase.h"

#include "AtomicFile.h"
#include "DxccFile.h"
#include "LanguageText.h"
#include "UserNotifier.h"
#include "WholeFile.h"

#include <algorithm>

namespace veluna {

namespace {

// Cuts to kDxccPrefixLength and blank-fills, so "K" becomes "K   ".
std::string key4(std::string_view prefix) {
    std::string k(prefix.substr(0, kDxccPrefixLength));
    k.resize(kDxccPrefixLength, ' ');
    return k;
}

// Whether key4(stored) begins with key, without building the key: this runs over every entity for every
// spot.
bool keyBeginsWith(std::string_view stored, std::string_view key) {
    if (key.size() > kDxccPrefixLength)
        return false;
    // Bytes past the end of the stored prefix count as blanks, so stored "KH6" begins with key
    // "KH6 ".
    for (std::size_t i = 0; i < key.size(); ++i)
        if ((i < stored.size() ? stored[i] : ' ') != key[i])
            return false;
    return true;
}

// Byte-wise, so that a blank (32) sorts before digits and letters.
bool prefixGreater(const TDxccRec& a, const TDxccRec& b) {
    const std::string ka = key4(a.Prefix), kb = key4(b.Prefix);
    // The arguments are swapped, so the result is true when a sorts after b. The unsigned cast
    // puts bytes above 127 after plain ASCII.
    return std::lexicographical_compare(kb.begin(), kb.end(), ka.begin(), ka.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

} // namespace

std::vector<TDxccRec> DxccDatabase::records() const {
    std::vector<TDxccRec> r;
    r.reserve(rows_.size());
    for (const auto& row : rows_)
        r.push_back(row.rec);
    return r;
}

bool DxccDatabase::LoadDxcc(const std::filesystem::path& dataFolder, std::string* error) {
    const auto file = dataFolder / kFileName;
    // The file holds at most kMaxRecords entities; whatever a damaged file has beyond them is not read.
    const auto bytes = readFileStart(file, kMaxRecords * DxccFile::kRecordSize, error);
    // Returns before clearing, so a failed read leaves the rows as they were.
    if (!bytes)
        return false;
    rows_.clear();
    for (auto& rec : DxccFile::decode(*bytes))
        rows_.push_back(Row{std::move(rec), {}, {}});
    sortNeeded_ = false;
    changed();
    return true;
}

bool DxccDatabase::save(const std::filesystem::path& dataFolder, std::string* error) {
    // Works on a copy, so a failed write leaves the rows, the marks and the flag untouched.
    std::vector<Row> rows = rows_;
    if (sortNeeded_)
        exchangeSort(rows);
    // An added entity never given a prefix sorts to the top; it is not written. More than one can only
    // come from a damaged file, and none of them is a real entity.
    while (!rows.empty() && rows.front().rec.blankPrefix())
        rows.erase(rows.begin());
    std::vector<TDxccRec> recs;
    recs.reserve(rows.size());
    for (const auto& row : rows)
        recs.push_back(row.rec);
    if (!writeFileAtomically(dataFolder / kFileName, DxccFile::encode(recs), error, dataFolder / kBackupName))
        return false;
    rows_ = std::move(rows);
    sortNeeded_ = false;
    clearMarks();
    changed();
    return true;
}

void DxccDatabase::exchangeSort(std::vector<Row>& rows) {
    // Swaps whenever the earlier row sorts after the later one, and equal keys never swap. Whole
    // rows move, so their marks go with them.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (prefixGreater(rows[i].rec, rows[j].rec))
                std::swap(rows[i], rows[j]);
}

void DxccDatabase::sortByPrefix() {
    exchangeSort(rows_);
    changed();
}

DxccAddResult DxccDatabase::AddCountry(int row) {
    // Checked before the size limit, so a pending blank entity is reported even in a full
    // database.
    if (std::any_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.rec.blankPrefix(); }))
        return DxccAddResult::BlankPending;
    if (count() >= kMaxRecords)
        return DxccAddResult::Full;
    // Row 0 becomes 1 and a row past the end appends: with 10 entities, row 50 inserts at 11.
    row = std::clamp(row, 1, count() + 1);
    rows_.insert(rows_.begin() + (row - 1), Row{blankDxccRec(), {}, {}});
    sortNeeded_ = true;
    changed();
    return DxccAddResult::Added;
}

bool DxccDatabase::DelCountry(int row, UserNotifier& notifier, const LanguageText& texts) {
    if (row < 1 || row > count())
        return false;
    if (!notifier.ask(BoxKind::Question, texts[91]))
        return false;
    removeRecord(row);
    return true;
}

void DxccDatabase::removeRecord(int row) {
    if (row < 1 || row > count())
        return;
    rows_.erase(rows_.begin() + (row - 1));
    sortNeeded_ = true;
    changed();
}

bool DxccDatabase::append(const TDxccRec& rec) {
    // Unlike insertion, appending leaves the sort-needed flag alone.
    if (count() >= kMaxRecords)
        return false;
    rows_.push_back(Row{rec, {}, {}});
    changed();
    return true;
}

int DxccDatabase::FindDxccRecord(std::string_view prefix) const {
    if (prefix.empty())
        return 0;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (keyBeginsWith(rows_[i].rec.Prefix, prefix))
            return static_cast<int>(i) + 1;
    return 0;
}

int DxccDatabase::findExact(std::string_view key) const {
    // key4 gives a full four-byte key, so keyBeginsWith compares all four bytes.
    const std::string k = key4(key);
    for (int n = 1; n <= count(); ++n)
        if (keyBeginsWith(record(n).Prefix, k))
            return n;
    return 0;
}

void DxccDatabase::setPrefix(int n, std::string_view text) {
    const std::string prefix = key4(upper(text));
    Row& r = row(n);
    // Writing the same prefix again sets no mark and leaves the sort flag alone.
    if (r.rec.Prefix == prefix)
        return;
    r.rec.Prefix = prefix;
    r.paper.set(0);
    sortNeeded_ = true;
}

void DxccDatabase::setName(int n, std::string_view text) {
    std::string name(text.substr(0, kDxccNameLength));
    name.resize(kDxccNameLength, ' ');
    Row& r = row(n);
    if (r.rec.Name == name)
        return;
    r.rec.Name = name;
    r.paper.set(1);
}

void DxccDatabase::setPaper(int n, DxccColumn column, char letter) {
    Row& r = row(n);
    if (r.rec.Paper.at(column) == letter)
        return;
    r.rec.Paper[column] = letter;
    // Letter column c is grid column 2 + c.
    r.paper.set(2 + column);
}

void DxccDatabase::setLotw(int n, DxccColumn column, char letter) {
    Row& r = row(n);
    if (r.rec.Lotw.at(column) == letter)
        return;
    r.rec.Lotw[column] = letter;
    r.lotw.set(2 + column);
}

bool DxccDatabase::paperMarked(int n, int gridColumn) const {
    // vector::at and bitset::test throw std::out_of_range for a row or grid column out of range.
    return rows_.at(static_cast<std::size_t>(n - 1)).paper.test(static_cast<std::size_t>(gridColumn));
}

bool DxccDatabase::lotwMarked(int n, int gridColumn) const {
    return rows_.at(static_cast<std::size_t>(n - 1)).lotw.test(static_cast<std::size_t>(gridColumn));
}

bool DxccDatabase::hasChanges() const {
    return sortNeeded_ || std::any_of(rows_.begin(), rows_.end(),
                                      [](const Row& r) { return r.paper.any() || r.lotw.any(); });
}

// Leaves the sort-needed flag as it is.
void DxccDatabase::clearMarks() {
    for (auto& r : rows_) {
        r.paper.reset();
        r.lotw.reset();
    }
}

void DxccDatabase::changed() const {
    // Does nothing when no listener was set.
    if (listener_)
        listener_();
}

} // namespace veluna
