/*
 * Runs one script at a time. RunScript reads the file, takes the terminal the UI currently shows
 * and passes the text to runLines. runLines either switches terminal, sends a line through sendTx,
 * or blocks in waitFor until the awaited text arrives or the time runs out. Bytes reach the
 * matcher through received only from the attached terminal, so attach runs at the start and after
 * each TERM line. running_ is set at the start and cleared on both exit paths. A script that ends
 * normally is stored as the reconnect script of its final terminal.
 */
#include "ScriptRunner.h"

#include "EscCommand.h"
#include "LanguageText.h"
#include "ReceiveState.h"
#include "ScriptFile.h"
#include "TSettings.h"
#include "TextUtil.h"
#include "UserNotifier.h"

namespace veluna {

ScriptRunner::ScriptRunner(const TSettings& settings, const LanguageText& texts, UserNotifier& notifier,
                           ScriptFolder& folder, SendDispatch& send, TerminalRows& rows,
                           ReceiveState& receive, Waiter& waiter, ConnectionObserver& observer,
                           std::function<int()> currentTerminal)
    : settings_(settings), texts_(texts), notifier_(notifier), folder_(folder), send_(send), rows_(rows),
      receive_(receive), waiter_(waiter), observer_(&observer), currentTerminal_(std::move(currentTerminal)) {
}

// Only connection 1 on Interface 0 or 1 is not TCP; for it the interface decides between the
// serial port being open and the packet station being linked.
bool ScriptRunner::connectionUp(int n) const {
    if (send_.isTcp(n))
        return send_.telnet().state(n).Connected;
    if (settings_.Interface == 0)
        return send_.serial().isOpen();
    return send_.agw().Linked();
}

void ScriptRunner::received(int connection, std::string_view bytes) {
    // Bytes from every other connection are dropped; between scripts matcherTerminal_ is 0.
    if (connection == matcherTerminal_)
        matcher_.feed(bytes);
}

void ScriptRunner::attach(int terminal) {
    // Disarming before the switch leaves no pattern armed from the previous terminal.
    matcher_.disarm();
    matcherTerminal_ = terminal;
}

bool ScriptRunner::RunScript(const std::string& name) {
    if (running_)
        return false;
    running_ = true;
    // When the file cannot be read, running_ is unwound before any observer call, so
    // scriptRunning(true) is never reported for it.
    const std::optional<std::string> text = folder_.read(name);
    if (!text) {
        notifier_.show(BoxKind::Error, withValue(texts_[141], name));
        running_ = false;
        return false;
    }
    observer_->scriptRunning(true);
    terminal_ = currentTerminal_();
    // Cleared so that a TX line before the first RX line is not judged a password answer from the
    // previous script's prompt.
    awaited_.clear();
    attach(terminal_);

    const Outcome outcome = runLines(*text, name);

    // Detached before running_ is cleared, so bytes arriving after the script no longer feed the
    // matcher.
    matcher_.disarm();
    matcherTerminal_ = 0;
    running_ = false;
    observer_->scriptRunning(false);
    if (outcome == Outcome::Stopped)
        return false;
    // Stored on the terminal in use at the end: a script that starts on 1 and has TERM 3 becomes
    // connection 3's reconnect script.
    send_.telnet().state(terminal_).ReconnectScript = name;
    // The inactivity count is reset only when the link is actually up.
    if (connectionUp(terminal_))
        receive_.connection(terminal_).InactivityCount = 0;
    return true;
}

ScriptRunner::Outcome ScriptRunner::runLines(const std::string& text, const std::string&) {
    for (const std::string& line : splitLines(text)) {
        const ScriptLine l = classifyScriptLine(line);
        switch (l.kind) {
        case ScriptLineKind::Ignored:
            break;
        case ScriptLineKind::Term:
            // A TERM line without a usable number keeps the current terminal but still gets the
            // connected check and the attach.
            if (const auto n = termNumber(l.text))
                terminal_ = *n;
            // An already connected TCP terminal stops the script with text 144; that connection is
            // left open.
            if (send_.isTcp(terminal_) && send_.telnet().state(terminal_).Connected) {
                notifier_.show(BoxKind::Error, withValue(texts_[144], std::to_string(terminal_)));
                return Outcome::Stopped;
            }
            attach(terminal_);
            break;
        case ScriptLineKind::Tx:
            sendTx(l.text + "\r");
            break;
        case ScriptLineKind::Rx:
            // Kept after the wait so that the following TX lines can tell whether they answer a
            // password prompt.
            awaited_ = l.text;
            if (!waitFor(awaited_)) {
                // The prefix is passed through cut with 42; the awaited text follows it uncut.
                rows_.notice(terminal_, cut(texts_[142] + ": ", 42) + awaited_);
                // A half-done login does not stay open.
                send_.telnet().close(terminal_);
                return Outcome::Stopped;
            }
            break;
        }
    }
    return Outcome::Ended;
}

void ScriptRunner::sendTx(const std::string& raw) {
    const std::string text = expandStoredEsc(raw);
    const bool command = isCommand(text);
    const bool connect = command && text.size() >= 2 && upperChar(text[1]) == 'C';
    // awaited_ holds the last RX text until the next RX line, so every TX after a password prompt
    // counts as a password answer.
    const bool answersPassword = findNoCase(awaited_, "assword") != std::string::npos;
    const int n = terminal_;
    // Set before sending, so that the packet engine's requests carry this line.
    send_.OutgoingLine = text;

    if (!send_.isTcp(n)) { // terminal 1 over the serial TNC or the packet engine
        if (settings_.Interface == 0)
            send_.writeSerial(text);
        else
            send_.dispatch(1, text);
        // Echo always goes to row 1 here; command lines are echoed unmasked.
        if (settings_.Echo)
            rows_.echo(1, answersPassword && !command ? TerminalRows::masked(text) : text);
        return;
    }
    if (command) {
        send_.telnet().runEscCommand(n, text);
        // A connect command also asks for the node label of the host it names.
        if (connect)
            send_.telnet().LookUpNodeLabel(commandHost(text), n);
        return;
    }
    send_.telnet().sendLine(n, text);
    if (settings_.Echo && !answersPassword)
        rows_.echo(n, text);
}

bool ScriptRunner::waitFor(const std::string& awaited) {
    // A ScriptRXtimer of 0 or less still waits as if it were 1.
    const int seconds = std::max(1, settings_.ScriptRXtimer);
    // With ScriptRXtimer 5, the packet engine path makes 500 checks of the latest frame and the
    // matcher path makes 350, each check 10 ms apart plus event handling.
    if (terminal_ == 1 && settings_.Interface == 1) {
        for (int step = 0; step < 100 * seconds; ++step) {
            waiter_.DelayWithEvents(10);
            if (send_.agw().LastFrameText().find(awaited) != std::string::npos)
                return true;
        }
        return false;
    }
    // The matcher is armed only now, so text that arrived before this RX line cannot satisfy it.
    matcher_.arm(awaited);
    bool found = false;
    for (int step = 0; step < 70 * seconds && !found; ++step) {
        waiter_.DelayWithEvents(10);
        found = matcher_.matched();
    }
    // Disarmed on success and on timeout alike, so later bytes do not feed a stale pattern.
    matcher_.disarm();
    return found;
}

} // namespace veluna
