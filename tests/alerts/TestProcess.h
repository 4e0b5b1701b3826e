#pragma once

// A child process of a test: started with extra environment, its standard output and error sent to files,
// stopped by the test (SIGTERM, then SIGKILL) at the latest when the object goes.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

namespace veluna::testing {

class TestProcess {
public:
    TestProcess(std::vector<std::string> argv, const std::map<std::string, std::string>& env,
                const std::filesystem::path& stdoutFile, const std::filesystem::path& stderrFile);
    ~TestProcess();
    TestProcess(const TestProcess&) = delete;
    TestProcess& operator=(const TestProcess&) = delete;

    bool started() const { return pid_ > 0; }
    bool running();
    // Sends the signal and waits for the end (SIGKILL after five seconds). Returns the exit status.
    int stop(int signal);
    // Runs a command to its end and returns its exit status (-1 when it could not start).
    static int run(std::vector<std::string> argv, const std::map<std::string, std::string>& env = {});

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// A PulseAudio server of the test's own, with one null sink ("veluna_null") as its only output and its
// socket in folder; the clients of this process are pointed at it through PULSE_SERVER. Works as root
// (the server warns and runs) and as an ordinary user.
class PulseServer {
public:
    explicit PulseServer(const std::filesystem::path& folder);
    ~PulseServer();

    // False, with the server's log, when it did not come up.
    bool start(std::string* problem);
    std::string address() const { return "unix:" + (folder_ / "native").string(); }
    std::map<std::string, std::string> clientEnvironment() const;

private:
    std::filesystem::path folder_;
    std::unique_ptr<TestProcess> server_;
};

} // namespace veluna::testing
