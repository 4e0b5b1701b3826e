#pragma once

// A node on loopback that never reads: it accepts one client and floods it with telnet option requests,
// each WILL followed by a WONT for the same option, so that every request is a new one that a telnet
// client answers. Its receive buffer is small, so that what the client sends back soon has nowhere to go.

#include "LoopbackPeer.h"

#include <limits>
#include <string>

namespace veluna::testing {

// WILL then WONT for every option: requests that each want an answer.
inline std::string optionRequests() {
    std::string requests;
    for (int option = 0; option < 256; ++option)
        for (const int verb : {251, 252}) // WILL, WONT
            requests += {static_cast<char>(255), static_cast<char>(verb), static_cast<char>(option)};
    return requests;
}

class NonReadingNode : public LoopbackPeer {
public:
    NonReadingNode() : LoopbackPeer(optionRequests(), std::numeric_limits<std::size_t>::max(), false) {}

    // Accepts the client once it has connected and sends it as much of the flood as its socket takes now.
    void flood() { pump(); }
};

} // namespace veluna::testing
