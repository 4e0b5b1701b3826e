#pragma once

// The TCP side of the four connections: their link state, the connect and disconnect commands, sending a
// line to a node, the node label, and the events of the sockets. Connection 1 is a TCP connection only
// when the setting Interface is 2; the others always are.

#include "ConnectionObserver.h"
#include "LinkTransports.h"
#include "TConnectionState.h"
#include "TerminalRows.h"
#include "Waiter.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace veluna {

class LanguageText;

// The name of the node directory's first record whose host equals host exactly; nothing when none does.
using NodeNameLookup = std::function<std::optional<std::string>(const std::string& host)>;

class TelnetLinks {
public:
    static constexpr int kSendAttempts = 101;
    // Shown after the "Disconnected" text when a node that reads nothing is dropped.
    static constexpr const char* kNotReadingReason = "the node does not read what is sent";

    TelnetLinks(const std::array<TcpTransport*, 4>& sockets, TerminalRows& rows, const LanguageText& texts,
                Waiter& waiter, ConnectionObserver& observer);

    TConnectionState& state(int n) { return states_[index(n)]; }
    const TConnectionState& state(int n) const { return states_[index(n)]; }
    void setNodeLookup(NodeNameLookup lookup) { lookup_ = std::move(lookup); }

    // An ESC command on TCP connection n: ESC C host:port connects while not connected, ESC D disconnects
    // while connected; other commands are ignored. The focus returns to terminal n's input line.
    void runEscCommand(int n, std::string_view command);
    // One line (normally ending in CR) to TCP connection n; see the .cpp for the steps.
    void sendLine(int n, std::string_view line);
    // NodeLabel[n] := two spaces and the directory name of host, cut to 12 characters, when the directory
    // knows the host; otherwise unchanged.
    void LookUpNodeLabel(const std::string& host, int n);
    // Closes socket n (a script's failed wait, the shutdown).
    void close(int n);
    // Socket n is on its way to a node: opened, not yet connected, not yet failed.
    bool connecting(int n) const;

    // Events of socket n.
    void onConnected(int n, const std::string& address);
    void onDisconnected(int n);
    // The connect did not succeed (refused, unknown host, timed out): the socket is closed again and the
    // connection can be opened anew.
    void onConnectFailed(int n);
    // The node of connection n reads nothing of what it is sent; its socket drops the connection.
    void onNodeNotReading(int n);

private:
    static std::size_t index(int n) { return static_cast<std::size_t>(n - 1); }
    void open(int n);
    void connectFailed();

    std::array<TcpTransport*, 4> sockets_;
    std::array<TConnectionState, 4> states_;
    TerminalRows& rows_;
    const LanguageText& texts_;
    Waiter& waiter_;
    ConnectionObserver* observer_;
    NodeNameLookup lookup_;
};

} // namespace veluna
