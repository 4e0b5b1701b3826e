#pragma once

// COUNTRY.DAT searched through an in-memory index, rebuilt when the file on disk changes: an edited or
// replaced file takes effect while the program runs.
//
// refresh() runs before every resolution, so it must not cost a system call. From the first refresh on a
// FileChangeWatch follows the file, and refresh() only compares the watch's generation with the one the
// index was read at; a change shows a moment after it happened (microseconds to milliseconds), not
// necessarily at the very next refresh. Where no watch can follow the file (no inotify, the watch limit
// reached, the folder missing or gone, the file a symbolic link, a network file system) refresh() looks at
// the file itself each time: size, modification time and inode, and a file written so recently that its
// time stamp cannot tell a second write from the first is read again at each refresh until it has aged. A
// new watch is tried each time the file is seen changed that way.

#include "CountryIndex.h"
#include "CountryLookup.h"
#include "FileChangeWatch.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace veluna {

class CountryTable : public CountryLookup {
public:
    explicit CountryTable(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }

    void refresh() override;
    bool FindCountryBlock(std::string_view prefix, std::size_t lineLimit = 0) override;
    std::optional<TCountryRec> ReadCountryLine() override;
    std::optional<TCountryRec> FindEntityByKey(std::string_view key) override;

    // The file could be read at the last refresh.
    bool loaded() const { return identity_.exists; }
    // How many times the index has been built; for tests.
    std::size_t builds() const { return builds_; }
    // A watch follows the file, so that refresh() does not look at it; for tests.
    bool followedByWatch() const { return watch_ && watch_->watching(); }
    // This program replaced the file itself: the next refresh reads it without waiting for the watch.
    void fileReplaced() { readAgain_ = true; }

private:
    struct FileIdentity {
        bool exists = false;
        long long size = 0;
        long long mtimeSeconds = 0;
        long long mtimeNanoseconds = 0;
        unsigned long long inode = 0;
        unsigned long long device = 0;
        bool operator==(const FileIdentity&) const = default;
    };

    static FileIdentity identify(const std::filesystem::path& file);
    void refreshByLooking();
    bool startWatch();
    void rebuild(const FileIdentity& identity);

    std::filesystem::path file_;
    FileIdentity identity_;
    bool refreshed_ = false;
    bool readAgain_ = false;
    bool recent_ = false; // the file's time stamp is too close to when it was read to be trusted
    std::unique_ptr<FileChangeWatch> watch_;
    std::uint64_t generation_ = 0;             // the watch's generation the index was read at
    std::optional<FileIdentity> watchTriedAt_; // the file as it was when a watch was last tried
    CountryIndex index_;
    std::size_t builds_ = 0;
    std::optional<std::int32_t> found_; // result of the last search
    std::size_t foundLimit_ = 0;
};

} // namespace veluna
