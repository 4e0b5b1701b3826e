#pragma once

// Archive records built the way the receive path writes them, and small archives made of them.

#include "ArchiveFile.h"
#include "TextUtil.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace veluna::testing {

// A DX record: frequency with its "." as 8th character, call, date, time, then the comment and the spotter
// tag ending in column 79.
inline std::string dxRecord(const std::string& frequency, const std::string& call,
                            const std::string& comment = "CQ", const std::string& spotter = "K1AB",
                            const std::string& date = "12-Dec-26", const std::string& time = "1234Z") {
    const std::size_t point = frequency.find('.');
    const std::size_t lead = point == std::string::npos || point > 7 ? 0 : 7 - point;
    const std::string freq = padRight(std::string(lead, ' ') + frequency, 11);
    std::string tail = padRight(cut(comment, 31), 39) + ">";
    const std::size_t l = spotter.size();
    tail.replace(38 - l, l + 1, "<" + spotter);
    return freq + padRight(call, 12) + date + " " + time + " " + tail;
}

// An announcement or talk record (chat records carry the group before the text).
inline std::string messageRecord(const std::string& sender, const std::string& text,
                                 const std::string& group = "", const std::string& date = "12-Dec-26",
                                 const std::string& time = "1234Z") {
    std::string line = date + " " + time + " " + padRight(cut(sender, 9), 9) + " ";
    if (!group.empty())
        line += padRight(group, 10) + " ";
    return padRight(cut(line + text, 160), 160);
}

// Writes records as the archive of kind in folder, replacing it.
inline void writeArchive(const std::filesystem::path& folder, ArchiveKind kind,
                         const std::vector<std::string>& texts) {
    const ArchiveFile archive(folder, kind);
    std::ofstream out(archive.path(), std::ios::binary | std::ios::trunc);
    for (const auto& t : texts)
        out << ArchiveFile::encode(t, archiveCapacity(kind));
}

} // namespace veluna::testing
