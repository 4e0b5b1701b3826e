/*
 * Converts between a script file's text and the editor's grid. load reads an optional TERM line
 * and then fills the cells in file order; save writes the cells back under their row labels.
 */
#include "ScriptEditorModel.h"

#include "ScriptFile.h"
#include "TextUtil.h"

namespace veluna {

ScriptEditorModel ScriptEditorModel::load(std::string_view fileText) {
    ScriptEditorModel m;
    const std::vector<std::string> lines = splitLines(fileText);
    // The size must be above 5, so "TERM 3" (6 characters) qualifies; "TERM 5" or "TERM 12" leaves
    // terminalChecked false.
    if (!lines.empty() && lines.front().size() > 5 && equalsNoCase(lines.front().substr(0, 4), "TERM")) {
        const std::string rest = trim(std::string_view(lines.front()).substr(4));
        if (rest.size() == 1 && rest[0] >= '1' && rest[0] <= '4') {
            m.terminalChecked = true;
            m.terminal = rest[0] - '0';
        }
    }
    std::size_t cell = 0;
    for (const std::string& line : lines) {
        // The TERM line is skipped here because its first two letters are neither TX nor RX.
        if (line.empty() || line.front() == '#' || line.size() < 2 || cell >= m.cells.size())
            continue;
        const std::string keyword = upper(line.substr(0, 2));
        if (keyword == "TX" || keyword == "RX")
            m.cells[cell++] = trim(std::string_view(line).substr(2));
    }
    return m;
}

std::string ScriptEditorModel::save() const {
    std::string text;
    if (terminalChecked)
        text += "TERM " + std::to_string(terminal) + "\r\n";
    for (int row = 0; row < kRows; ++row) {
        // Blank cells are dropped, so a later load moves the cells after them up. An empty row 0
        // puts row 1's RX text into row 0, under TX.
        const std::string cell = trim(cells[static_cast<std::size_t>(row)]);
        if (!cell.empty())
            text += std::string(label(row)) + " " + cell + "\r\n";
    }
    return text;
}

} // namespace veluna
