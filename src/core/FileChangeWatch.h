#pragma once

// Tells a reader that a file may have changed without a system call per question. A thread of its own waits
// on inotify for the file's folder to report the file's name created, removed or renamed, and for the file
// itself to report a write or a change of its attributes; each such event adds one to a generation
// counter. A reader keeps the generation it last saw and looks at the file again only when the counter has
// moved on: one atomic load per question.
//
// The watch on the file is placed again after each event on its name (a file replaced by a rename is a new
// inode), and always before the counter moves on: whoever sees the new generation and then reads the file
// reads everything the events stood for, and any later change brings another generation.
//
// The folder is watched for name events only, so the many writes to the other files beside this one never
// wake the thread. It sleeps in poll() until an event comes or the destructor stops it.
//
// The watches hold on to the folder and the file as they were found, not to the path: a folder further up
// renamed or replaced while the program runs (the data folder moved with its parent) is not seen.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

struct inotify_event;

namespace veluna {

class FileChangeWatch {
public:
    // Starts watching file. When the watch cannot be set up (no inotify, the user's limit of watches or
    // instances reached, the folder missing or unreadable, the file a symbolic link, the folder on a network
    // file system whose changes from elsewhere inotify never sees) watching() is false from the start and no
    // thread runs.
    explicit FileChangeWatch(std::filesystem::path file);
    // Stops the thread at once and waits for it.
    ~FileChangeWatch();
    FileChangeWatch(const FileChangeWatch&) = delete;
    FileChangeWatch& operator=(const FileChangeWatch&) = delete;

    // Moves on at least once after every change of the file, a moment after it.
    std::uint64_t generation() const { return generation_.load(std::memory_order_acquire); }
    // True while the watch follows every change of the file. It turns false for good when the folder itself
    // goes away (removed, renamed, unmounted), the file is replaced by a symbolic link or the kernel dropped
    // events it could not place the watch again after; the generation moves on once more then. A reader
    // must look at the file itself from then on.
    bool watching() const { return watching_.load(std::memory_order_acquire); }

private:
    enum class Seen { Nothing, Change, LostTrack };

    bool setUp();
    void closeAll();
    void run();
    Seen take(const inotify_event& event);
    bool watchFile();
    void moveOn() { generation_.fetch_add(1, std::memory_order_acq_rel); }

    const std::filesystem::path file_;
    const std::string name_;
    int inotify_ = -1;
    int stop_ = -1; // an eventfd the destructor writes to
    int folderWatch_ = -1;
    int fileWatch_ = -1; // -1 while there is no file under the name
    std::atomic<std::uint64_t> generation_{0};
    std::atomic<bool> watching_{false};
    std::thread thread_;
};

} // namespace veluna
