/*
 * Holds one archive open for a browser or search step. It opens the archive through
 * openRegularFile, and for read-write it opens a second descriptor and compares device and inode,
 * so a file replaced in between is refused. readRecords loops over pread into the caller's buffer
 * and keeps only whole records, writeRecord puts one full record in place, and text applies the
 * length byte. Failures go to error_, which is mutable so that the const reads can set it.
 */
#include "ArchiveReader.h"

#include "WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veluna {

ArchiveReader::ArchiveReader(const std::filesystem::path& file, std::size_t recordSize, Access access)
    : file_(file), recordSize_(recordSize) {
    std::string reason;
    const int checked = openRegularFile(file, reason);
    if (checked < 0) {
        error_ = "cannot open " + file.string() + ": " + reason;
        return;
    }
    if (access == Access::Read) {
        fd_ = checked;
        return;
    }
    // Writing needs a descriptor of its own, on the very file found regular above.
    fd_ = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    // errno is saved at once because the following fstat and close calls may change it.
    const int code = errno;
    struct stat checkedStat {};
    struct stat openedStat {};
    const bool same = fd_ >= 0 && ::fstat(checked, &checkedStat) == 0 && ::fstat(fd_, &openedStat) == 0 &&
                      checkedStat.st_dev == openedStat.st_dev && checkedStat.st_ino == openedStat.st_ino;
    ::close(checked);
    if (!same) {
        error_ = "cannot open " + file.string() + ": " + (fd_ < 0 ? std::strerror(code) : "it was replaced");
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
}

ArchiveReader::~ArchiveReader() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::uint64_t ArchiveReader::recordCount() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0)
        return 0;
    // Integer division drops a partial record at the end.
    return static_cast<std::uint64_t>(st.st_size) / recordSize_;
}

std::size_t ArchiveReader::readRecords(std::uint64_t first, std::size_t count, std::string& out) const {
    if (fd_ < 0 || count == 0)
        return 0;
    const std::size_t start = out.size();
    const std::size_t wanted = count * recordSize_;
    // out is grown first and trimmed back below to the whole records actually read.
    out.resize(start + wanted);
    std::size_t done = 0;
    const auto offset = static_cast<off_t>(first * recordSize_);
    while (done < wanted) {
        const ssize_t n =
            ::pread(fd_, out.data() + start + done, wanted - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error_ = "cannot read " + file_.string() + ": " + std::strerror(errno);
        // A failed read keeps what was read before it, and zero bytes means end of file.
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    // For example, a record size of 80 and 250 bytes read gives 3 records, and out keeps 240 of
    // the new bytes.
    const std::size_t records = done / recordSize_;
    out.resize(start + records * recordSize_);
    return records;
}

bool ArchiveReader::writeRecord(std::uint64_t index, std::string_view record) const {
    // Only a complete stored record is written, and a short write returns false.
    if (fd_ < 0 || record.size() != recordSize_)
        return false;
    const auto offset = static_cast<off_t>(index * recordSize_);
    ssize_t n;
    do {
        n = ::pwrite(fd_, record.data(), record.size(), offset);
    } while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(record.size());
}

std::string_view ArchiveReader::text(std::string_view record) {
    if (record.empty())
        return {};
    // The same clamp as ArchiveFile::decode, but without copying the text.
    std::size_t length = static_cast<unsigned char>(record[0]);
    if (length > record.size() - 1)
        length = record.size() - 1;
    return record.substr(1, length);
}

} // namespace veluna
