#pragma once

// What the DXCC window does with the database, without the widgets: the display it shows, the selected
// cell, editing mode and its keys, prefix and name editing, adding and deleting entities, the type-ahead
// search by prefix, the opening position on a spot's entity and band, the title and status texts, the look
// of every cell and the question when the window closes with unsaved changes.
//
// Rows are the database's entities (1 .. count); grid column 0 is the prefix, 1 the name and 2 .. 16 the
// fifteen letter columns. Row 0 means the database is empty.

#include "DxccDatabase.h"
#include "DxccDisplay.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace veluna {

class LanguageText;
class UserNotifier;
struct TSettings;

// How a cell is coloured; the window takes the colours of the settings for each.
enum class DxccCellLook {
    Normal,   // ColDXCC on ColBkDXCC
    Shaded,   // ColDXCC on the shaded background (mode columns and 20 m to 10 m)
    Modified, // changed since the last save or reload: ColDXCCmodif on ColBkDXCCmodif
    Focus,    // the selected cell outside editing mode: ColDXCCfocus on ColBkDXCCfocus
    Edit,     // the selected cell in editing mode: ColDXCCedit on ColBkDXCCedit
};

class DxccEditor {
public:
    static constexpr int kPrefixColumn = 0;
    static constexpr int kNameColumn = 1;
    static constexpr int kFirstLetterColumn = 2;
    static constexpr int kLastLetterColumn = kFirstLetterColumn + kDxccColumns - 1;
    static constexpr int kGridColumns = kLastLetterColumn + 1;
    // A second character typed within this time of the first narrows the search to both.
    static constexpr std::int64_t kSearchPairMs = 800;
    // The window opens with the sought row this many rows below the top, and shows this many rows.
    static constexpr int kRowsAboveOpening = 9;
    static constexpr int kVisibleRows = 20;

    DxccEditor(DxccDatabase& database, UserNotifier& notifier, const LanguageText& texts,
               const TSettings& settings, std::filesystem::path dataFolder);

    DxccDisplay display() const { return display_; }
    // Shows another half of the records. Editing mode ends; the prefix and name columns cannot stay
    // selected outside the paper display.
    void setDisplay(DxccDisplay display);

    bool editing() const { return editing_; }
    // Editing mode on the prefix or name: the cell is edited as text.
    bool textCellOpen() const { return editing_ && column_ < kFirstLetterColumn; }
    int row() const { return row_; }
    int column() const { return column_; }
    // The row shown at the top when the window opened.
    int topRow() const { return topRow_; }

    // Whether the cell may become the selected one: no prefix or name outside the paper display, no other
    // row in editing mode.
    bool canSelect(int row, int column) const;
    // Selects the cell when it may be selected; false (nothing changes) otherwise.
    bool select(int row, int column);
    // Up and Down move the selection only outside editing mode.
    bool rowMovesAllowed() const { return !editing_; }

    // Enter: editing mode on or off. On the prefix and name only in the paper display, on a letter column
    // in the paper and LoTW displays; never in the combined display.
    void enter();
    // Esc: leaves editing mode; true when the window is to close (Esc outside editing mode).
    bool escape();
    // A character typed in the grid at msec (any steady clock): a status letter in editing mode, the
    // type-ahead search outside it.
    void typed(char c, std::int64_t msec);
    // The text typed into the open prefix or name cell.
    void setCellText(std::string_view text);

    // Add and Delete act only in the paper display.
    bool addDeleteEnabled() const { return display_ == DxccDisplay::Paper; }
    // Insert: a blank entity at the selected row, selected on its prefix in editing mode. Not done while an
    // earlier addition has no prefix yet or the database is full; nothing outside the paper display.
    std::optional<DxccAddResult> insertEntity();
    // Delete: the selected entity after the operator confirmed; not while a text cell is open. True when
    // it was removed.
    bool deleteEntity();

    // The window became the active one: editing mode ends.
    void activate();
    // The window opens on the entity of a spot: the row whose prefix equals prefix in all four characters
    // (row 1 when none), the column of the spot's band (CW for a band without one), the row 9 rows below
    // the top where the rows allow. Without LoTW search the paper display is shown.
    void openAt(std::string_view prefix, int band);
    // The database was reloaded, sorted or changed from outside: the selection stays inside it.
    void databaseChanged();

    // The window is closing: with unsaved changes the operator chooses to save them (DXCC.DAT, the old
    // file becoming DXCC.BAK), to drop them (DXCC.DAT read again) or to keep the window. True when the
    // window may close; a save or reload that fails is reported and keeps the window open.
    bool closeRequested();

    std::string title() const;
    const std::string& statusText() const;
    // What a cell shows: the prefix, the name, or the letter of the shown display.
    std::string cellText(int row, int column) const;
    DxccCellLook look(int row, int column) const;

private:
    bool letterKey(char c);
    void search(char c, std::int64_t msec);
    void leaveEditing();

    DxccDatabase& database_;
    UserNotifier& notifier_;
    const LanguageText& texts_;
    const TSettings& settings_;
    std::filesystem::path dataFolder_;
    DxccDisplay display_ = DxccDisplay::Paper;
    bool editing_ = false;
    int row_ = 1;
    int column_ = kFirstLetterColumn;
    int topRow_ = 1;
    // The type-ahead search: the first character and when it was typed; empty when the next character
    // starts a new search.
    std::string searchStart_;
    std::int64_t searchStartMs_ = 0;
};

} // namespace veluna
