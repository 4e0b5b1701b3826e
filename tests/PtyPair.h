#pragma once

// Two connected pseudo-terminals made by socat, standing for a serial cable: VELUNA opens one end as its
// serial port (a radio, a TNC), the test plays the device at the other end. socat is started in the
// constructor and stopped in the destructor.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace veluna::testing {

class PtyPair {
public:
    explicit PtyPair(const std::filesystem::path& folder, const std::string& name)
        : radioEnd_(folder / (name + "-port")), peerEnd_(folder / (name + "-peer")) {
        const std::string a = "pty,raw,echo=0,link=" + radioEnd_.string();
        const std::string b = "pty,raw,echo=0,link=" + peerEnd_.string();
        const char* argv[] = {"socat", a.c_str(), b.c_str(), nullptr};
        if (posix_spawnp(&pid_, "socat", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            throw std::runtime_error("socat cannot be started");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!(std::filesystem::exists(radioEnd_) && std::filesystem::exists(peerEnd_))) {
            if (std::chrono::steady_clock::now() > deadline || exited())
                throw std::runtime_error("socat made no pty pair");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        peer_ = ::open(peerEnd_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (peer_ < 0)
            throw std::runtime_error("the peer end cannot be opened");
    }
    ~PtyPair() {
        if (peer_ >= 0)
            ::close(peer_);
        if (pid_ > 0 && !exited()) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    // The end VELUNA opens.
    const std::filesystem::path& port() const { return radioEnd_; }

    // The bytes that arrive at the peer end until count bytes came or nothing more came for quietMs.
    std::string read(std::size_t count, int quietMs = 2000) {
        std::string got;
        while (got.size() < count) {
            pollfd p{peer_, POLLIN, 0};
            if (::poll(&p, 1, quietMs) <= 0)
                break;
            char buffer[256];
            const ssize_t n = ::read(peer_, buffer, sizeof buffer);
            if (n > 0)
                got.append(buffer, static_cast<std::size_t>(n));
            else if (n < 0 && errno != EAGAIN && errno != EINTR)
                break;
        }
        return got;
    }
    // Whatever arrives within quietMs (for checking that nothing was sent).
    std::string drain(int quietMs = 200) { return read(1 << 20, quietMs); }
    // What has arrived so far, without waiting (for tests that wait with their event loop running).
    std::string readAvailable() {
        std::string got;
        char buffer[256];
        ssize_t n;
        while ((n = ::read(peer_, buffer, sizeof buffer)) > 0)
            got.append(buffer, static_cast<std::size_t>(n));
        return got;
    }
    // Bytes sent by the device.
    void write(const std::string& bytes) {
        if (::write(peer_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("the device end did not take the bytes");
    }

private:
    bool exited() {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return true;
        }
        return pid_ < 0;
    }

    std::filesystem::path radioEnd_;
    std::filesystem::path peerEnd_;
    pid_t pid_ = -1;
    int peer_ = -1;
};

} // namespace veluna::testing
