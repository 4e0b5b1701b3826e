#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veluna {

namespace {

bool fail(std::string* error, const std::string& text) {
    if (error)
        *error = text;
    return false;
}

std::string reasonText(int code) {
    return std::strerror(code);
}

// Up to maxBytes bytes; with refuseLonger a file holding more than that is an error.
std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                           bool refuseLonger, std::string* error) {
    std::string reason;
    const int fd = openRegularFile(file, reason);
    if (fd < 0) {
        fail(error, "cannot read " + file.string() + ": " + reason);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const std::size_t room = maxBytes - bytes.size();
        // One byte beyond the limit tells a longer file from one of exactly the limit.
        const std::size_t want = std::min(sizeof buffer, refuseLonger ? room + 1 : room);
        if (want == 0)
            break;
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = fail(error, "cannot read " + file.string() + ": " + reasonText(errno));
            break;
        }
        if (n == 0)
            break;
        if (static_cast<std::size_t>(n) > room) {
            ok = fail(error, "cannot read " + file.string() + ": larger than " + std::to_string(maxBytes) +
                                 " bytes");
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return bytes;
}

} // namespace

// O_NONBLOCK keeps the open of a FIFO from waiting for a writer; the file is refused right after. A regular
// file ignores the flag.
int openRegularFile(const std::filesystem::path& file, std::string& reason) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        reason = reasonText(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        reason = reasonText(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::string* error) {
    return readRegularFile(file, kWholeFileLimit, true, error);
}

std::optional<std::string> readFileStart(const std::filesystem::path& file, std::size_t maxBytes,
                                         std::string* error) {
    return readRegularFile(file, maxBytes, false, error);
}

DataFileState probeDataFile(const std::filesystem::path& file, std::string* reason) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 && errno == ENOENT)
        return DataFileState::Missing;
    std::string why;
    const int fd = openRegularFile(file, why);
    if (fd < 0) {
        if (reason)
            *reason = why;
        return DataFileState::Unreadable;
    }
    // A folder opens for reading; only a read shows that the bytes can be had.
    char byte;
    ssize_t n;
    do
        n = ::read(fd, &byte, 1);
    while (n < 0 && errno == EINTR);
    const int code = errno;
    ::close(fd);
    if (n < 0) {
        if (reason)
            *reason = reasonText(code);
        return DataFileState::Unreadable;
    }
    return DataFileState::Readable;
}

} // namespace veluna
