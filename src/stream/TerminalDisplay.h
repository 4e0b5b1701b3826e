#pragma once

// The display part of the receive path: assembles the terminal line of a connection byte by byte and
// writes it to the connection's terminal, at its line feed or when a chunk ends in the middle of a line.

#include "ReceiveState.h"
#include "TerminalHooks.h"
#include "TerminalWriter.h"

#include <cstddef>

namespace veluna {

class TerminalDisplay {
public:
    // The longest partial line kept before it is shown: a line that grows past it without a line feed
    // is written out and continued, so a peer that never ends its line cannot grow it without limit.
    static constexpr std::size_t kPartialLineLimit = 4096;

    TerminalDisplay(TerminalWriter& writer, TerminalHooks& hooks) : writer_(writer), hooks_(hooks) {}

    // NUL, BEL and CR show nothing; backspace takes back the last byte of the line being assembled; a tab
    // is 8 blanks; escape sequences are shown as they are.
    void onChar(int connection, TConnectionRx& rx, char c) {
        if (static_cast<unsigned char>(c) > 13) { // most bytes: one more byte of the line
            rx.DisplayLine.push_back(c);
            afterByte(connection, rx);
            return;
        }
        onControl(connection, rx, c);
    }

private:
    // Shows the partial line when the chunk ends here or the line has reached kPartialLineLimit.
    void afterByte(int connection, TConnectionRx& rx) {
        if (rx.FlushPending)
            flushPartialLine(connection, rx);
        else if (rx.DisplayLine.size() >= kPartialLineLimit)
            flushLongLine(connection, rx);
    }
    void onControl(int connection, TConnectionRx& rx, char c);
    void lineFeed(int connection, TConnectionRx& rx);
    void flushPartialLine(int connection, TConnectionRx& rx);
    void flushLongLine(int connection, TConnectionRx& rx);

    TerminalWriter& writer_;
    TerminalHooks& hooks_;
};

} // namespace veluna
