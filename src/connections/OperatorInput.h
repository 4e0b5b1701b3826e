#pragma once

// What the operator sends from the terminals: a line entered in an input line, the sent-line history,
// the shortcuts, the quick-connect button and the answer to a node's password challenge. All go to the
// connection of the current terminal unless a terminal is named.

#include "CaptureFiles.h"
#include "ScriptRunner.h"
#include "SendDispatch.h"
#include "TerminalRows.h"

#include <functional>
#include <optional>
#include <string>

namespace veluna {

class LanguageText;
class UserNotifier;
struct TSettings;

class OperatorInput {
public:
    static constexpr int kPasswordAnswer = 99;

    enum class ShortcutResult { Nothing, Sent, RanScript };

    OperatorInput(const TSettings& settings, const LanguageText& texts, UserNotifier& notifier,
                  SendDispatch& send, ScriptRunner& scripts, TerminalRows& rows, CaptureFiles& captures,
                  std::function<int()> currentTerminal);

    // Enter in terminal n's input line. False when the line stays in the input line (terminal 1 over a
    // serial TNC whose port is closed); otherwise the line was handled and the input line is cleared.
    bool enter(int terminal, const std::string& line);
    // Ctrl+Up and Ctrl+Down in the current terminal's input line: the text it shows now, or nothing when
    // it stays as it is.
    std::optional<std::string> historyOlder();
    std::optional<std::string> historyNewer();

    // Shortcut 1..9 (the settings Shortcut1..Shortcut9) or kPasswordAnswer.
    ShortcutResult ExecuteShortcut(int index);
    // Ctrl+P with the setting Password, Ctrl+Shift+P with Password2.
    void AnswerPasswordChallenge(const std::string& password);
    // The quick-connect button, and AutoConnect at start-up.
    void quickConnect();

private:
    int current() const { return currentTerminal_(); }

    const TSettings& settings_;
    const LanguageText& texts_;
    UserNotifier& notifier_;
    SendDispatch& send_;
    ScriptRunner& scripts_;
    TerminalRows& rows_;
    CaptureFiles& captures_;
    std::function<int()> currentTerminal_;
    std::string passwordAnswer_;
};

} // namespace veluna
