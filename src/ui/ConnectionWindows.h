#pragma once

// The windows of the cluster connections: the node directory and the script manager with its editor,
// each made when it is first opened. The main window's entries, keys and connection events come here.

#include <QPointer>
#include <functional>
#include <string>

class QWidget;

namespace veluna {

class ByteText;
class Engine;
class NodeDirectoryWindow;
class ScriptManagerWindow;
class UserNotifier;
struct TSettings;

class ConnectionWindows {
public:
    // currentTerminal gives the terminal the main window shows; focusInput puts the keyboard on its input
    // line.
    ConnectionWindows(Engine& engine, const ByteText& text, UserNotifier& notifier,
                      std::function<int()> currentTerminal, std::function<void()> focusInput,
                      QWidget* parent);
    // The windows work on the engine's directory and scripts: they go before the engine does.
    ~ConnectionWindows();
    ConnectionWindows(const ConnectionWindows&) = delete;
    ConnectionWindows& operator=(const ConnectionWindows&) = delete;

    // Ctrl+N and the Telnet button.
    void openNodeDirectory();
    // The Scripts entry.
    void openScriptManager();

    // A connection event: the directory's status and connect button.
    void directoryStatus(const std::string& status, const std::string& caption);
    // Another terminal is shown: the open directory shows its connection.
    void terminalChanged();
    // A script started or ended: the manager's buttons follow.
    void scriptRunning(bool running);
    void retranslate();
    // Before the run ends: unsaved edits of the directory and of a script settled (false when the operator
    // keeps a window open), and the directory grid's rows kept in the settings.
    bool closeForExit(TSettings& settings);

    // Null until first opened.
    NodeDirectoryWindow* nodeDirectory() const;
    ScriptManagerWindow* scriptManager() const;

private:
    Engine& engine_;
    const ByteText& text_;
    UserNotifier& notifier_;
    std::function<int()> currentTerminal_;
    std::function<void()> focusInput_;
    QWidget* parent_;
    QPointer<NodeDirectoryWindow> directory_;
    QPointer<ScriptManagerWindow> scripts_;
};

} // namespace veluna
