#pragma once

// A radio that Hamlib's rigctld serves on the network: rigctld holds the serial port (shared with the logger
// and the digital-mode programs), and each tuning is one short TCP conversation with it. Every command is
// sent on its own and waits for its "RPRT" answer before the next; the whole conversation ends after a
// second at the latest, a connection that rigctld dropped on the way being opened again within it. The wait
// runs the event loop for timers and sockets, so received cluster data goes on being handled, but keeps the
// operator's input until it is over.

#include <cstdint>
#include <string>
#include <vector>

namespace veluna {

class RigctldClient {
public:
    RigctldClient(std::string host, std::int32_t port) : host_(std::move(host)), port_(port) {}

    // Sends the commands (each a line ending in "\n"); empty when rigctld answered every one with RPRT 0,
    // otherwise what went wrong, naming rigctld's address.
    std::string send(const std::vector<std::string>& commands) const;

    // "rigctld at 127.0.0.1:4532"
    std::string name() const;

    // How long a conversation may take, and how many connections it may open when rigctld drops them.
    static constexpr int kWaitMs = 1000;
    static constexpr int kAttempts = 3;
    // The longest answer line taken; a longer one is no answer of rigctld's.
    static constexpr int kLongestLine = 256;

private:
    std::string host_;
    std::int32_t port_;
};

} // namespace veluna
