#pragma once

// The archive file as it stands at its path, open and locked against other writers for one step: an append
// of the receive path, or the last step of a purge or trim that copies the records appended meanwhile and
// puts the new file in place. An append that opened the file just before a purge replaced it finds the
// file replaced once it holds the lock, and opens the new one; so no record is written into the old file.
// The lock is advisory (flock) and holds between processes as well as between threads.

#include <filesystem>

namespace veluna {

class ArchiveLock {
public:
    // flags: O_WRONLY for an append, O_RDONLY for a purge's last step. Waits while another holds the lock.
    ArchiveLock(const std::filesystem::path& file, int flags);
    ~ArchiveLock();
    ArchiveLock(const ArchiveLock&) = delete;
    ArchiveLock& operator=(const ArchiveLock&) = delete;

    explicit operator bool() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // The locked file is the one another descriptor refers to.
    bool sameFileAs(int otherFd) const;

private:
    int fd_ = -1;
};

} // namespace veluna
