/*
 * Turns what the operator types or triggers into sends through SendDispatch, on a named terminal
 * or the one currentTerminal_ reports. Each path sets send_.OutgoingLine before it sends. Echo
 * depends on the Echo setting; shortcuts are also written to an active capture. A password answer
 * reaches ExecuteShortcut through the member passwordAnswer_, which is set just before the call
 * and emptied just after it.
 */
#include "OperatorInput.h"

#include "EscCommand.h"
#include "LanguageText.h"
#include "PasswordChallenge.h"
#include "TSettings.h"
#include "TextUtil.h"
#include "UserNotifier.h"

namespace veluna {

OperatorInput::OperatorInput(const TSettings& settings, const LanguageText& texts, UserNotifier& notifier,
                             SendDispatch& send, ScriptRunner& scripts, TerminalRows& rows,
                             CaptureFiles& captures, std::function<int()> currentTerminal)
    : settings_(settings), texts_(texts), notifier_(notifier), send_(send), scripts_(scripts), rows_(rows),
      captures_(captures), currentTerminal_(std::move(currentTerminal)) {}

bool OperatorInput::enter(int terminal, const std::string& line) {
    // Interface 0 means terminal 1 goes through the serial port, so a closed port means the line
    // cannot be sent.
    if (terminal == 1 && settings_.Interface == 0 && !send_.serial().isOpen())
        return false;
    if (settings_.Echo)
        rows_.echo(terminal, line);
    if (!line.empty()) {
        // The sent line ends in CR, but the history keeps the line as typed, without it.
        send_.OutgoingLine = line + "\r";
        // The line is copied: OutgoingLine may change while the send waits.
        const std::string out = send_.OutgoingLine;
        send_.dispatch(terminal, out);
        send_.telnet().state(terminal).History.add(line);
    } else {
        // An empty line sends a bare CR through sendText rather than dispatch, and it adds nothing
        // to the history.
        send_.OutgoingLine = "\r";
        send_.sendText(terminal, "\r");
    }
    return true;
}

std::optional<std::string> OperatorInput::historyOlder() {
    return send_.telnet().state(current()).History.older();
}

std::optional<std::string> OperatorInput::historyNewer() {
    return send_.telnet().state(current()).History.newer();
}

OperatorInput::ShortcutResult OperatorInput::ExecuteShortcut(int index) {
    const int n = current();
    const bool password = index == kPasswordAnswer;
    std::string text;
    if (password)
        text = passwordAnswer_;
    else if (index >= 1 && index <= 9)
        text = settings_.Shortcut[static_cast<std::size_t>(index - 1)];
    else
        return ShortcutResult::Nothing;
    // Text is cut to 79 characters before the CR is added; a 100-character shortcut is sent as 80
    // characters. An empty shortcut becomes "\r" alone and sends nothing.
    text = cut(text, 79) + "\r";
    if (text == "\r")
        return ShortcutResult::Nothing;
    if (!password) {
        // A script reference wins over sending: the script runs, and nothing is echoed or
        // captured.
        if (const auto name = scriptReference(text)) {
            scripts_.RunScript(*name);
            return ShortcutResult::RanScript;
        }
        if (text.size() > 3)
            text = expandStoredEsc(text);
    }
    // The host is read from the full text before it is sent.
    const std::string host = commandHost(text);
    send_.OutgoingLine = text;
    send_.dispatch(n, text);
    // The node label is looked up only on TCP connections, and only for command text that names a
    // host.
    if (send_.isTcp(n) && isCommand(text) && !host.empty())
        send_.telnet().LookUpNodeLabel(host, n);
    // A password answer is never shown or written in the clear.
    const std::string shown = password ? TerminalRows::masked(text) : withoutLineEnd(text);
    if (settings_.Echo)
        rows_.echo(n, shown);
    if (captures_.active(n))
        captures_.CaptureWriteLine(n, shown);
    return ShortcutResult::Sent;
}

void OperatorInput::AnswerPasswordChallenge(const std::string& password) {
    // errorLine is a language entry index, shown as is.
    const ChallengeAnswer a = answerChallenge(rows_.lastRow(current()), password);
    if (a.errorLine != 0) {
        notifier_.show(BoxKind::Error, texts_[a.errorLine]);
        return;
    }
    passwordAnswer_ = a.answer;
    ExecuteShortcut(kPasswordAnswer);
    // Because the member is emptied, a later ExecuteShortcut(kPasswordAnswer) gets "\r" and
    // returns Nothing.
    passwordAnswer_.clear();
}

void OperatorInput::quickConnect() {
    const std::string& q = settings_.QuickConnect;
    if (q.empty())
        return;
    if (const auto name = scriptReference(q)) {
        scripts_.RunScript(*name);
        return;
    }
    // Unlike a shortcut, quick-connect text is not cut to 79 characters, and it is neither echoed
    // nor captured.
    std::string text = expandStoredEsc(q);
    const std::string host = commandHost(text);
    text += "\r";
    const int n = current();
    send_.OutgoingLine = text;
    // Terminal 1 follows the Interface setting: 0 writes to the serial port, 1 goes to the AGW
    // link. Every other case goes through telnet and looks up a label whenever a host was found.
    if (n == 1 && settings_.Interface == 0) {
        send_.writeSerial(text);
    } else if (n == 1 && settings_.Interface == 1) {
        send_.agw().runEscCommand(text);
    } else {
        send_.telnet().runEscCommand(n, text);
        if (!host.empty())
            send_.telnet().LookUpNodeLabel(host, n);
    }
}

} // namespace veluna
