#pragma once

// The node directory in memory: the operator's cluster nodes, row r (from 1) holding record r, at least 12
// rows once loaded so that the directory window always shows 12, the unused ones empty. The window shows
// and edits it through the operations below; every change tells the listener and sets DirectoryModified,
// which a save clears. The table grows as rows are inserted and appended; it has no fixed bound.
//
// The server-type counters follow the file, not every edit: they are rebuilt when the directory is loaded
// and when it is saved, as the pie chart shows them.

#include "ServerTypeCounts.h"
#include "TTelnetRec.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace veluna {

class LanguageText;
class UserNotifier;

// The columns of the directory window.
enum class NodeColumn { Name = 0, ServerType = 1, Host = 2, Port = 3 };

struct NodeDirectoryChange {
    enum class Kind {
        Reset,           // any row may differ, and the row count (load, sort)
        RowChanged,      // row `row` holds other values
        RowsInserted,    // `count` rows now stand at `row`, the rows that stood there moved down
        RowsRemoved,     // the `count` rows at `row` are gone, the rows below moved up
        ModifiedChanged, // DirectoryModified was set or cleared
    };
    Kind kind = Kind::Reset;
    int row = 0; // 1-based
    int count = 0;
};

class NodeDirectory {
public:
    static constexpr int kMinimumRows = 12;
    using Listener = std::function<void(const NodeDirectoryChange&)>;

    // 12 empty rows.
    NodeDirectory();

    int NodeCount() const { return static_cast<int>(rows_.size()); }
    // Row 1..NodeCount(); throws std::out_of_range for any other number.
    const TTelnetRec& record(int row) const;
    // The text a cell of the window shows: name, the server type as one character, host, port.
    std::string cellText(int row, NodeColumn column) const;
    // NodeCount followed by a space and language entry 161, for the window's status bar.
    std::string recordCountText(const LanguageText& texts) const;

    bool DirectoryModified() const { return modified_; }
    // The window's "discard the changes" answer, after it reloaded the file.
    void clearModified() { setModified(false); }
    void setListener(Listener listener) { listener_ = std::move(listener); }

    const ServerTypeCounts& serverTypeCounts() const { return counts_; }

    // The records just read from the file: the empty ones are dropped, empty rows added up to 12; the
    // counters are rebuilt from the records and DirectoryModified is cleared.
    void assign(const std::vector<TTelnetRec>& records);
    // Rows 1..NodeCount, empty rows included.
    const std::vector<TTelnetRec>& records() const { return rows_; }
    // The rows were written: the counters are rebuilt from them and DirectoryModified is cleared.
    void markSaved();

    // A cell edited in the window: the name is cut to 10 characters, the host to 30, the port to 5; the
    // server type becomes the first character upper-cased, or a space for an empty text. True when the
    // record changed; a row number out of range changes nothing.
    bool editCell(int row, NodeColumn column, std::string_view text);
    // Insert: an empty row at `row` (1..NodeCount), the rows from there on moving down one place.
    bool insertRow(int row);
    // Append: an empty row after the last one.
    void appendRow();
    // Deletes row `row` (1..NodeCount), the rows below moving up. A directory of more than 12 rows loses a
    // row; one of 12 keeps 12, the last one empty.
    bool deleteRow(int row);
    // Delete as the window's Delete button does it: asks language entry 162 first; false when the
    // operator declines or the row does not exist.
    bool confirmAndDeleteRow(int row, UserNotifier& notifier, const LanguageText& texts);
    // Sort: a stable sort by name, upper-cased letters compared byte by byte. A row with an empty name
    // keeps its place, so the names are sorted within each run of named rows between such rows. True when
    // a row moved.
    bool sortByName();

private:
    bool validRow(int row) const { return row >= 1 && row <= NodeCount(); }
    TTelnetRec& at(int row) { return rows_.at(static_cast<std::size_t>(row - 1)); }
    void setModified(bool modified);
    void notify(NodeDirectoryChange::Kind kind, int row = 0, int count = 0) const;
    void recount();

    std::vector<TTelnetRec> rows_;
    ServerTypeCounts counts_;
    bool modified_ = false;
    Listener listener_;
};

} // namespace veluna
