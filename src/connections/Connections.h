#pragma once

// The four cluster connections of a run and everything that sends to them: the telnet sockets, the packet
// engine on connection 1 or its serial TNC, the operator's lines, shortcuts and quick connect, the scripts,
// the automatic reconnection, the captures and the text-file send. The engine owns one; the main window
// calls it, and follows it through a ConnectionObserver.
//
// For the window:
//   setCurrentTerminal(n)                     the terminal the window shows (typed lines, shortcuts, quick
//                                             connect and the password answer go to its connection)
//   input().enter(n, line)                    Enter in terminal n's input line (false: keep the text)
//   input().historyOlder() / historyNewer()   Ctrl+Up / Ctrl+Down
//   input().ExecuteShortcut(i)                shortcut 1..9
//   input().AnswerPasswordChallenge(pw)       Ctrl+P with Password, Ctrl+Shift+P with Password2
//   input().quickConnect()                    the quick-connect button
//   telnet().runEscCommand(n, cmd)    the node directory's connect and disconnect
//   telnet().state(n)                         Host, Port, Connected, NodeLabel, ReconnectScript
//   scripts().RunScript(name)                 Run in the script manager, a node's script
//   scriptFolder()                            the manager's and the editor's file operations
//   captures().StartCapture(n, file) / StopCapture(n)
//   sender().transfer(file, n, progress, keepGoing)   the text-file send
//   agw()                                     the packet link: label(), Linked(), Port()
//   applyAutoReconnect()                      after the options changed AutoReconnect
//   applyInterfaceChange()                    after the options changed Interface or the serial port

#include "AgwLink.h"
#include "AgwTcpEngine.h"
#include "CaptureFiles.h"
#include "ConnectionObserver.h"
#include "EventLoopWaiter.h"
#include "OperatorInput.h"
#include "ReconnectTimer.h"
#include "ScriptFolder.h"
#include "ScriptRunner.h"
#include "SendDispatch.h"
#include "SerialTnc.h"
#include "TelnetLinks.h"
#include "TelnetSocket.h"
#include "TerminalRows.h"
#include "TextSender.h"

#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace veluna {

class LanguageText;
class LineView;
class ReceivePath;
class SettingsStore;
class TerminalHooks;
class UserNotifier;
struct ReceiveState;
struct TSettings;

struct ConnectionsSetup {
    TSettings& settings;
    const LanguageText& texts;
    SettingsStore& store;
    UserNotifier& notifier;
    std::array<LineView*, 4> terminals;
    ReceiveState& receive;
    ReceivePath& receivePath;
    TerminalHooks& terminalHooks;
    std::filesystem::path dataFolder;
    // Bytes received on connection n, for the receive buffer and its drain.
    std::function<void(int connection, std::string_view bytes)> received;
};

// Forwards to the window's observer once there is one.
class ObserverRelay : public ConnectionObserver {
public:
    void setTarget(ConnectionObserver* target) { target_ = target ? target : &none_; }
    void connectionChanged(int n) override { target_->connectionChanged(n); }
    void packetLabelChanged(const std::string& label) override { target_->packetLabelChanged(label); }
    void directoryStatus(const std::string& status, const std::string& caption) override {
        target_->directoryStatus(status, caption);
    }
    void focusInputLine(int n) override { target_->focusInputLine(n); }
    void scriptRunning(bool running) override { target_->scriptRunning(running); }
    void captureChanged(int n, bool active) override { target_->captureChanged(n, active); }

private:
    ConnectionObserver none_;
    ConnectionObserver* target_ = &none_;
};

class Connections {
public:
    explicit Connections(const ConnectionsSetup& setup);
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    void setObserver(ConnectionObserver* observer) { relay_.setTarget(observer); }
    void setNodeLookup(NodeNameLookup lookup) { telnet_.setNodeLookup(std::move(lookup)); }
    int currentTerminal() const { return currentTerminal_; }
    // Set by the window (and --terminal); until then the start-up takes the start view's terminal.
    void setCurrentTerminal(int n);

    // Start-up: connection 1 prepared by its interface (the serial port opened, or the packet engine
    // started), with the messages of a failure.
    void prepareConnection1();
    // Start-up, at its end: the wait for the packet engine, the TNC start lines while connection 1 is
    // open, the quick connect when AutoConnect is on, the reconnect timer when AutoReconnect is on.
    void startConnections();
    // Shutdown: the TNC exit lines while connection 1 is open.
    void sendExitLines();
    // Shutdown: the timers stopped, connection 1 closed by its interface, the sockets 2..4 closed.
    void close();

    void applyAutoReconnect();
    void applyInterfaceChange();

    // Connection 1 is open for the TNC lines: serial port open, packet engine polling, or socket 1
    // connected.
    bool connection1Open() const;

    OperatorInput& input() { return input_; }
    TelnetLinks& telnet() { return telnet_; }
    ScriptRunner& scripts() { return scripts_; }
    ScriptFolder& scriptFolder() { return scriptFolder_; }
    CaptureFiles& captures() { return captures_; }
    TextSender& sender() { return sender_; }
    AgwLink& agw() { return agw_; }
    SendDispatch& dispatch() { return send_; }
    ReconnectTimer& reconnect() { return reconnect_; }
    Waiter& waiter() { return waiter_; }

private:
    void received(int n, std::string_view bytes);
    bool openSerial();
    void startPacketEngine();
    void pollPacketEngine();
    void readAgwAddress();

    ConnectionsSetup setup_;
    ObserverRelay relay_;
    EventLoopWaiter waiter_;
    TerminalWriter writer_;
    TerminalRows rows_;
    std::string outgoingLine_;
    std::array<std::unique_ptr<TelnetSocket>, 4> sockets_;
    TelnetLinks telnet_;
    SerialTnc serial_;
    AgwTcpEngine agwEngine_;
    AgwLink agw_;
    SendDispatch send_;
    ScriptFolder scriptFolder_;
    ScriptRunner scripts_;
    CaptureFiles captures_;
    OperatorInput input_;
    TextSender sender_;
    ReconnectTimer reconnect_;
    QTimer reconnectTimer_;
    QTimer agwTimer_;
    int currentTerminal_ = 1;
    bool terminalChosen_ = false;
};

} // namespace veluna
