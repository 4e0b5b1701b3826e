#pragma once

// Two direwolf packet engines back to back, for the packet-link tests: each one's transmitted audio goes
// through a fifo into the other's receiver, so that AX.25 frames sent on one are heard on the other. Each
// serves the AGW TCP/IP interface on a port of its own; both have two radio ports (stereo channels).
// The engines are started in the constructor and stopped in the destructor.

#include "EventLoopHelpers.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace veluna::testing {

class DirewolfPair {
public:
    explicit DirewolfPair(const std::filesystem::path& folder) : folder_(folder) {
        ensureApplication();
        // direwolf keeps at most 29 characters of its audio device name: the fifos need a short path.
        char shortFolder[] = "/tmp/dwXXXXXX";
        if (!::mkdtemp(shortFolder))
            throw std::runtime_error("no folder for the fifos");
        fifos_ = shortFolder;
        const auto ab = fifos_ / "ab";
        const auto ba = fifos_ / "ba";
        if (::mkfifo(ab.c_str(), 0600) != 0 || ::mkfifo(ba.c_str(), 0600) != 0)
            throw std::runtime_error("no fifos for the audio");
        portA_ = freePort();
        portB_ = freePort();
        while (portB_ == portA_)
            portB_ = freePort();
        pidA_ = start("a", "VL1AAA", portA_, ab, ba);
        pidB_ = start("b", "VL1BBB", portB_, ba, ab);
        if (!accepting(portA_) || !accepting(portB_))
            throw std::runtime_error("direwolf does not answer on its AGW ports: " + log("a") + log("b"));
    }
    ~DirewolfPair() {
        stop(pidA_);
        stop(pidB_);
        std::error_code ec;
        std::filesystem::remove_all(fifos_, ec);
    }
    DirewolfPair(const DirewolfPair&) = delete;
    DirewolfPair& operator=(const DirewolfPair&) = delete;

    int agwPortA() const { return portA_; }
    int agwPortB() const { return portB_; }
    std::string log(const std::string& name) const {
        std::ifstream in(folder_ / (name + ".log"));
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    static int freePort() {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        return s.serverPort();
    }

    pid_t start(const std::string& name, const std::string& call, int agwPort,
                const std::filesystem::path& out, const std::filesystem::path& in) {
        const auto conf = folder_ / (name + ".conf");
        std::ofstream c(conf);
        c << "ADEVICE stdin file:FILE=" << out.string() << "\nACHANNELS 2\n"
          << "CHANNEL 0\nMYCALL " << call << "\nFULLDUP ON\n"
          << "CHANNEL 1\nMYCALL " << call << "\nFULLDUP ON\n"
          << "KISSPORT 0\nAGWPORT " << agwPort << "\n";
        c.close();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Read and write on the incoming fifo, so that opening it never waits for the other engine.
        posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDWR, 0);
        const auto logFile = folder_ / (name + ".log");
        posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const std::string confText = conf.string();
        const char* argv[] = {"direwolf", "-c", confText.c_str(), "-t", "0", nullptr};
        pid_t pid = -1;
        const int rc = posix_spawnp(&pid, "direwolf", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0)
            throw std::runtime_error("direwolf cannot be started");
        return pid;
    }

    static bool accepting(int port) {
        return waitUntil(
            [port] {
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
                const bool up = probe.waitForConnected(200);
                probe.abort();
                return up;
            },
            15000);
    }

    static void stop(pid_t pid) {
        if (pid <= 0)
            return;
        ::kill(pid, SIGTERM);
        for (int i = 0; i < 100; ++i) {
            if (::waitpid(pid, nullptr, WNOHANG) == pid)
                return;
            ::usleep(20000);
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }

    std::filesystem::path folder_;
    std::filesystem::path fifos_;
    int portA_ = 0, portB_ = 0;
    pid_t pidA_ = -1, pidB_ = -1;
};

} // namespace veluna::testing
