#pragma once

// A program started by the soak run and watched while it runs: its standard input, output and error are
// pipes of ours, read as it writes (a program that cannot write its output would stop, and the soak would
// measure the wrong thing), and its memory is read from /proc.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veluna::soak {

struct MemoryStatus {
    long residentKb = 0; // VmRSS
    long peakKb = 0;     // VmHWM: the most it ever held
};

// The VmRSS and VmHWM lines of a /proc/PID/status text; nothing when either is missing (a process that
// has ended).
std::optional<MemoryStatus> parseMemoryStatus(std::string_view statusText);

class WatchedProcess {
public:
    using LineHandler = std::function<void(std::string_view line)>;
    static constexpr std::size_t kLongestLine = 4096; // longer lines are handed on cut to this

    // Starts args[0] with the other args in folder, with DBUS_SESSION_BUS_ADDRESS unset (no secret service).
    WatchedProcess(const std::vector<std::string>& args, const std::filesystem::path& folder,
                   LineHandler onOutput, LineHandler onError);
    ~WatchedProcess(); // a process still running is killed
    WatchedProcess(const WatchedProcess&) = delete;
    WatchedProcess& operator=(const WatchedProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    std::optional<int> exitStatus() const { return status_; } // 128 + signal for a killed process
    std::optional<MemoryStatus> memory() const;

    // Writes to its standard input without waiting; how many bytes it took.
    std::size_t type(std::string_view text);
    void closeInput();

    // Waits up to timeout for output and hands on each whole line written so far.
    void pump(std::chrono::milliseconds timeout);
    // SIGTERM, then up to grace for it to end (its output read meanwhile), then SIGKILL.
    int terminate(std::chrono::seconds grace);
    // Waits up to limit for the process to end by itself (its output read meanwhile).
    std::optional<int> waitForEnd(std::chrono::seconds limit);

    std::uint64_t outputBytes() const { return outputBytes_; }

private:
    struct Stream {
        int fd = -1;
        std::string partial;
        LineHandler onLine;
    };
    void drain(Stream& stream);
    void reap(int options);

    pid_t pid_ = -1;
    int input_ = -1;
    Stream output_;
    Stream error_;
    std::optional<int> status_;
    std::uint64_t outputBytes_ = 0;
};

} // namespace veluna::soak
