#pragma once

// The five archive files: fixed-size records of a length byte followed by the text's capacity, appended one
// at a time and read by index.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace veluna {

enum class ArchiveKind { Dx, Wwv, Ann, Chat, Talk };

constexpr ArchiveKind kArchiveKinds[] = {ArchiveKind::Dx, ArchiveKind::Wwv, ArchiveKind::Ann,
                                         ArchiveKind::Chat, ArchiveKind::Talk};

// "DXINFO", "WWVINFO", "ANNINFO", "CHATINFO", "TALKINFO".
std::string archiveBaseName(ArchiveKind kind);
// 80 bytes for DX and WWV records, 161 for the others.
std::size_t archiveRecordSize(ArchiveKind kind);
inline std::size_t archiveCapacity(ArchiveKind kind) {
    return archiveRecordSize(kind) - 1;
}
// The 1-based position of the delete mark within a record's text.
inline std::size_t archiveMarkColumn(ArchiveKind kind) {
    return kind == ArchiveKind::Dx || kind == ArchiveKind::Wwv ? 69 : 160;
}

class ArchiveFile {
public:
    ArchiveFile(const std::filesystem::path& dataFolder, ArchiveKind kind);

    const std::filesystem::path& path() const { return path_; }
    ArchiveKind kind() const { return kind_; }
    std::size_t recordSize() const { return archiveRecordSize(kind_); }

    // Makes sure the archive exists at start-up: an existing file is kept, else the ".RAW" template is
    // renamed into place, else an empty file is created. Gives the fatal text when even that fails, and when
    // the archive is there but cannot be read (it is then left as it is).
    std::optional<std::string> checkAtStartup() const;

    // Appends one record holding text (cut to the capacity). An archive that cannot be opened loses the
    // record silently. A partial record left at the end by an interrupted write is overwritten.
    bool append(const std::string& text) const;
    // Appends records already encoded (whole records, one after another) in one write.
    bool appendRecords(const std::string& records) const;

    // Whole records in the file; a partial record at the end does not count.
    std::uint64_t recordCount() const;
    // The text of record i (0-based), its length byte applied; empty when it cannot be read.
    std::optional<std::string> read(std::uint64_t index) const;

    // The record as it is stored: the length byte and the capacity bytes.
    static std::string encode(const std::string& text, std::size_t capacity);
    static std::string decode(const std::string& record);

private:
    std::filesystem::path folder_;
    ArchiveKind kind_;
    std::filesystem::path path_;
};

// The start-up check of all five archives in order; the first fatal text, if any.
std::optional<std::string> checkArchivesAtStartup(const std::filesystem::path& dataFolder);

} // namespace veluna
