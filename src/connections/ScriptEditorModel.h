#pragma once

// What the script editor shows and saves: an optional terminal choice and twelve text cells whose rows are
// labelled TX, RX, TX, RX ... The row's label, not the keyword of the line it was loaded from, decides what
// is saved.

#include <array>
#include <string>
#include <string_view>

namespace veluna {

struct ScriptEditorModel {
    static constexpr int kRows = 12;

    bool terminalChecked = false;
    int terminal = 1; // 1..4, used when terminalChecked
    std::array<std::string, kRows> cells;

    // "TX" for rows 0, 2, 4 ..., "RX" for rows 1, 3, 5 ...
    static const char* label(int row) { return row % 2 == 0 ? "TX" : "RX"; }

    // A script file's text: a first line "TERM n" sets the choice; every TX or RX line, whatever its kind,
    // fills the next cell; empty lines, comments and other lines are dropped; cells beyond 12 are lost.
    static ScriptEditorModel load(std::string_view fileText);
    // The file's text: "TERM n" when the choice is set, then "label text" for every non-empty cell, CR LF.
    std::string save() const;
};

} // namespace veluna
