/*
 * Connects or disconnects a telnet connection from the node directory; ConnectFromDirectory picks
 * the direction from the connection's Connected state. Both directions send an ESC command through
 * TelnetLinks, then serve events through the Waiter in kWaitMs steps until the state changes or
 * the steps run out. A BusyFlag spans the whole operation, so a second click during these waits
 * returns Busy. A node whose trimmed name is a script runs that script instead. After a connect,
 * the panel closes only if the link is still up after kCloseDelayMs.
 */
#include "DirectoryConnect.h"

#include "LanguageText.h"
#include "ScriptFolder.h"
#include "ScriptRunner.h"
#include "TSettings.h"
#include "TelnetLinks.h"
#include "TextUtil.h"
#include "UserNotifier.h"
#include "Waiter.h"

namespace veluna {

namespace {

// Clears a flag when the operation ends, however it ends.
class BusyFlag {
public:
    // Sets the flag on construction; the destructor clears it on every return path.
    explicit BusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyFlag() { flag_ = false; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

private:
    bool& flag_;
};

} // namespace

DirectoryConnect::DirectoryConnect(const TSettings& settings, const LanguageText& texts,
                                   UserNotifier& notifier, TelnetLinks& telnet, ScriptFolder& scripts,
                                   ScriptRunner& runner, Waiter& waiter)
    : settings_(settings), texts_(texts), notifier_(notifier), telnet_(telnet), scripts_(scripts),
      runner_(runner), waiter_(waiter) {}

bool DirectoryConnect::isTelnet(int n) const {
    // Connections 2..4 are always telnet; connection 1 is telnet only under Interface 2.
    return n != 1 || settings_.Interface == 2;
}

DirectoryConnect::Outcome DirectoryConnect::ConnectFromDirectory(int n, const DirectoryRow& row,
                                                                 DirectoryPanel& panel) {
    if (!isTelnet(n)) {
        notifier_.show(BoxKind::Error, texts_[156]);
        return Outcome::NotTelnet;
    }
    if (busy_)
        return Outcome::Busy; // a double click while the button's operation still waits
    BusyFlag busy(busy_);
    if (telnet_.state(n).Connected)
        return disconnect(n, panel);
    return connect(n, row, panel);
}

DirectoryConnect::Outcome DirectoryConnect::disconnect(int n, DirectoryPanel& panel) {
    panel.setConnectEnabled(false);
    panel.showConnectStatus(texts_[154]);
    // The literal is split so that 'D' is not read as a further hex digit of the \x1b escape.
    telnet_.runEscCommand(n, "\x1b"
                             "D");
    // Stops as soon as the connection reports disconnected, or after kDisconnectWaits steps.
    for (int wait = 0; wait < kDisconnectWaits && telnet_.state(n).Connected; ++wait)
        waiter_.DelayWithEvents(kWaitMs);
    const bool failed = telnet_.state(n).Connected;
    if (failed)
        panel.showConnectStatus(kDisconnectFailed);
    panel.setConnectEnabled(true);
    // The socket is closed even when the disconnect did not take; the failure status stays shown.
    telnet_.close(n);
    return failed ? Outcome::DisconnectFailed : Outcome::Disconnected;
}

DirectoryConnect::Outcome DirectoryConnect::connect(int n, const DirectoryRow& row, DirectoryPanel& panel) {
    const std::string name = trim(row.name);
    // A script takes the place of the direct connect; the panel still closes only if the
    // connection is up afterwards.
    if (scripts_.exists(name)) {
        runner_.RunScript(name);
        return closeWhenConnected(n, panel);
    }
    panel.setConnectEnabled(false);
    panel.showConnectStatus(texts_[150]);
    // An empty port becomes 23. For example, host h with no port gives ESC, "C h:23" and CR.
    const std::string command = "\x1b"
                                "C " +
                                row.host + ":" + (row.port.empty() ? std::string("23") : row.port) + "\r";
    TConnectionState& state = telnet_.state(n);
    // The label is two spaces and the row's name, cut to the label's capacity.
    state.NodeLabel = cut("  " + row.name, TConnectionState::kLabelCapacity);
    telnet_.runEscCommand(n, command);
    // A refused or unknown node ends the wait at once; its status (entry 153) stays.
    for (int wait = 0; wait < kConnectWaits && !state.Connected && telnet_.connecting(n); ++wait)
        waiter_.DelayWithEvents(kWaitMs);
    Outcome outcome = Outcome::Connected;
    if (!state.Connected) {
        // Still connecting after every wait means a timeout (entry 152); no longer connecting
        // means an early failure. Either way the label is cleared and the socket closed.
        outcome = telnet_.connecting(n) ? Outcome::NotConnected : Outcome::ConnectFailed;
        if (outcome == Outcome::NotConnected)
            panel.showConnectStatus(texts_[152]);
        state.NodeLabel.clear();
        telnet_.close(n);
    }
    panel.setConnectEnabled(true);
    if (outcome != Outcome::Connected)
        return outcome;
    return closeWhenConnected(n, panel);
}

DirectoryConnect::Outcome DirectoryConnect::closeWhenConnected(int n, DirectoryPanel& panel) {
    // Events are served first, so a link that drops straight after connecting is seen here.
    waiter_.DelayWithEvents(kCloseDelayMs);
    if (!telnet_.state(n).Connected)
        return Outcome::NotConnected;
    panel.closeAfterConnect();
    return Outcome::Connected;
}

DirectoryStatus DirectoryConnect::RefreshDirectoryStatus(int n, const std::string& hostCell) const {
    const TConnectionState& state = telnet_.state(n);
    if (isTelnet(n) && state.Connected)
        return {cut(texts_[151] + " ", 31) + state.Address, texts_[40], true};
    // Not connected: the third value is true only when the host cell is longer than six
    // characters.
    return {texts_[149], texts_[39], hostCell.size() > 6};
}

} // namespace veluna
