#include "ArchiveRewrite.h"

#include "ArchiveLock.h"
#include "ArchiveReader.h"
#include "AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veluna {

namespace {

constexpr std::size_t kBlockRecords = 1000;

std::string failure(const std::string& what, const std::filesystem::path& file) {
    return what + " " + file.string() + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A new temporary file beside the target (a unique name, created exclusively, never through a link),
// written to the end, flushed to disk and closed; removed again unless it was committed.
class NewFile {
public:
    NewFile(const std::filesystem::path& target, mode_t mode) : target_(target) {
        fd_ = createTemporaryBeside(target, mode, path_);
        createErrno_ = errno;
    }
    ~NewFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!committed_)
            ::unlink(path_.c_str());
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    bool write(std::string_view bytes) { return writeAll(fd_, bytes); }
    bool sync() { return ::fsync(fd_) == 0; }
    bool finish() {
        const bool ok = ::fsync(fd_) == 0;
        const int saved = errno;
        ::close(fd_);
        fd_ = -1;
        errno = saved;
        return ok;
    }
    void keep() { committed_ = true; }
    bool renameTo(const std::filesystem::path& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0)
            return false;
        committed_ = true;
        return true;
    }
    const std::filesystem::path& path() const { return path_; }
    // Why the file could not be created.
    std::string createFailure() const {
        errno = createErrno_;
        return failure("cannot create a temporary file beside", target_);
    }

private:
    std::filesystem::path target_;
    std::filesystem::path path_;
    int fd_ = -1;
    int createErrno_ = 0;
    bool committed_ = false;
};

// A second name of the archive under a new temporary name beside the backup; empty when the file system
// has no second names. The name is first taken by an exclusive create and then freed for the link, which
// never replaces a name that was taken again in between.
std::filesystem::path linkBeside(const std::filesystem::path& archive, const std::filesystem::path& backup) {
    std::filesystem::path name;
    const int fd = createTemporaryBeside(backup, 0600, name);
    if (fd < 0)
        return {};
    ::close(fd);
    ::unlink(name.c_str());
    if (::link(archive.c_str(), name.c_str()) != 0)
        return {};
    return name;
}

// The backup under a temporary name (set in backupTemp): a second name of the archive itself, or a copy of
// its whole records.
bool prepareBackup(const ArchiveReader& in, std::uint64_t count, const std::filesystem::path& archive,
                   const std::filesystem::path& backup, std::filesystem::path& backupTemp, mode_t mode,
                   bool link, std::string* error) {
    if (link) {
        backupTemp = linkBeside(archive, backup);
        if (!backupTemp.empty())
            return true;
    }
    NewFile copy(backup, mode);
    if (!copy.isOpen()) {
        *error = copy.createFailure();
        return false;
    }
    backupTemp = copy.path();
    std::string block;
    for (std::uint64_t first = 0; first < count; first += kBlockRecords) {
        block.clear();
        in.readRecords(first, kBlockRecords, block);
        if (!in.error().empty()) {
            *error = in.error();
            return false;
        }
        if (!copy.write(block)) {
            *error = failure("cannot write", backupTemp);
            return false;
        }
    }
    if (!copy.finish()) {
        *error = failure("cannot write", backupTemp);
        return false;
    }
    copy.keep(); // renamed to the backup name by the caller
    return true;
}

void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Records first..end (exclusive) of the archive into the new file, those that keep takes, in blocks.
bool copyKept(const ArchiveReader& in, std::uint64_t first, std::uint64_t end, const KeepRecord& keep,
              NewFile& out, ArchiveRewriteResult& result) {
    const std::size_t size = in.recordSize();
    std::string block;
    std::string kept;
    for (; first < end; first += kBlockRecords) {
        block.clear();
        kept.clear();
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(kBlockRecords, end - first));
        const std::size_t n = in.readRecords(first, want, block);
        // A read that fails part way leaves the archive as it was rather than cut short.
        if (!in.error().empty()) {
            result.error = in.error();
            return false;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::string_view record(block.data() + i * size, size);
            if (keep(first + i, record)) {
                kept.append(record);
                ++result.records;
            }
        }
        if (!out.write(kept)) {
            result.error = failure("cannot write", out.path());
            return false;
        }
    }
    return true;
}

} // namespace

std::filesystem::path archiveBackupPath(const ArchiveFile& archive) {
    std::filesystem::path bak = archive.path();
    bak.replace_extension(".BAK");
    return bak;
}

ArchiveRewriteResult rewriteArchive(const ArchiveFile& archive, const KeepRecord& keep, bool linkBackup) {
    ArchiveRewriteResult result;
    const std::filesystem::path& path = archive.path();
    const std::size_t size = archive.recordSize();
    ArchiveReader in(path, size);
    if (!in.isOpen()) {
        result.error = in.error();
        return result;
    }
    struct stat st {};
    const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    const std::uint64_t count = in.recordCount();

    NewFile out(path, mode);
    if (!out.isOpen()) {
        result.error = out.createFailure();
        return result;
    }
    // The bulk reaches the disk before the lock is taken, so that appends wait only for the last step.
    if (!copyKept(in, 0, count, keep, out, result))
        return result;
    if (!out.sync()) {
        result.error = failure("cannot write", out.path());
        return result;
    }

    // The last step holds the archive's lock: the records appended while the copy ran are copied too, and
    // the new file takes the archive's place before the next append can start.
    const ArchiveLock lock(path, O_RDONLY);
    if (!lock || !lock.sameFileAs(in.fd())) {
        result.error = "the archive " + path.string() + " was replaced while it was rewritten";
        return result;
    }
    const std::uint64_t now = in.recordCount();
    if (now > count && !copyKept(in, count, now, keep, out, result))
        return result;
    if (!out.finish()) {
        result.error = failure("cannot write", out.path());
        return result;
    }

    const std::filesystem::path backup = archiveBackupPath(archive);
    std::filesystem::path backupTemp;
    if (!prepareBackup(in, now, path, backup, backupTemp, mode, linkBackup, &result.error))
        return result;
    if (::rename(backupTemp.c_str(), backup.c_str()) != 0) {
        result.error = failure("cannot replace", backup);
        ::unlink(backupTemp.c_str());
        return result;
    }
    if (!out.renameTo(path)) {
        result.error = failure("cannot replace", path);
        return result;
    }
    syncFolder(path.parent_path());
    result.ok = true;
    return result;
}

} // namespace veluna
