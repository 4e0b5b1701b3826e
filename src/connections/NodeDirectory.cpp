/*
 * Keeps the directory's rows in a vector addressed from row 1 and turns every edit, insert,
 * delete, load and sort into a NodeDirectoryChange sent to the single listener. The modified flag
 * changes only through setModified, which reports ModifiedChanged only when the flag actually
 * flips; load and save clear it, and edits set it. The server-type counters are rebuilt only by
 * recount(), from the non-empty records.
 */
#include "NodeDirectory.h"

#include "LanguageText.h"
#include "TextUtil.h"
#include "UserNotifier.h"

#include <algorithm>

namespace veluna {

NodeDirectory::NodeDirectory() : rows_(kMinimumRows) {}

const TTelnetRec& NodeDirectory::record(int row) const {
    // Row 0 turns into the largest size_t index, so at() throws out_of_range for it just as for
    // any row past the end.
    return rows_.at(static_cast<std::size_t>(row - 1));
}

std::string NodeDirectory::cellText(int row, NodeColumn column) const {
    const TTelnetRec& rec = record(row);
    switch (column) {
    case NodeColumn::Name:
        return rec.name();
    case NodeColumn::ServerType:
        return std::string(1, rec.serverType());
    case NodeColumn::Host:
        return rec.host();
    case NodeColumn::Port:
        return rec.port();
    }
    return {};
}

std::string NodeDirectory::recordCountText(const LanguageText& texts) const {
    return std::to_string(NodeCount()) + " " + texts[161];
}

void NodeDirectory::assign(const std::vector<TTelnetRec>& records) {
    rows_.clear();
    std::copy_if(records.begin(), records.end(), std::back_inserter(rows_),
                 [](const TTelnetRec& rec) { return !rec.isEmpty(); });
    // Counted before padding; the padding rows are empty and would not be counted anyway.
    recount();
    if (rows_.size() < kMinimumRows)
        rows_.resize(kMinimumRows);
    notify(NodeDirectoryChange::Kind::Reset);
    // Comes after Reset, so the listener sees the new rows first; ModifiedChanged follows only if
    // the flag was set.
    setModified(false);
}

void NodeDirectory::markSaved() {
    recount();
    setModified(false);
}

bool NodeDirectory::editCell(int row, NodeColumn column, std::string_view text) {
    if (!validRow(row))
        return false;
    TTelnetRec& rec = at(row);
    // A value that stays the same leaves the record's bytes alone.
    switch (column) {
    case NodeColumn::Name:
        // The comparison is with the text cut to the capacity, so a text that differs only past
        // the 10th character counts as unchanged and returns false without notifying.
        if (rec.name() == cut(text, TTelnetRec::kNameCapacity))
            return false;
        rec.setName(text);
        break;
    case NodeColumn::ServerType: {
        // Example: "dx" stores 'D'; an empty text stores a space.
        const char type = text.empty() ? ' ' : upperChar(text.front());
        if (rec.serverType() == type)
            return false;
        rec.setServerType(type);
        break;
    }
    case NodeColumn::Host:
        if (rec.host() == cut(text, TTelnetRec::kHostCapacity))
            return false;
        rec.setHost(text);
        break;
    case NodeColumn::Port:
        if (rec.port() == cut(text, TTelnetRec::kPortCapacity))
            return false;
        rec.setPort(text);
        break;
    }
    notify(NodeDirectoryChange::Kind::RowChanged, row, 1);
    setModified(true);
    return true;
}

bool NodeDirectory::insertRow(int row) {
    // A row of NodeCount()+1 is refused; adding after the last row goes through appendRow.
    if (!validRow(row))
        return false;
    rows_.insert(rows_.begin() + (row - 1), TTelnetRec());
    notify(NodeDirectoryChange::Kind::RowsInserted, row, 1);
    setModified(true);
    return true;
}

void NodeDirectory::appendRow() {
    rows_.emplace_back();
    notify(NodeDirectoryChange::Kind::RowsInserted, NodeCount(), 1);
    setModified(true);
}

bool NodeDirectory::deleteRow(int row) {
    if (!validRow(row))
        return false;
    rows_.erase(rows_.begin() + (row - 1));
    notify(NodeDirectoryChange::Kind::RowsRemoved, row, 1);
    // Example: with 12 rows and row 5 deleted, rows 6..12 move up and an empty row 12 is appended,
    // so the listener gets RowsRemoved at 5, then RowsInserted at 12.
    if (rows_.size() < kMinimumRows) {
        rows_.emplace_back();
        notify(NodeDirectoryChange::Kind::RowsInserted, NodeCount(), 1);
    }
    setModified(true);
    return true;
}

bool NodeDirectory::confirmAndDeleteRow(int row, UserNotifier& notifier, const LanguageText& texts) {
    if (!validRow(row) || !notifier.ask(BoxKind::Question, texts[162]))
        return false;
    return deleteRow(row);
}

bool NodeDirectory::sortByName() {
    // A named row never passes a row without a name, so each run of named rows is sorted on its own.
    struct Entry {
        std::string key;
        std::size_t from;
    };
    std::vector<Entry> entries;
    entries.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i)
        entries.push_back({upper(rows_[i].name()), i});
    const auto byKey = [](const Entry& a, const Entry& b) { return a.key < b.key; };
    auto runStart = entries.begin();
    while (runStart != entries.end()) {
        // Example: names B, A, (empty), D, C become A, B, (empty), C, D, the two runs sorted
        // apart. When no named row is left, runStart and runEnd both reach the end and the loop
        // stops.
        runStart = std::find_if(runStart, entries.end(), [](const Entry& e) { return !e.key.empty(); });
        const auto runEnd =
            std::find_if(runStart, entries.end(), [](const Entry& e) { return e.key.empty(); });
        std::stable_sort(runStart, runEnd, byKey);
        runStart = runEnd;
    }
    bool moved = false;
    std::vector<TTelnetRec> sorted;
    sorted.reserve(rows_.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        sorted.push_back(rows_[entries[i].from]);
        moved = moved || entries[i].from != i;
    }
    // Already in order: there is no notification and DirectoryModified is left untouched.
    if (!moved)
        return false;
    rows_ = std::move(sorted);
    notify(NodeDirectoryChange::Kind::Reset);
    setModified(true);
    return true;
}

void NodeDirectory::setModified(bool modified) {
    if (modified_ == modified)
        return;
    modified_ = modified;
    notify(NodeDirectoryChange::Kind::ModifiedChanged);
}

void NodeDirectory::notify(NodeDirectoryChange::Kind kind, int row, int count) const {
    if (listener_)
        listener_(NodeDirectoryChange{kind, row, count});
}

void NodeDirectory::recount() {
    counts_.clear();
    for (const auto& rec : rows_)
        if (!rec.isEmpty())
            counts_.add(rec.serverType());
}

} // namespace veluna
