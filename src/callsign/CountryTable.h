#pragma once

// COUNTRY.DAT searched through an in-memory index. refresh() compares the file on disk with the one the
// index was built from (size, modification time, inode) and rebuilds the index when they differ, so an edited
// or replaced file takes effect at the next resolution. A file written so recently that its time stamp
// cannot tell a second write from the first is read again at each refresh until it has aged.

#include "CountryIndex.h"
#include "CountryLookup.h"

#include <chrono>
#include <filesystem>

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
    void rebuild(const FileIdentity& identity);

    std::filesystem::path file_;
    FileIdentity identity_;
    bool refreshed_ = false;
    bool recent_ = false; // the file's time stamp is too close to when it was read to be trusted
    CountryIndex index_;
    std::size_t builds_ = 0;
    std::optional<std::int32_t> found_; // result of the last search
    std::size_t foundLimit_ = 0;
};

} // namespace veluna
