/*
 * Holds the DXCC window's cursor (row_, column_, topRow_), its display and its editing flag, and
 * turns keys into DxccDatabase calls. While editing, a typed character writes a status letter;
 * otherwise it searches by prefix. Prefix and name text goes through setCellText. Insertion and
 * deletion go through the database, and deletion asks first. Rows count from 1 and row_ is 0 only
 * for an empty database, so databaseChanged must run after the row count changes to pull the
 * cursor back into range.
 */
#include "DxccEditor.h"

#include "AwardTitles.h"
#include "DxccCheck.h"
#include "LanguageText.h"
#include "TSettings.h"
#include "TextUtil.h"
#include "UserNotifier.h"

#include <algorithm>

namespace veluna {

namespace {

constexpr int kStatusOutsideEditing = 92;
constexpr int kStatusEditing = 93;
constexpr int kSaveQuestion = 94;

DxccColumn letterColumn(int gridColumn) {
    return static_cast<DxccColumn>(gridColumn - DxccEditor::kFirstLetterColumn);
}

bool isStatusLetter(char c) {
    // Only these four letters are accepted; letterKey upper-cases the key first.
    return c == kNotWorked || c == kWorked || c == kConfirmed || c == kHighest;
}

} // namespace

DxccEditor::DxccEditor(DxccDatabase& database, UserNotifier& notifier, const LanguageText& texts,
                       const TSettings& settings, std::filesystem::path dataFolder)
    : database_(database), notifier_(notifier), texts_(texts), settings_(settings),
      dataFolder_(std::move(dataFolder)) {
    databaseChanged();
}

void DxccEditor::setDisplay(DxccDisplay display) {
    display_ = display;
    leaveEditing();
    // Only the paper display can focus the prefix and name columns, so the other displays move the
    // cursor to the first letter column.
    if (display != DxccDisplay::Paper && column_ < kFirstLetterColumn)
        column_ = kFirstLetterColumn;
}

bool DxccEditor::canSelect(int row, int column) const {
    if (row < 1 || row > database_.count() || column < 0 || column >= kGridColumns)
        return false;
    if (display_ != DxccDisplay::Paper && column < kFirstLetterColumn)
        return false;
    // While editing, the cursor may move only within the editing row.
    return !editing_ || row == row_;
}

bool DxccEditor::select(int row, int column) {
    if (!canSelect(row, column))
        return false;
    row_ = row;
    column_ = column;
    return true;
}

void DxccEditor::enter() {
    if (editing_) {
        leaveEditing();
        return;
    }
    // The combined display is read-only, and an empty database (row 0) has nothing to edit.
    if (row_ < 1 || display_ == DxccDisplay::Both)
        return;
    if (column_ < kFirstLetterColumn && display_ != DxccDisplay::Paper)
        return;
    editing_ = true;
}

bool DxccEditor::escape() {
    if (editing_) {
        leaveEditing();
        return false;
    }
    // True only when no edit was open, so the key is left to the caller.
    return true;
}

void DxccEditor::typed(char c, std::int64_t msec) {
    if (editing_)
        letterKey(c);
    else
        search(c, msec);
}

bool DxccEditor::letterKey(char c) {
    const char letter = upperChar(c);
    if (column_ < kFirstLetterColumn || !isStatusLetter(letter) || display_ == DxccDisplay::Both)
        return false;
    const DxccColumn column = letterColumn(column_);
    // Writes only a letter that differs from the shown one, so retyping a letter sets no change
    // mark.
    if (DxccDisplayLetters::shown(database_.record(row_), column, display_) != letter) {
        if (display_ == DxccDisplay::Paper)
            database_.setPaper(row_, column, letter);
        else
            database_.setLotw(row_, column, letter);
    }
    // On to the next column; after SAT to the CW column of the next row.
    if (column_ < kLastLetterColumn) {
        ++column_;
    } else if (row_ < database_.count()) {
        ++row_;
        column_ = kFirstLetterColumn;
    }
    return true;
}

void DxccEditor::search(char c, std::int64_t msec) {
    if (database_.count() == 0)
        return;
    std::string sought;
    // Starts a new search when none is pending, when the pair time has run out or when the clock
    // went back; otherwise completes a pair. "D" then "L" in time seeks "DL", and a third
    // character starts over.
    if (searchStart_.empty() || msec - searchStartMs_ >= kSearchPairMs || msec < searchStartMs_) {
        searchStart_ = std::string(1, upperChar(c));
        searchStartMs_ = msec;
        sought = searchStart_;
    } else {
        sought = searchStart_ + upperChar(c);
        searchStart_.clear(); // the next character starts anew
    }
    // No match leaves the cursor where it was.
    if (const int found = database_.FindDxccRecord(sought))
        row_ = found;
}

void DxccEditor::setCellText(std::string_view text) {
    if (row_ < 1 || display_ != DxccDisplay::Paper)
        return;
    if (column_ == kPrefixColumn)
        database_.setPrefix(row_, text);
    else if (column_ == kNameColumn)
        database_.setName(row_, text);
}

std::optional<DxccAddResult> DxccEditor::insertEntity() {
    if (!addDeleteEnabled())
        return std::nullopt;
    // An empty database inserts at row 1.
    const int at = std::max(row_, 1);
    const DxccAddResult result = database_.AddCountry(at);
    if (result == DxccAddResult::Added) {
        // The new entity sits at `at`; the min keeps the cursor inside the database.
        row_ = std::min(at, database_.count());
        // The new entity's prefix is what the operator types next.
        column_ = kPrefixColumn;
        editing_ = true;
    }
    return result;
}

bool DxccEditor::deleteEntity() {
    if (!addDeleteEnabled() || textCellOpen() || row_ < 1)
        return false;
    if (!database_.DelCountry(row_, notifier_, texts_))
        return false;
    // Pulls the cursor back into range, for instance when the last row was removed.
    databaseChanged();
    return true;
}

void DxccEditor::activate() {
    leaveEditing();
}

void DxccEditor::openAt(std::string_view prefix, int band) {
    leaveEditing();
    searchStart_.clear();
    // Without LotwSearch the window always opens on the paper letters.
    if (!settings_.LotwSearch)
        display_ = DxccDisplay::Paper;
    const int count = database_.count();
    const int found = trim(prefix).empty() ? 0 : database_.findExact(prefix);
    // A prefix that is not found opens on row 1, or on row 0 when the database is empty.
    row_ = found ? found : std::min(1, count);
    // Places the found row kRowsAboveOpening rows below the top. The top never goes so low that
    // the last page holds fewer than kVisibleRows rows, and never above row 1.
    topRow_ = std::max(1, std::min(row_ - kRowsAboveOpening, count - (kVisibleRows - 1)));
    const int bandColumn = DxccCheck::bandColumn(band);
    // A band without a column, or an unknown band, opens on the CW column.
    column_ = kFirstLetterColumn + (bandColumn >= 0 ? bandColumn : dcCW);
}

void DxccEditor::databaseChanged() {
    const int count = database_.count();
    // An empty database gives row 0 and top row 1.
    row_ = count == 0 ? 0 : std::clamp(row_, 1, count);
    topRow_ = std::clamp(topRow_, 1, std::max(count, 1));
    if (count == 0)
        leaveEditing();
}

bool DxccEditor::closeRequested() {
    if (!database_.hasChanges())
        return true;
    std::string error;
    switch (notifier_.askOrCancel(BoxKind::Question, texts_[kSaveQuestion])) {
    case Answer::Yes:
        if (!database_.save(dataFolder_, &error)) {
            notifier_.show(BoxKind::Error, error);
            return false;
        }
        break;
    case Answer::No:
        // No discards the edits by reading the file again. A failed read or write shows the error
        // and keeps the window open.
        if (!database_.LoadDxcc(dataFolder_, &error)) {
            notifier_.show(BoxKind::Error, error);
            return false;
        }
        break;
    case Answer::Cancel:
        return false;
    }
    leaveEditing();
    databaseChanged();
    return true;
}

std::string DxccEditor::title() const {
    return AwardTitles::dxccWindow(settings_, texts_, display_);
}

const std::string& DxccEditor::statusText() const {
    return texts_[editing_ ? kStatusEditing : kStatusOutsideEditing];
}

std::string DxccEditor::cellText(int row, int column) const {
    const TDxccRec& rec = database_.record(row);
    if (column == kPrefixColumn)
        return rec.Prefix;
    if (column == kNameColumn)
        return rec.Name;
    return std::string(1, DxccDisplayLetters::shown(rec, letterColumn(column), display_));
}

DxccCellLook DxccEditor::look(int row, int column) const {
    const bool marked = display_ == DxccDisplay::Paper  ? database_.paperMarked(row, column)
                        : display_ == DxccDisplay::Lotw ? database_.lotwMarked(row, column)
                                                        : false;
    // A change mark outranks the focus look, so a modified focused cell shows as modified.
    if (marked)
        return DxccCellLook::Modified;
    if (row == row_ && column == column_ && display_ != DxccDisplay::Both)
        return editing_ ? DxccCellLook::Edit : DxccCellLook::Focus;
    // The columns from dcCW to dcDI and from dc20 to dc10, in DxccColumn order, are shaded.
    const bool shaded = (column >= kFirstLetterColumn + dcCW && column <= kFirstLetterColumn + dcDI) ||
                        (column >= kFirstLetterColumn + dc20 && column <= kFirstLetterColumn + dc10);
    return shaded ? DxccCellLook::Shaded : DxccCellLook::Normal;
}

void DxccEditor::leaveEditing() {
    editing_ = false;
}

} // namespace veluna
