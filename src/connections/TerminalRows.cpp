/*
 * Writes echo and notice rows into a terminal through its TerminalWriter, gives echo rows their
 * colour code, and clears the connection's ContinueRow flag so the node's next text starts a new
 * row. After each write the terminal is trimmed once if its rows exceed MaxLinesMonitor.
 */
#include "TerminalRows.h"

namespace veluna {

std::string withoutLineEnd(std::string_view text) {
    // Strips every trailing CR and LF in any order, so "B\r\n" becomes "B" and a text of only line
    // ends becomes empty.
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return std::string(text);
}

void TerminalRows::write(int terminal, std::string_view text, int code) {
    LineView& view = writer_.view(terminal);
    const std::size_t written = writer_.WriteRow(terminal, text, code);
    receive_.connection(terminal).ContinueRow = false;
    if (code != 0) {
        // The write may have trimmed the oldest rows: the text's rows are counted from the end.
        const std::size_t first = view.rowCount() > written ? view.rowCount() - written : 0;
        for (std::size_t row = first; row < view.rowCount(); ++row)
            view.setCode(row, code);
    }
    trimIfOver(terminal);
}

void TerminalRows::echo(int terminal, std::string_view line) {
    write(terminal, withoutLineEnd(line), kEchoCode);
}

void TerminalRows::notice(int terminal, std::string_view text) {
    write(terminal, text, 0);
}

std::string TerminalRows::masked(std::string_view secret) {
    return std::string(withoutLineEnd(secret).size(), '*');
}

std::string TerminalRows::lastRow(int terminal) {
    LineView& view = writer_.view(terminal);
    return view.text(view.lastRow());
}

void TerminalRows::trimIfOver(int terminal) {
    if (static_cast<long>(writer_.view(terminal).rowCount()) > settings_.MaxLinesMonitor)
        writer_.TrimTerminal(terminal);
}

} // namespace veluna
