#pragma once

// A node on loopback that never reads: it accepts one client and floods it with telnet option requests,
// each WILL followed by a WONT for the same option, so that every request is a new one that a telnet
// client answers. Its receive buffer is made small, so that what the client sends back soon has nowhere
// to go.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace veluna::testing {

class NonReadingNode {
public:
    NonReadingNode() {
        for (int option = 0; option < 256; ++option) {
            for (const int verb : {251, 252}) { // WILL, WONT
                flood_.push_back(static_cast<char>(255));
                flood_.push_back(static_cast<char>(verb));
                flood_.push_back(static_cast<char>(option));
            }
        }
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        const int small = 4096; // taken over by the accepted socket
        ::setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~NonReadingNode() {
        if (client_ >= 0)
            ::close(client_);
        ::close(listener_);
    }
    NonReadingNode(const NonReadingNode&) = delete;
    NonReadingNode& operator=(const NonReadingNode&) = delete;

    int port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

    // Accepts the client once it has connected; whether it has.
    bool accept() {
        if (client_ < 0)
            client_ = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
        return client_ >= 0;
    }
    // Accepts the client once it has connected and sends it as much of the flood as its socket takes now.
    void flood() {
        if (!accept() || gone_)
            return;
        for (;;) {
            const ssize_t n = ::send(client_, flood_.data() + at_, flood_.size() - at_, MSG_NOSIGNAL);
            if (n < 0) {
                gone_ = errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
                return;
            }
            at_ = (at_ + static_cast<std::size_t>(n)) % flood_.size();
        }
    }

private:
    std::string flood_;
    std::size_t at_ = 0;
    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
    bool gone_ = false;
};

} // namespace veluna::testing
