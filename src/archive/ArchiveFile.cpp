/*
 * Stores and reads fixed-size archive records, each a length byte followed by the text
 * blank-padded to its capacity. append encodes a text and passes it to appendRecords.
 * appendRecords takes the ArchiveLock and writes at the last whole-record boundary, while read
 * fetches one record with pread at index times the record size. checkAtStartup makes sure each
 * .DAT exists, and checkArchivesAtStartup runs it over the five kinds.
 */
#include "ArchiveFile.h"

#include "ArchiveLock.h"
#include "UnreadableFileText.h"
#include "WholeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veluna {

namespace {

// Writes bytes at offset, through short writes and interruptions.
bool writeAll(int fd, const std::string& bytes, off_t offset) {
    // pwrite writes at an explicit offset, so the descriptor's file position plays no part. EINTR
    // retries, and a zero or failed write ends with false.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string archiveBaseName(ArchiveKind kind) {
    switch (kind) {
    case ArchiveKind::Dx:
        return "DXINFO";
    case ArchiveKind::Wwv:
        return "WWVINFO";
    case ArchiveKind::Ann:
        return "ANNINFO";
    case ArchiveKind::Chat:
        return "CHATINFO";
    case ArchiveKind::Talk:
        return "TALKINFO";
    }
    // Reached only for a value outside the enumerators.
    return "DXINFO";
}

std::size_t archiveRecordSize(ArchiveKind kind) {
    // The size includes the length byte, so the text capacity is 79 or 160.
    return kind == ArchiveKind::Dx || kind == ArchiveKind::Wwv ? 80 : 161;
}

ArchiveFile::ArchiveFile(const std::filesystem::path& dataFolder, ArchiveKind kind)
    : folder_(dataFolder), kind_(kind), path_(dataFolder / (archiveBaseName(kind) + ".DAT")) {}

std::optional<std::string> ArchiveFile::checkAtStartup() const {
    std::string reason;
    switch (probeDataFile(path_, &reason)) {
    case DataFileState::Readable:
        return std::nullopt;
    case DataFileState::Unreadable:
        // The operator's archive is there: it is never replaced by the template nor created anew.
        return unreadableFileText(archiveBaseName(kind_) + ".DAT", reason);
    case DataFileState::Missing:
        break;
    }
    const auto raw = folder_ / (archiveBaseName(kind_) + ".RAW");
    if (probeDataFile(raw) == DataFileState::Readable) {
        std::error_code ec;
        std::filesystem::rename(raw, path_, ec); // a failed rename is ignored
        return std::nullopt;
    }
    // O_EXCL makes the open fail rather than truncate a file that appeared after the probe.
    const int created = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (created < 0)
        return "Unable to create " + archiveBaseName(kind_) + ".DAT, can't start VELUNA";
    ::close(created);
    return std::nullopt;
}

std::string ArchiveFile::encode(const std::string& text, std::size_t capacity) {
    // A longer text is cut, for example 100 characters with capacity 79 stores length 79.
    const std::size_t length = text.size() < capacity ? text.size() : capacity;
    std::string record(capacity + 1, ' ');
    // With the archive capacities of 79 and 160, the length fits in one byte.
    record[0] = static_cast<char>(length);
    record.replace(1, length, text, 0, length);
    return record;
}

std::string ArchiveFile::decode(const std::string& record) {
    if (record.empty())
        return {};
    // The unsigned cast keeps lengths above 127 positive. The clamp turns a length byte of 200 in
    // an 80-byte record into 79 characters.
    std::size_t length = static_cast<unsigned char>(record[0]);
    if (length > record.size() - 1)
        length = record.size() - 1;
    return record.substr(1, length);
}

bool ArchiveFile::append(const std::string& text) const {
    return appendRecords(encode(text, archiveCapacity(kind_)));
}

bool ArchiveFile::appendRecords(const std::string& records) const {
    const ArchiveLock lock(path_, O_WRONLY);
    if (!lock)
        return false;
    const int fd = lock.fd();
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok) {
        const auto size = static_cast<std::uint64_t>(st.st_size);
        // This rounds down to whole records: with a size of 250 and a record size of 80 the end is
        // 240, so the 10 bytes of a partial record are overwritten.
        const off_t end = static_cast<off_t>(size / recordSize() * recordSize());
        ok = writeAll(fd, records, end);
        // The cut applies only when the written bytes stop short of the old end. For example, size
        // 250, end 240 and nothing written truncates the file to 240.
        if (ok && static_cast<std::uint64_t>(end) + records.size() < size)
            ok = ::ftruncate(fd, end + static_cast<off_t>(records.size())) == 0;
    }
    return ok;
}

std::uint64_t ArchiveFile::recordCount() const {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path_, ec);
    // A missing or unreadable file counts as 0 records.
    return ec ? 0 : size / recordSize();
}

std::optional<std::string> ArchiveFile::read(std::uint64_t index) const {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string record(recordSize(), '\0');
    const ssize_t n = ::pread(fd, record.data(), record.size(), static_cast<off_t>(index * recordSize()));
    ::close(fd);
    // A short read, past the end or on a partial last record, gives nullopt.
    if (n != static_cast<ssize_t>(record.size()))
        return std::nullopt;
    return decode(record);
}

std::optional<std::string> checkArchivesAtStartup(const std::filesystem::path& dataFolder) {
    // The first fatal text stops the check, and later archives are not examined.
    for (ArchiveKind kind : kArchiveKinds)
        if (auto fatal = ArchiveFile(dataFolder, kind).checkAtStartup())
            return fatal;
    return std::nullopt;
}

} // namespace veluna
