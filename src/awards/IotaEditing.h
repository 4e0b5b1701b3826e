#pragma once

// What the IOTA window's grid does with the operator's keys: the selected cell, the editing mode and the
// edits it allows. Columns: 0 the reference, 1 the status letter, 2 the DXCC prefix, 3 the name, 4 the
// regional award letter; rows are the database's records, 1 to 1400. Outside the editing mode nothing
// changes the database; in it, the letter keys set the status and region letters and the prefix and the name
// are edited as texts. Every changed value sets its change mark in the database.

#include "IotaLastReferences.h"

#include <string_view>

namespace veluna {

class IotaDatabase;

class IotaEditing {
public:
    enum Column { ReferenceColumn, StatusColumn, DxccColumn, NameColumn, RegionColumn, kColumns };

    // The first row shown when the window opens on a record: nine rows above it, kept so that twenty rows
    // fill the grid.
    static constexpr int kRowsAboveOpened = 9;
    static constexpr int kLastTopRow = 1381;

    explicit IotaEditing(IotaDatabase& database) : database_(database) {}

    int row() const { return row_; }
    int column() const { return column_; }
    bool editing() const { return editing_; }

    // The record the window opens on: the last reference that raised an alarm while the alarm window is the
    // one shown, otherwise the last reference found in a spot; the first record before any.
    static int openingRecord(const IotaLastReferences& last, bool alarmWindowShown);
    // The top row when the window opens on record.
    static int openingTopRow(int record);
    // Opening: the record's status cell, editing mode off.
    void open(int record);

    // The grid's selection moved (clicks, arrows, paging); out-of-range cells are brought inside.
    void moveTo(int row, int column);
    // Enter or a double-click: toggles the editing mode on columns 1 to 4; the reference column does
    // nothing. Returns whether the mode changed.
    bool toggle();
    // Esc: leaves the editing mode; returns false when it was off, that is when Esc closes the window.
    bool escape();
    // Ctrl+End: the last record, same column.
    void lastRow();
    // The Goto box went to record: its reference cell, editing mode off.
    void goTo(int record);

    // A character typed on the grid. In the editing mode, on the status column '-', 'A', 'C' and 'W' (either
    // case) set the status; on the region column ' ', 'A', 'B' and 'W' set the region and move to the next
    // row. Returns whether the key was one of those.
    bool typed(char key);
    // The prefix and the name cells open as text editors, and only in the editing mode.
    bool textEditable(int row, int column) const;
    // A text editor of the prefix or name column was closed with text: the prefix is upper-cased and both
    // are cut and filled to their lengths. Returns whether the cell changed.
    bool setText(int row, int column, std::string_view text);

private:
    IotaDatabase& database_;
    int row_ = 1;
    int column_ = StatusColumn;
    bool editing_ = false;
};

} // namespace veluna
