/*
 * Implements TestProcess with posix_spawnp and waitpid, and PulseServer on top of it. spawn merges
 * the current environment with the extra variables. It reads standard input from /dev/null, sends
 * output and errors to the given files or to /dev/null, and gives -1 when the child could not
 * start. pid_ holds the child's id until the child is reaped, then becomes -1, with the wait
 * status kept in status_; running, stop and the destructor all rely on that. PulseServer starts
 * pulseaudio in a folder of its own and polls until pactl can reach it.
 */
#include "TestProcess.h"

#include "TempDir.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace veluna::testing {

namespace {

std::vector<std::string> mergedEnvironment(const std::map<std::string, std::string>& extra) {
    std::map<std::string, std::string> all;
    // Entries without '=' are dropped. Because the result comes from a map, an extra variable
    // overrides an inherited one of the same name, and the output is sorted by name.
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const auto eq = entry.find('=');
        if (eq != std::string::npos)
            all[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [k, v] : extra)
        all[k] = v;
    std::vector<std::string> out;
    for (const auto& [k, v] : all)
        out.push_back(k + "=" + v);
    return out;
}

// The pointers point into the strings' own buffers, so the vector must outlive them and must not
// be changed. The trailing null ends the array as exec-style calls require.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (auto& s : strings)
        p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

pid_t spawn(std::vector<std::string> argv, const std::map<std::string, std::string>& env,
            const std::filesystem::path& out, const std::filesystem::path& err) {
    // argv is a by-value parameter and envStrings is local, so both stay alive until posix_spawnp
    // has copied them.
    std::vector<std::string> envStrings = mergedEnvironment(env);
    auto argvP = pointers(argv);
    auto envP = pointers(envStrings);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // An empty path sends the stream to /dev/null. A named file is created or truncated with mode
    // 0644.
    posix_spawn_file_actions_addopen(&actions, 1, out.empty() ? "/dev/null" : out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.empty() ? "/dev/null" : err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // posix_spawnp looks argvP[0] up in PATH. Any failure is reported as pid -1.
    if (posix_spawnp(&pid, argvP[0], &actions, nullptr, argvP.data(), envP.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

} // namespace

TestProcess::TestProcess(std::vector<std::string> argv, const std::map<std::string, std::string>& env,
                         const std::filesystem::path& stdoutFile, const std::filesystem::path& stderrFile)
    : pid_(spawn(std::move(argv), env, stdoutFile, stderrFile)) {}

TestProcess::~TestProcess() {
    // A child that was already reaped, or never started, is left alone.
    if (pid_ > 0)
        stop(SIGTERM);
}

bool TestProcess::running() {
    if (pid_ <= 0)
        return false;
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs. Once the child is reaped, its
    // status is kept and pid_ is cleared, so it is never waited for twice.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        pid_ = -1;
        return false;
    }
    return true;
}

int TestProcess::stop(int signal) {
    if (pid_ > 0) {
        kill(pid_, signal);
        // Polls at most 500 times, 10 ms apart: five seconds.
        for (int i = 0; i < 500 && running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The child outlived the signal, so it is killed and reaped with a blocking wait.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status_, 0);
            pid_ = -1;
        }
    }
    // Gives the raw wait status, to be read with WIFEXITED and the like, or -1 when no child was
    // reaped.
    return status_;
}

int TestProcess::run(std::vector<std::string> argv, const std::map<std::string, std::string>& env) {
    // Both output streams go to /dev/null. A child ended by a signal also gives -1.
    const pid_t pid = spawn(std::move(argv), env, {}, {});
    if (pid <= 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

PulseServer::PulseServer(const std::filesystem::path& folder) : folder_(folder) {}

PulseServer::~PulseServer() {
    if (server_)
        server_->stop(SIGTERM);
}

// HOME is pointed at the folder too, along with the server address and runtime path.
std::map<std::string, std::string> PulseServer::clientEnvironment() const {
    return {
        {"PULSE_SERVER", address()}, {"PULSE_RUNTIME_PATH", folder_.string()}, {"HOME", folder_.string()}};
}

bool PulseServer::start(std::string* problem) {
    std::filesystem::create_directories(folder_);
    // The same socket path that address() builds from folder_.
    const std::string socket = (folder_ / "native").string();
    server_ = std::make_unique<TestProcess>(
        std::vector<std::string>{"pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                 "--disallow-exit", "--realtime=no", "--high-priority=no", "-n",
                                 "--log-target=stderr", "--load=module-null-sink sink_name=veluna_null",
                                 "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket},
        std::map<std::string, std::string>{{"PULSE_RUNTIME_PATH", folder_.string()},
                                           {"PULSE_STATE_PATH", folder_.string()},
                                           {"HOME", folder_.string()},
                                           {"XDG_RUNTIME_DIR", folder_.string()},
                                           {"XDG_CONFIG_HOME", folder_.string()}},
        folder_ / "pulse.out", folder_ / "pulse.log");
    // Up to 200 tries, 50 ms apart, about ten seconds. The loop gives up early once the server
    // process has ended. The server counts as ready when its socket exists and pactl info exits
    // with 0.
    for (int i = 0; i < 200 && server_->running(); ++i) {
        if (std::filesystem::exists(socket) &&
            TestProcess::run({"pactl", "-s", address(), "info"}, clientEnvironment()) == 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (problem)
        *problem = "pulseaudio did not start: " + readBytes(folder_ / "pulse.log");
    // Destroying the TestProcess sends SIGTERM to a server that is still running.
    server_.reset();
    return false;
}

} // namespace veluna::testing
