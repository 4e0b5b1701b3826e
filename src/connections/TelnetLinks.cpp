#include "TelnetLinks.h"

#include "EscCommand.h"
#include "LanguageText.h"
#include "TextUtil.h"

namespace veluna {

TelnetLinks::TelnetLinks(const std::array<TcpTransport*, 4>& sockets, TerminalRows& rows,
                         const LanguageText& texts, Waiter& waiter, ConnectionObserver& observer)
    : sockets_(sockets), rows_(rows), texts_(texts), waiter_(waiter), observer_(&observer) {}

void TelnetLinks::open(int n) {
    TConnectionState& s = state(n);
    if (!sockets_[index(n)]->idle())
        return; // already connected or on the way: a second open would break the first
    if (!sockets_[index(n)]->open(s.Host, s.Port))
        connectFailed();
}

void TelnetLinks::connectFailed() {
    observer_->directoryStatus(texts_[153], texts_[39]);
}

void TelnetLinks::runEscCommand(int n, std::string_view command) {
    if (command.size() >= 2) {
        TConnectionState& s = state(n);
        const char action = upperChar(command[1]);
        if (action == 'C' && !s.Connected) {
            const ConnectTarget target = connectTarget(command);
            s.Host = target.host;
            s.Port = target.port;
            open(n);
        } else if (action == 'D' && s.Connected) {
            sockets_[index(n)]->close();
        }
    }
    observer_->focusInputLine(n);
}

void TelnetLinks::sendLine(int n, std::string_view line) {
    TConnectionState& s = state(n);
    const std::string u = upper(line);
    if (u == "B\r" || u == "Q\r") { // the node's log-off: the automatic reconnection leaves it alone
        s.ReconnectScript.clear();
        s.NodeLabel.clear();
        observer_->connectionChanged(n);
    }
    const std::string out = std::string(line) + "\n";
    if (!s.Connected)
        open(n); // the last node used on this connection; the line itself is not sent
    if (s.Connected) {
        for (int attempt = 0; attempt < kSendAttempts; ++attempt) {
            // The socket may have closed during a wait.
            if (!state(n).Connected)
                break;
            if (sockets_[index(n)]->freeSpace() > out.size()) {
                sockets_[index(n)]->write(out);
                return;
            }
            waiter_.DelayWithEvents(10);
        }
        if (state(n).Connected) {
            // A buffer that stayed full for a second: the line joins the queue, whose limit (or a buffer
            // that never moves) drops a node that reads nothing, with a row that says so.
            sockets_[index(n)]->write(out);
            return;
        }
    }
    rows_.notice(n, cut(texts_[152] + " (", 32) + s.Host + ":" + s.Port + ")");
}

void TelnetLinks::LookUpNodeLabel(const std::string& host, int n) {
    if (!lookup_)
        return;
    if (const auto name = lookup_(host)) {
        state(n).NodeLabel = cut("  " + *name, TConnectionState::kLabelCapacity);
        observer_->connectionChanged(n);
    }
}

void TelnetLinks::close(int n) {
    sockets_[index(n)]->close();
}

bool TelnetLinks::connecting(int n) const {
    return !state(n).Connected && !sockets_[index(n)]->idle();
}

void TelnetLinks::onConnected(int n, const std::string& address) {
    state(n).Connected = true;
    state(n).Address = address;
    observer_->connectionChanged(n);
    observer_->directoryStatus(cut(texts_[151] + " ", 31) + address, texts_[40]);
}

void TelnetLinks::onDisconnected(int n) {
    if (!state(n).Connected)
        return;
    state(n).Connected = false;
    observer_->connectionChanged(n);
    observer_->directoryStatus(texts_[149], texts_[39]);
}

void TelnetLinks::onConnectFailed(int n) {
    sockets_[index(n)]->close();
    connectFailed();
}

void TelnetLinks::onNodeNotReading(int n) {
    rows_.notice(n, texts_[149] + ": " + kNotReadingReason);
}

} // namespace veluna
