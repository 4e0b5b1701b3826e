#pragma once

// The rows the connection features write into the terminals themselves: the echo of a sent line (row
// colour code 24) and their notices (the not-connected row, a script's failed wait, the packet port).
// Such a row ends a partial line shown from the node (a prompt): what the node sends next starts a row of
// its own instead of being appended to the echo.

#include "ReceiveState.h"
#include "TSettings.h"
#include "TerminalWriter.h"

#include <string>
#include <string_view>

namespace veluna {

class TerminalRows {
public:
    static constexpr int kEchoCode = 24;

    TerminalRows(TerminalWriter& writer, ReceiveState& receive, const TSettings& settings)
        : writer_(writer), receive_(receive), settings_(settings) {}

    // The echo of a sent line, every row it takes coloured as an echo; a CR at its end is left out.
    void echo(int terminal, std::string_view line);
    // A notice row in the terminal's own colours.
    void notice(int terminal, std::string_view text);
    // The text a secret is echoed and captured as: one "*" per character.
    static std::string masked(std::string_view secret);
    // The last row of a terminal.
    std::string lastRow(int terminal);
    // Trims terminal n once when it holds more rows than its limit.
    void trimIfOver(int terminal);

    TerminalWriter& writer() { return writer_; }

private:
    void write(int terminal, std::string_view text, int code);

    TerminalWriter& writer_;
    ReceiveState& receive_;
    const TSettings& settings_;
};

// The text without a CR (or CR LF) at its end.
std::string withoutLineEnd(std::string_view text);

} // namespace veluna
