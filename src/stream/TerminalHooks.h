#pragma once

// What the receive path needs from the main window and the capture feature. The defaults do nothing, so a
// run without a window (tests, replays) can use this class as it is.

#include <string_view>

namespace veluna {

class TerminalHooks {
public:
    virtual ~TerminalHooks() = default;

    // True when the main window shows terminal n (1..4).
    virtual bool terminalShown(int /*terminal*/) const { return false; }
    // Puts the keyboard focus on the input line of terminal n.
    virtual void focusInputLine(int /*terminal*/) {}
    // The terminal view's top row was moved to its end; the window follows.
    virtual void terminalScrolled(int /*terminal*/) {}
    // Appends one line to the capture file of connection n. False when the write failed: the capture
    // feature has then closed the file and reset its texts, and the receive path stops capturing.
    virtual bool CaptureWriteLine(int /*connection*/, std::string_view /*line*/) { return true; }
};

} // namespace veluna
