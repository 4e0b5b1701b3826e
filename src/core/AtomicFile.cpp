#include "AtomicFile.h"

#include "WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool replaceWith(const std::filesystem::path& file, std::string_view content, std::string* error) {
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    mode_t mode = 0644;
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0)
        mode = st.st_mode & 07777;
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
        return fail(error, "cannot create " + tmp.string());
    if (!writeAll(fd, content) || ::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = saved;
        return fail(error, "cannot write " + tmp.string());
    }
    ::close(fd);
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
