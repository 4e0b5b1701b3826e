#pragma once

// Runs a script file of the scripts folder (RunScript): TERM chooses the terminal, TX sends, RX waits for
// text from the node. One script at a time; a second start while one runs is refused silently. A script
// that runs to its end becomes the reconnection script of its terminal's connection.
//
// The wait for an RX line: on a TCP or serial terminal a matcher watches the connection's incoming bytes
// from the moment it is armed, ignoring letter case, for up to 70 x ScriptRXtimer steps of 10 ms; on the
// packet engine the text of the latest frame is searched, letter case significant, for up to
// 100 x ScriptRXtimer steps.
//
// A TX line that answers a password prompt (the last RX text holds "assword") is not echoed on a TCP
// terminal, and is echoed masked on terminal 1 over the serial TNC or the packet engine.

#include "ConnectionObserver.h"
#include "ScriptFolder.h"
#include "SendDispatch.h"
#include "TerminalRows.h"
#include "TextMatcher.h"
#include "Waiter.h"

#include <functional>
#include <string>
#include <string_view>

namespace veluna {

class LanguageText;
class UserNotifier;
struct ReceiveState;
struct TSettings;

class ScriptRunner {
public:
    ScriptRunner(const TSettings& settings, const LanguageText& texts, UserNotifier& notifier,
                 ScriptFolder& folder, SendDispatch& send, TerminalRows& rows, ReceiveState& receive,
                 Waiter& waiter, ConnectionObserver& observer, std::function<int()> currentTerminal);

    // True when the script ran to its end.
    bool RunScript(const std::string& name);
    bool ScriptRunning() const { return running_; }

    // Bytes received on connection n from its socket or serial port (before the receive path).
    void received(int connection, std::string_view bytes);

    // Connection n is up: connected socket, open serial port, linked packet station.
    bool connectionUp(int n) const;

private:
    enum class Outcome { Ended, Stopped };
    Outcome runLines(const std::string& text, const std::string& name);
    void sendTx(const std::string& text);
    bool waitFor(const std::string& awaited);
    void attach(int terminal);

    const TSettings& settings_;
    const LanguageText& texts_;
    UserNotifier& notifier_;
    ScriptFolder& folder_;
    SendDispatch& send_;
    TerminalRows& rows_;
    ReceiveState& receive_;
    Waiter& waiter_;
    ConnectionObserver* observer_;
    std::function<int()> currentTerminal_;

    bool running_ = false;
    int terminal_ = 1;
    std::string awaited_;
    TextMatcher matcher_;
    int matcherTerminal_ = 0;
};

} // namespace veluna
