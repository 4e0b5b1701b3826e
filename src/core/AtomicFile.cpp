/*
 * Replaces a file by writing the content into a uniquely named temporary file beside it, syncing
 * it and renaming it over the target, then syncing the folder, so the file holds either its old or
 * its new content. With a backup path, the current content is first copied to the backup the same
 * way. Failures come back as text ending in the system's errno message.
 */
#include "AtomicFile.h"

#include "WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace veluna {

namespace {

bool fail(std::string* error, const std::string& what) {
    if (error)
        *error = what + ": " + std::strerror(errno);
    return false;
}

bool writeAll(int fd, std::string_view content) {
    std::size_t done = 0;
    while (done < content.size()) {
        // write may take only part of the bytes, so the loop continues from where it stopped and
        // retries on EINTR.
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolder(const std::filesystem::path& folder) {
    // Syncing the folder makes the rename itself durable; an empty parent path means the current
    // folder, and a failure here is ignored.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool replaceWith(const std::filesystem::path& file, std::string_view content, std::string* error) {
    // A new file gets 0644 (less the umask); an existing file keeps its permission bits.
    mode_t mode = 0644;
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0)
        mode = st.st_mode & 07777;
    std::filesystem::path tmp;
    const int fd = createTemporaryBeside(file, mode, tmp);
    if (fd < 0)
        return fail(error, "cannot create a temporary file beside " + file.string());
    if (!writeAll(fd, content) || ::fsync(fd) != 0) {
        // close and unlink may change errno, so the write's own error is saved for the message.
        const int saved = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = saved;
        return fail(error, "cannot write " + tmp.string());
    }
    ::close(fd);
    // The temporary file lies in the same folder, so rename replaces the target in one step.
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        const int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return fail(error, "cannot replace " + file.string());
    }
    syncFolder(file.parent_path());
    return true;
}

} // namespace

// A name already taken is tried again with another one.
int createTemporaryBeside(const std::filesystem::path& file, mode_t mode, std::filesystem::path& tmp) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    // sizeof counts the closing NUL, so minus 2 gives indices 0 to 61, the last letter.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix = ".tmp.";
        for (int i = 0; i < 8; ++i)
            suffix += kLetters[pick(random)];
        tmp = file;
        tmp += suffix;
        // O_EXCL fails with EEXIST on a taken name instead of overwriting it; O_NOFOLLOW refuses a
        // symbolic link.
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        // Any error other than a taken name ends the attempts at once.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1; // errno is still EEXIST
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view content, std::string* error,
                         const std::filesystem::path& backup) {
    if (!backup.empty()) {
        // The file kept as it stood; one that is there but cannot be read is not replaced either.
        if (probeDataFile(file) != DataFileState::Missing) {
            const auto previous = readWholeFile(file, error);
            if (!previous || !replaceWith(backup, *previous, error))
                return false;
        }
    }
    return replaceWith(file, content, error);
}

} // namespace veluna
