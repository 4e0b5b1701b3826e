#pragma once

// The large label of the tool bar names the connection of the terminal on screen: a telnet terminal shows
// its node's label while it is connected, terminal 1 over the packet engine shows the station it is linked
// to, and terminal 1 over a serial TNC keeps whatever the label showed.

#include <optional>
#include <string>

namespace veluna {

struct TConnectionState;

struct ConnectionLabelInput {
    int terminal = 1;
    int interface = 2;           // of connection 1: 0 serial TNC, 1 packet engine, 2 telnet
    const TConnectionState* tcp; // the terminal's telnet state
    std::string packetLabel;     // two spaces and the linked station, or empty
};

// The label's new text, or nothing when it stays as it is.
std::optional<std::string> connectionLabelText(const ConnectionLabelInput& in);

} // namespace veluna
