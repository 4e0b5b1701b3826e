#include "FileChangeWatch.h"

#include <cerrno>
#include <climits>
#include <linux/magic.h>
#include <poll.h>
#include <string_view>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <system_error>
#include <unistd.h>

namespace veluna {

namespace {

// The folder reports only what happens to names in it; IN_ONLYDIR refuses a folder path that is no folder.
constexpr std::uint32_t kFolderEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// The file reports its writes and a change of its attributes (a time stamp set, a mode changed).
constexpr std::uint32_t kFileEvents = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_DONT_FOLLOW;
// After these the folder watch is gone: the path no longer leads where the watch looks.
constexpr std::uint32_t kFolderGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

// File systems that other machines (or a host outside this one) write to behind the kernel's back: inotify
// only sees the changes made through this kernel, so a file there must be looked at, not watched.
bool sharedWithOtherMachines(const std::filesystem::path& folder) {
    struct statfs fs {};
    if (::statfs(folder.c_str(), &fs) != 0)
        return true; // unknown: not watched
    switch (static_cast<unsigned long>(fs.f_type)) {
    case NFS_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case CIFS_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC:
    case FUSE_SUPER_MAGIC:
    case V9FS_MAGIC:
    case CEPH_SUPER_MAGIC:
    case CODA_SUPER_MAGIC:
    case AFS_SUPER_MAGIC:
    case AFS_FS_MAGIC:
    case OCFS2_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

void closeIfOpen(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

FileChangeWatch::FileChangeWatch(std::filesystem::path file)
    : file_(std::move(file)), name_(file_.filename().string()) {
    if (!setUp()) {
        closeAll();
        return;
    }
    watching_.store(true, std::memory_order_release);
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        watching_.store(false, std::memory_order_release);
        closeAll();
    }
}

FileChangeWatch::~FileChangeWatch() {
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        // An eventfd write fails only when its counter is full, and then the thread has been woken already.
        [[maybe_unused]] const ssize_t written = ::write(stop_, &one, sizeof one);
        thread_.join();
    }
    closeAll();
}

bool FileChangeWatch::setUp() {
    if (name_.empty() || name_ == "." || name_ == "..")
        return false;
    std::filesystem::path folder = file_.parent_path();
    if (folder.empty())
        folder = ".";
    if (sharedWithOtherMachines(folder))
        return false;
    inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    stop_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (inotify_ < 0 || stop_ < 0)
        return false;
    folderWatch_ = ::inotify_add_watch(inotify_, folder.c_str(), kFolderEvents);
    return folderWatch_ >= 0 && watchFile();
}

void FileChangeWatch::closeAll() {
    closeIfOpen(inotify_); // the watches go with it
    closeIfOpen(stop_);
}

// Places the watch on the file that has the name now. A missing file is no failure: its creation is a name
// event of the folder, which comes here again.
bool FileChangeWatch::watchFile() {
    struct stat st {};
    if (::lstat(file_.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        return false; // the link's target can be replaced where no watch looks
    const int watch = ::inotify_add_watch(inotify_, file_.c_str(), kFileEvents);
    if (watch < 0 && errno != ENOENT)
        return false;
    if (fileWatch_ >= 0 && fileWatch_ != watch)
        ::inotify_rm_watch(inotify_, fileWatch_); // the inode that had the name before, if it still exists
    fileWatch_ = watch;
    return true;
}

FileChangeWatch::Seen FileChangeWatch::take(const inotify_event& event) {
    if (event.mask & IN_Q_OVERFLOW) // events were dropped: one of them may have been on the name
        return watchFile() ? Seen::Change : Seen::LostTrack;
    if (event.wd == folderWatch_) {
        if (event.mask & kFolderGone)
            return Seen::LostTrack;
        if (event.len == 0 || std::string_view(event.name) != name_)
            return Seen::Nothing;
        return watchFile() ? Seen::Change : Seen::LostTrack;
    }
    if (event.wd == fileWatch_) {
        if (event.mask & IN_IGNORED) {
            fileWatch_ = -1; // the inode is gone; the folder tells of its name
            return Seen::Nothing;
        }
        return Seen::Change;
    }
    return Seen::Nothing; // a watch given up before its last events were read
}

void FileChangeWatch::run() {
    alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    pollfd waits[2] = {{inotify_, POLLIN, 0}, {stop_, POLLIN, 0}};
    for (;;) {
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (waits[1].revents != 0)
            return;
        if ((waits[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)
            break;
        bool lost = false;
        for (;;) {
            const ssize_t n = ::read(inotify_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                break;
            if (n <= 0) {
                lost = true;
                break;
            }
            bool changed = false;
            for (std::size_t at = 0; at < static_cast<std::size_t>(n);) {
                const auto& event = *reinterpret_cast<const inotify_event*>(buffer + at);
                at += sizeof(inotify_event) + event.len;
                const Seen seen = take(event);
                lost = lost || seen == Seen::LostTrack;
                changed = changed || seen == Seen::Change;
            }
            if (lost)
                break;
            // The file watch stands again before the generation moves on.
            if (changed)
                moveOn();
        }
        if (lost)
            break;
    }
    watching_.store(false, std::memory_order_release);
    moveOn();
}

} // namespace veluna
