#pragma once

// A peer on loopback for the link tests, driven from the test's own loop: it accepts one client, sends it
// up to a given number of bytes of a repeated pattern as fast as its socket takes them, and either reads
// everything the client sends or nothing at all (with a small receive buffer, so that what the client sends
// soon has nowhere to go).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace veluna::testing {

class LoopbackPeer {
public:
    LoopbackPeer(std::string pattern, std::size_t budget, bool reads)
        : pattern_(std::move(pattern)), budget_(budget), reads_(reads) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (!reads_) {
            const int small = 4096; // taken over by the accepted socket
            ::setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackPeer() {
        if (client_ >= 0)
            ::close(client_);
        ::close(listener_);
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    int port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    std::size_t sent() const { return sent_; }
    std::size_t received() const { return received_; }

    // Accepts the client once it has connected; whether it has.
    bool accept() {
        if (client_ < 0)
            client_ = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
        return client_ >= 0;
    }
    // Accepts the client once it has connected, reads what it sent (when this peer reads) and sends as much
    // of what is left of the budget as the socket takes now.
    void pump() {
        if (!accept())
            return;
        char buffer[65536];
        while (reads_) {
            const ssize_t n = ::recv(client_, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            received_ += static_cast<std::size_t>(n);
        }
        while (sent_ < budget_ && !pattern_.empty()) {
            const std::size_t at = sent_ % pattern_.size();
            const std::size_t length = std::min(pattern_.size() - at, budget_ - sent_);
            const ssize_t n = ::send(client_, pattern_.data() + at, length, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent_ += static_cast<std::size_t>(n);
        }
    }

private:
    std::string pattern_;
    std::size_t budget_;
    bool reads_;
    std::size_t sent_ = 0;
    std::size_t received_ = 0;
    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
};

} // namespace veluna::testing
