#pragma once

// A serial device that has stopped reading: a pseudo-terminal whose far end the test holds and does not read
// until it drains it. fill() stuffs the line until it takes no more, so whatever VELUNA writes next stays
// unsent, as with a radio that holds its port up or a cable whose other end has gone.

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace veluna::testing {

class UnreadPty {
public:
    UnreadPty() {
        far_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (far_ < 0 || ::grantpt(far_) != 0 || ::unlockpt(far_) != 0)
            throw std::runtime_error("no pseudo-terminal");
        port_ = ::ptsname(far_);
        near_ = ::open(port_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (near_ < 0)
            throw std::runtime_error("the pseudo-terminal cannot be opened");
        termios t{};
        ::tcgetattr(near_, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(near_, TCSANOW, &t);
    }
    ~UnreadPty() {
        ::close(near_);
        ::close(far_);
    }
    UnreadPty(const UnreadPty&) = delete;
    UnreadPty& operator=(const UnreadPty&) = delete;

    // The device VELUNA opens.
    const std::filesystem::path& port() const { return port_; }

    // Writes into the line until it takes nothing more.
    void fill() {
        const std::string block(1024, 'x');
        while (::write(near_, block.data(), block.size()) > 0) {
        }
        if (errno != EAGAIN)
            throw std::runtime_error("the line did not fill up");
    }
    // The far end reads again: everything that arrived, the filling included.
    std::string drain(int quietMs = 200) {
        std::string got;
        char buffer[4096];
        pollfd p{far_, POLLIN, 0};
        while (::poll(&p, 1, quietMs) > 0) {
            const ssize_t n = ::read(far_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            got.append(buffer, static_cast<std::size_t>(n));
        }
        return got;
    }

private:
    int far_ = -1;
    int near_ = -1;
    std::filesystem::path port_;
};

} // namespace veluna::testing
