#pragma once

// An archive file held open for one operation of the browser or the search: whole records read in blocks
// by index, one record written back in place. The file is closed when the object goes.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace veluna {

class ArchiveReader {
public:
    enum class Access { Read, ReadWrite };

    ArchiveReader(const std::filesystem::path& file, std::size_t recordSize, Access access = Access::Read);
    ~ArchiveReader();
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    std::size_t recordSize() const { return recordSize_; }
    // Whole records in the file now; a partial record at the end does not count.
    std::uint64_t recordCount() const;

    // Appends the stored bytes of up to count records from index first to out; returns how many whole
    // records were read (fewer at the end of the file).
    std::size_t readRecords(std::uint64_t first, std::size_t count, std::string& out) const;
    // Writes one stored record (length byte and capacity bytes) at index.
    bool writeRecord(std::uint64_t index, std::string_view record) const;

    // The text of a stored record, its length byte applied.
    static std::string_view text(std::string_view record);

private:
    int fd_ = -1;
    std::size_t recordSize_;
};

} // namespace veluna
