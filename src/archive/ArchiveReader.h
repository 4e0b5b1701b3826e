#pragma once

// An archive file held open for one operation of the browser or the search: whole records read in blocks
// by index, one record written back in place. The file is closed when the object goes. Only a regular file
// is opened: a folder, a FIFO or a device in the archive's place is refused with a reason (error()) and
// never waited on.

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
    // The open file, to tell whether it is still the one at the archive's path.
    int fd() const { return fd_; }
    // Why the archive did not open or the last read failed, naming the file; empty when nothing failed.
    const std::string& error() const { return error_; }
    std::size_t recordSize() const { return recordSize_; }
    // Whole records in the file now; a partial record at the end does not count.
    std::uint64_t recordCount() const;

    // Appends the stored bytes of up to count records from index first to out; returns how many whole
    // records were read (fewer at the end of the file, and when a read fails: error() then says why).
    std::size_t readRecords(std::uint64_t first, std::size_t count, std::string& out) const;
    // Writes one stored record (length byte and capacity bytes) at index.
    bool writeRecord(std::uint64_t index, std::string_view record) const;

    // The text of a stored record, its length byte applied.
    static std::string_view text(std::string_view record);

private:
    std::filesystem::path file_;
    int fd_ = -1;
    std::size_t recordSize_;
    mutable std::string error_;
};

} // namespace veluna
