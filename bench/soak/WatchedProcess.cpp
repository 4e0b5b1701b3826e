/*
 * Runs a child program with its standard streams on pipes and watches it. The constructor forks
 * and execs it in a folder, keeping a non-blocking write end for its stdin and non-blocking read
 * ends for its stdout and stderr. pump polls the read ends and drain splits what arrives into
 * lines for the handlers. reap stores the exit status once, and running, waitForEnd, terminate and
 * the destructor all rely on that stored status. memory reads /proc for the child's pid.
 */
#include "WatchedProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace veluna::soak {

namespace {

// Finds the line starting with "name:" and returns its first run of digits, e.g. "VmRSS:\t  51234
// kB" gives 51234.
std::optional<long> fieldKb(std::string_view text, std::string_view name) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        // The colon must follow the name directly, so a longer field name sharing the prefix does
        // not match.
        if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':') {
            long value = 0;
            bool digits = false;
            for (const char c : line.substr(name.size() + 1)) {
                if (c >= '0' && c <= '9') {
                    value = value * 10 + (c - '0');
                    digits = true;
                } else if (digits) {
                    break;
                }
            }
            if (digits)
                return value;
        }
        // Steps past the newline; on the last line end equals the size, so the loop ends.
        at = end + 1;
    }
    return std::nullopt;
}

// Close-on-exec keeps the child's copies of the pipe ends from surviving exec. dup2 clears the
// flag on the copies made as descriptors 0, 1 and 2.
void makePipe(int ends[2]) {
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
}

} // namespace

std::optional<MemoryStatus> parseMemoryStatus(std::string_view statusText) {
    const auto resident = fieldKb(statusText, "VmRSS");
    const auto peak = fieldKb(statusText, "VmHWM");
    if (!resident || !peak)
        return std::nullopt;
    return MemoryStatus{*resident, *peak};
}

WatchedProcess::WatchedProcess(const std::vector<std::string>& args, const std::filesystem::path& folder,
                               LineHandler onOutput, LineHandler onError) {
    int in[2], out[2], err[2];
    makePipe(in);
    makePipe(out);
    makePipe(err);
    // argv is built before fork, so the child only calls dup2, unsetenv, chdir and exec; the
    // pointers stay valid because args outlives the call.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ < 0)
        throw std::runtime_error("cannot start " + args.at(0));
    if (pid_ == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        // If chdir or execv fails, the child leaves through _exit with 127, skipping the parent's
        // exit handlers, and 127 becomes its status.
        if (::chdir(folder.c_str()) == 0)
            ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // Non-blocking, so type returns at once when the pipe is full.
    input_ = in[1];
    ::fcntl(input_, F_SETFL, O_NONBLOCK);
    // The read ends are non-blocking as well, so drain stops at EAGAIN.
    output_ = {out[0], {}, std::move(onOutput)};
    error_ = {err[0], {}, std::move(onError)};
    ::fcntl(output_.fd, F_SETFL, O_NONBLOCK);
    ::fcntl(error_.fd, F_SETFL, O_NONBLOCK);
}

// A blocking reap after SIGKILL leaves no zombie behind.
WatchedProcess::~WatchedProcess() {
    if (running()) {
        ::kill(pid_, SIGKILL);
        reap(0);
    }
    for (const int fd : {input_, output_.fd, error_.fd}) {
        if (fd >= 0)
            ::close(fd);
    }
}

// Once a status is stored it never waits again. An exited child gives its exit code; otherwise 128
// plus the signal, e.g. 137 for SIGKILL. With WNOHANG and the child still running, waitpid returns
// 0 and nothing is stored.
void WatchedProcess::reap(int options) {
    if (status_)
        return;
    int raw = 0;
    if (::waitpid(pid_, &raw, options) == pid_)
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

bool WatchedProcess::running() {
    reap(WNOHANG);
    return !status_;
}

// A reaped child has no status file and a zombie's has no Vm lines, so both give nothing.
std::optional<MemoryStatus> WatchedProcess::memory() const {
    std::ifstream file("/proc/" + std::to_string(pid_) + "/status");
    std::stringstream text;
    text << file.rdbuf();
    return parseMemoryStatus(text.str());
}

// Returns the bytes accepted, 0 when the pipe is full, on error or after closeInput.
std::size_t WatchedProcess::type(std::string_view text) {
    if (input_ < 0)
        return 0;
    const ssize_t n = ::write(input_, text.data(), text.size());
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

void WatchedProcess::closeInput() {
    if (input_ >= 0)
        ::close(input_);
    input_ = -1;
}

// Reads until EAGAIN. End of file or a real error closes the descriptor and sets it to -1, so pump
// and waitForEnd skip it. Only stdout bytes are counted. A line goes out without its newline, any
// byte past kLongestLine is dropped until the next newline, and text still partial at end of file
// is never handed on.
void WatchedProcess::drain(Stream& s) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(s.fd, buffer, sizeof buffer);
        if (n <= 0) {
            if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                ::close(s.fd);
                s.fd = -1;
            }
            return;
        }
        if (&s == &output_)
            outputBytes_ += static_cast<std::uint64_t>(n);
        for (ssize_t i = 0; i < n; ++i) {
            const char c = buffer[i];
            if (c == '\n') {
                s.onLine(s.partial);
                s.partial.clear();
            } else if (s.partial.size() < kLongestLine) {
                s.partial.push_back(c);
            }
        }
    }
}

// With both streams closed it just sleeps, so callers' loops are still paced.
void WatchedProcess::pump(std::chrono::milliseconds timeout) {
    pollfd polled[2] = {{output_.fd, POLLIN, 0}, {error_.fd, POLLIN, 0}};
    if (output_.fd < 0 && error_.fd < 0) {
        ::poll(nullptr, 0, static_cast<int>(timeout.count()));
        return;
    }
    // A timeout or poll error returns; POLLHUP also sets revents, so drain runs and reads the end
    // of file.
    if (::poll(polled, 2, static_cast<int>(timeout.count())) <= 0)
        return;
    if (output_.fd >= 0 && polled[0].revents != 0)
        drain(output_);
    if (error_.fd >= 0 && polled[1].revents != 0)
        drain(error_);
}

// Pumps until the child ends or the limit passes, then drains what is left. If the child is still
// running after the limit, only one pass is made; if it has ended, draining goes on until both
// streams reach end of file.
std::optional<int> WatchedProcess::waitForEnd(std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (running() && std::chrono::steady_clock::now() < until)
        pump(std::chrono::milliseconds(50));
    // What it wrote before it ended.
    while (output_.fd >= 0 || error_.fd >= 0) {
        if (output_.fd >= 0)
            drain(output_);
        if (error_.fd >= 0)
            drain(error_);
        if (running())
            break;
    }
    return status_;
}

// SIGTERM is sent only to a running child. If it does not end within the grace time, SIGKILL and a
// blocking reap make sure a status is stored before it is dereferenced.
int WatchedProcess::terminate(std::chrono::seconds grace) {
    if (running())
        ::kill(pid_, SIGTERM);
    if (!waitForEnd(grace)) {
        ::kill(pid_, SIGKILL);
        reap(0);
    }
    return *status_;
}

} // namespace veluna::soak
