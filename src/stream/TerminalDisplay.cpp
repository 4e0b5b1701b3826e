#include "TerminalDisplay.h"

#include "MessageCleanup.h"

namespace veluna {

void TerminalDisplay::onControl(int connection, TConnectionRx& rx, char c) {
    switch (c) {
    case 0:
    case 7:
    case 13:
        return;
    case 8:
        if (!rx.DisplayLine.empty())
            rx.DisplayLine.pop_back();
        return;
    case 9:
        rx.DisplayLine.append(kTabBlanks, ' ');
        if (rx.DisplayLine.size() >= TerminalDisplay::kPartialLineLimit)
            flushLongLine(connection, rx);
        return;
    case 10:
        lineFeed(connection, rx);
        return;
    default:
        rx.DisplayLine.push_back(c);
        afterByte(connection, rx);
        return;
    }
}

void TerminalDisplay::lineFeed(int connection, TConnectionRx& rx) {
    const int code = wrapRowCode(rx.Kind);
    if (rx.ContinueRow) {
        writer_.ContinueLastRow(connection, rx.DisplayLine, code);
        rx.ContinueRow = false;
    } else {
        writer_.WriteRow(connection, rx.DisplayLine, code);
    }
    writer_.trimOverLimit();
    if (rx.CaptureActive && !hooks_.CaptureWriteLine(connection, rx.DisplayLine))
        rx.CaptureActive = false;
    rx.DisplayLine.clear();
    writer_.releaseFrozenScroll(connection);
    if (hooks_.terminalShown(connection) && !rx.ScrollFrozen)
        hooks_.focusInputLine(connection);
}

// The chunk ended inside a line: what has come so far is shown now. Terminal 1 keeps extending the same
// row with every partial chunk; the other terminals start a new row for each, and the line feed appends
// the rest of the line to the last of them.
void TerminalDisplay::flushPartialLine(int connection, TConnectionRx& rx) {
    const int code = wrapRowCode(rx.Kind);
    if (connection == 1 && rx.ContinueRow)
        writer_.ContinueLastRow(connection, rx.DisplayLine, code);
    else
        writer_.WriteRow(connection, rx.DisplayLine, code);
    rx.DisplayLine.clear();
    rx.FlushPending = false;
    rx.ContinueRow = true;
}

// A line longer than kPartialLineLimit: what has come so far is written to the terminal and the rest of the
// line continues the same row on every terminal, so the line wraps as if it had come at once.
void TerminalDisplay::flushLongLine(int connection, TConnectionRx& rx) {
    const int code = wrapRowCode(rx.Kind);
    if (rx.ContinueRow)
        writer_.ContinueLastRow(connection, rx.DisplayLine, code);
    else
        writer_.WriteRow(connection, rx.DisplayLine, code);
    rx.DisplayLine.clear();
    rx.ContinueRow = true;
}

} // namespace veluna
