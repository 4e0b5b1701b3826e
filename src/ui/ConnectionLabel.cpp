/*
 * Picks the connection label: none for terminal 1 with interface 0, the packet label for terminal
 * 1 with interface 1, the TCP node label when connected, and otherwise an empty text.
 */
#include "ConnectionLabel.h"

#include "TConnectionState.h"

namespace veluna {

std::optional<std::string> connectionLabelText(const ConnectionLabelInput& in) {
    if (in.terminal == 1 && in.interface == 0)
        return std::nullopt;
    if (in.terminal == 1 && in.interface == 1)
        return in.packetLabel;
    if (in.tcp && in.tcp->Connected)
        return in.tcp->NodeLabel;
    return std::string();
}

} // namespace veluna
