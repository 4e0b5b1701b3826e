#pragma once

// Hamlib's rigctld serving its dummy radio (model 1) on a free loopback port, started by the test and
// stopped at its end, and rigctl (model 2, the network model) to read the radio back as any other program
// at the station would. Both come from Debian's libhamlib-utils, which scripts/install-deps installs: when
// rigctld is missing the test fails and says so.

#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <netinet/in.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace veluna::testing {

class RigctldServer {
public:
    RigctldServer() {
        if (!onPath("rigctld") || !onPath("rigctl"))
            throw std::runtime_error(
                "rigctld or rigctl is missing: scripts/install-deps installs libhamlib-utils");
        // A port another program took in the meantime makes rigctld end at once: then another is tried.
        for (int attempt = 0; attempt < 5 && pid_ <= 0; ++attempt) {
            port_ = freePort();
            const std::string port = std::to_string(port_);
            const char* argv[] = {"rigctld", "-m", "1", "-T", "127.0.0.1", "-t", port.c_str(), nullptr};
            pid_t pid = -1;
            if (posix_spawnp(&pid, "rigctld", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
                throw std::runtime_error("rigctld cannot be started");
            pid_ = pid;
            if (!waitUntilServing())
                stop();
        }
        if (pid_ <= 0)
            throw std::runtime_error("rigctld did not start serving");
    }
    ~RigctldServer() { stop(); }
    RigctldServer(const RigctldServer&) = delete;
    RigctldServer& operator=(const RigctldServer&) = delete;

    int port() const { return port_; }

    // rigctl's answer to one command ("f", "m"), its lines joined by "|".
    std::string rigctl(const std::string& command) const {
        const std::string line =
            "rigctl -m 2 -r 127.0.0.1:" + std::to_string(port_) + " " + command + " 2>&1";
        std::string out;
        if (FILE* pipe = ::popen(line.c_str(), "r")) {
            std::array<char, 256> buffer{};
            while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
                out += buffer.data();
            ::pclose(pipe);
        }
        while (!out.empty() && out.back() == '\n')
            out.pop_back();
        for (char& c : out)
            if (c == '\n')
                c = '|';
        return out;
    }

    // Ends rigctld; its port refuses connections afterwards.
    void stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

private:
    static bool onPath(const std::string& tool) {
        return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
    }

    static int freePort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no free loopback port");
        ::close(fd);
        return ntohs(address.sin_port);
    }

    // True once the port takes connections; false when rigctld ended first (it is gone then) or took too
    // long.
    bool waitUntilServing() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return false;
            }
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(static_cast<std::uint16_t>(port_));
            const bool up = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
            if (up)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    pid_t pid_ = -1;
    int port_ = 0;
};

} // namespace veluna::testing
