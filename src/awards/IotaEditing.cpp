/*
 * Tracks the IOTA grid's selected row and column and whether editing mode is on. Key and editor
 * events are turned into database setter calls, and only in editing mode. Navigation methods clamp
 * the selection into 1 to 1400 and the five columns. open and goTo also switch editing mode off.
 */
#include "IotaEditing.h"

#include "IotaBlocks.h"
#include "IotaDatabase.h"
#include "TextUtil.h"

#include <algorithm>

namespace veluna {

int IotaEditing::openingRecord(const IotaLastReferences& last, bool alarmWindowShown) {
    const int record = alarmWindowShown ? last.alarm : last.found;
    // An index of 0 (nothing found yet) or any out-of-range value opens the first record.
    return record >= 1 && record <= kIotaRecords ? record : 1;
}

int IotaEditing::openingTopRow(int record) {
    // Example: record 5 gives top row 1, and record 1400 gives 1391, clamped to 1381, whose twenty
    // rows end at 1400.
    return std::clamp(record - kRowsAboveOpened, 1, kLastTopRow);
}

void IotaEditing::open(int record) {
    editing_ = false;
    moveTo(record, StatusColumn);
}

void IotaEditing::moveTo(int row, int column) {
    // Clamping, not rejecting: a click or paging step beyond the grid lands on its nearest edge
    // cell.
    row_ = std::clamp(row, 1, kIotaRecords);
    column_ = std::clamp(column, 0, kColumns - 1);
}

bool IotaEditing::toggle() {
    if (column_ == ReferenceColumn)
        return false;
    editing_ = !editing_;
    return true;
}

bool IotaEditing::escape() {
    if (!editing_)
        return false;
    editing_ = false;
    return true;
}

void IotaEditing::lastRow() {
    // Editing mode is left as it was.
    row_ = kIotaRecords;
}

void IotaEditing::goTo(int record) {
    editing_ = false;
    moveTo(record, ReferenceColumn);
}

bool IotaEditing::typed(char key) {
    if (!editing_)
        return false;
    const char letter = upperChar(key);
    if (column_ == StatusColumn) {
        // The key counts as handled even when the letter equals the current status. The database
        // then sets no mark.
        if (letter != '-' && letter != 'A' && letter != 'C' && letter != 'W')
            return false;
        database_.setStatus(row_, letter);
        return true;
    }
    if (column_ == RegionColumn) {
        if (letter != ' ' && letter != 'A' && letter != 'B' && letter != 'W')
            return false;
        database_.setRegion(row_, letter);
        // Moving down lets a run of region letters fill consecutive records; on record 1400 the
        // selection stays there.
        row_ = std::min(row_ + 1, kIotaRecords);
        return true;
    }
    return false;
}

bool IotaEditing::textEditable(int row, int column) const {
    return editing_ && row >= 1 && row <= kIotaRecords && (column == DxccColumn || column == NameColumn);
}

bool IotaEditing::setText(int row, int column, std::string_view text) {
    if (!textEditable(row, column))
        return false;
    // A copy, because the reference returned by record would already show the new value.
    const TIotaRec old = database_.record(row);
    if (column == DxccColumn)
        database_.setDxcc(row, text);
    else
        database_.setName(row, text);
    const TIotaRec& now = database_.record(row);
    // Compares after normalization. Typing "ab" over a stored "AB" prefix reports no change.
    return old.Dxcc != now.Dxcc || old.Name != now.Name;
}

} // namespace veluna
