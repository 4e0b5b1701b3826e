#pragma once

// A serial cable for the TNC tests: two pseudo-terminals joined by socat. VELUNA opens port(); the test
// plays the TNC at the other end, reading with the event loop running (the serial port writes from it).

#include "EventLoopHelpers.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace veluna::testing {

class PtyCable {
public:
    PtyCable(const std::filesystem::path& folder, const std::string& name)
        : port_(folder / (name + "-port")), peerPath_(folder / (name + "-peer")) {
        const std::string a = "pty,raw,echo=0,link=" + port_.string();
        const std::string b = "pty,raw,echo=0,link=" + peerPath_.string();
        const char* argv[] = {"socat", a.c_str(), b.c_str(), nullptr};
        if (posix_spawnp(&pid_, "socat", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            throw std::runtime_error("socat cannot be started");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!(std::filesystem::exists(port_) && std::filesystem::exists(peerPath_))) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("socat made no pty pair");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        peer_ = ::open(peerPath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (peer_ < 0)
            throw std::runtime_error("the peer end cannot be opened");
    }
    ~PtyCable() {
        if (peer_ >= 0)
            ::close(peer_);
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    PtyCable(const PtyCable&) = delete;
    PtyCable& operator=(const PtyCable&) = delete;

    const std::filesystem::path& port() const { return port_; }

    // What arrives at the TNC's end until count bytes came or ms passed.
    std::string read(std::size_t count, int ms = 5000) {
        std::string got;
        waitUntil(
            [&] {
                char buffer[256];
                ssize_t n;
                while ((n = ::read(peer_, buffer, sizeof buffer)) > 0)
                    got.append(buffer, static_cast<std::size_t>(n));
                return got.size() >= count;
            },
            ms);
        return got;
    }
    void write(const std::string& bytes) {
        if (::write(peer_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("the TNC end did not take the bytes");
    }

private:
    std::filesystem::path port_;
    std::filesystem::path peerPath_;
    pid_t pid_ = -1;
    int peer_ = -1;
};

} // namespace veluna::testing
