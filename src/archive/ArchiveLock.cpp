#include "ArchiveLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veluna {

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

ArchiveLock::ArchiveLock(const std::filesystem::path& file, int flags) {
    // A file replaced between the open and the lock is opened again; a purge that replaces it once more
    // each time is not to be expected, so a few rounds are enough.
    for (int round = 0; round < 8; ++round) {
        const int fd = ::open(file.c_str(), flags | O_CLOEXEC);
        if (fd < 0)
            return;
        int locked;
        do
            locked = ::flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        struct stat held {
        }, now{};
        if (locked == 0 && ::fstat(fd, &held) == 0 && ::stat(file.c_str(), &now) == 0 &&
            sameFile(held, now) && S_ISREG(held.st_mode)) {
            fd_ = fd;
            return;
        }
        ::close(fd);
        if (locked != 0)
            return;
    }
}

ArchiveLock::~ArchiveLock() {
    if (fd_ >= 0)
        ::close(fd_); // releases the lock
}

bool ArchiveLock::sameFileAs(int otherFd) const {
    struct stat a {
    }, b{};
    return fd_ >= 0 && ::fstat(fd_, &a) == 0 && ::fstat(otherFd, &b) == 0 && sameFile(a, b);
}

} // namespace veluna
