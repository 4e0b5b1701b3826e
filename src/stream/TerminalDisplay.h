#pragma once

// The display part of the receive path: assembles the terminal line of a connection byte by byte and
// writes it to the connection's terminal, at its line feed or when a chunk ends in the middle of a line.

#include "ReceiveState.h"
#include "TerminalHooks.h"
#include "TerminalWriter.h"

namespace veluna {

class TerminalDisplay {
public:
    TerminalDisplay(TerminalWriter& writer, TerminalHooks& hooks) : writer_(writer), hooks_(hooks) {}

    // NUL, BEL and CR show nothing; backspace takes back the last byte of the line being assembled; a tab
    // is 8 blanks; escape sequences are shown as they are.
    void onChar(int connection, TConnectionRx& rx, char c) {
        if (static_cast<unsigned char>(c) > 13) { // most bytes: one more byte of the line
            rx.DisplayLine.push_back(c);
            if (rx.FlushPending)
                flushPartialLine(connection, rx);
            return;
        }
        onControl(connection, rx, c);
    }

private:
    void onControl(int connection, TConnectionRx& rx, char c);
    void lineFeed(int connection, TConnectionRx& rx);
    void flushPartialLine(int connection, TConnectionRx& rx);

    TerminalWriter& writer_;
    TerminalHooks& hooks_;
};

} // namespace veluna
