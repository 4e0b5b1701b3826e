#pragma once

// The link state of one of the four connections, for the run only: the node last used, whether the link is
// up, the label shown for it, the script that reconnects it and the lines sent from its terminal.

#include "SentHistory.h"

#include <string>

namespace veluna {

struct TConnectionState {
    static constexpr std::size_t kLabelCapacity = 12;

    std::string Host = "127.0.0.1"; // set by the last connect command
    std::string Port = "23";
    bool Connected = false; // set and cleared by the socket's events only
    std::string Address;    // the address of the node while connected, as the socket reports it
    std::string NodeLabel;  // two spaces and the node's directory name, at most 12 characters
    // The script that last ran to its end on this connection; empty: no automatic reconnection.
    std::string ReconnectScript;
    SentHistory History;
};

} // namespace veluna
