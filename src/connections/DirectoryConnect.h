#pragma once

// The node directory window's Connect button (and a double click on a row): the current terminal's
// connection is connected to the node of the row, directly or through the script that bears the node's
// name, or disconnected when it is up. The operation waits for the socket with events running, as every
// connection wait does; the panel shows its progress in the window's status and button.
//
// It also gives what the window shows when it opens or the terminal shown changes (RefreshDirectoryStatus).

#include <string>

namespace veluna {

class LanguageText;
class ScriptFolder;
class ScriptRunner;
class TelnetLinks;
class UserNotifier;
class Waiter;
struct TSettings;

// The cells of the row the operator chose.
struct DirectoryRow {
    std::string name, host, port;
};

// The parts of the directory window the connect operation changes.
class DirectoryPanel {
public:
    virtual ~DirectoryPanel() = default;
    virtual void showConnectStatus(const std::string& text) = 0;
    virtual void setConnectEnabled(bool enabled) = 0;
    // The connection came up: the window closes (asking about unsaved edits first).
    virtual void closeAfterConnect() = 0;
};

// The state of the connect button and the status text for one connection.
struct DirectoryStatus {
    std::string status;
    std::string buttonCaption; // language entry 39 (connect) or 40 (disconnect)
    bool buttonEnabled = true;
};

class DirectoryConnect {
public:
    static constexpr const char* kDisconnectFailed = "Disconnect failed";
    static constexpr int kDisconnectWaits = 501;
    static constexpr int kConnectWaits = 101;
    static constexpr int kWaitMs = 10;
    static constexpr int kCloseDelayMs = 1000;

    enum class Outcome {
        NotTelnet,        // connection 1 does not go over telnet: the error box
        Busy,             // a connect or disconnect of the window is still waiting
        Disconnected,     // the link was up and is closed now
        DisconnectFailed, // the node kept the link for five seconds; the socket was closed anyway
        Connected,        // the link came up; the window closes
        NotConnected,     // no link after the wait (or the node's script did not bring it up)
        ConnectFailed,    // the connect was refused or the host is unknown
    };

    DirectoryConnect(const TSettings& settings, const LanguageText& texts, UserNotifier& notifier,
                     TelnetLinks& telnet, ScriptFolder& scripts, ScriptRunner& runner, Waiter& waiter);

    Outcome ConnectFromDirectory(int n, const DirectoryRow& row, DirectoryPanel& panel);
    // The button and status for connection n, with the host cell of the grid's current row.
    DirectoryStatus RefreshDirectoryStatus(int n, const std::string& hostCell) const;
    // A connection goes over telnet: 2..4 always, 1 when the setting Interface is 2.
    bool isTelnet(int n) const;

private:
    Outcome disconnect(int n, DirectoryPanel& panel);
    Outcome connect(int n, const DirectoryRow& row, DirectoryPanel& panel);
    Outcome closeWhenConnected(int n, DirectoryPanel& panel);

    const TSettings& settings_;
    const LanguageText& texts_;
    UserNotifier& notifier_;
    TelnetLinks& telnet_;
    ScriptFolder& scripts_;
    ScriptRunner& runner_;
    Waiter& waiter_;
    bool busy_ = false;
};

} // namespace veluna
