#pragma once

// Purge and trim write an archive anew. The new file is written beside the archive and renamed into place
// once it is complete and on disk, and the previous archive becomes the ".BAK" (replacing an older one):
// at every instant the archive exists whole, either the previous or the new one. Records are streamed in
// blocks, never the whole archive in memory.

#include "ArchiveFile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace veluna {

struct ArchiveRewriteResult {
    bool ok = false;
    std::uint64_t records = 0; // in the new archive
    std::string error;         // why the archive was left as it was
};

// keep(index, stored record) says whether record index goes into the new archive.
using KeepRecord = std::function<bool(std::uint64_t index, std::string_view record)>;

// The backup is made a second name of the previous archive where the file system allows it, else a copy of
// its whole records; linkBackup false always copies.
ArchiveRewriteResult rewriteArchive(const ArchiveFile& archive, const KeepRecord& keep,
                                    bool linkBackup = true);

// The ".BAK" of an archive, beside it.
std::filesystem::path archiveBackupPath(const ArchiveFile& archive);

} // namespace veluna
