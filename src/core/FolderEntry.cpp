/*
 * Scans folder once and returns the first entry whose kind matches and whose name equals name
 * ignoring ASCII case; read errors end the scan quietly.
 */
#include "FolderEntry.h"

#include "TextUtil.h"

namespace veluna {

std::filesystem::path findEntryNoCase(const std::filesystem::path& folder, const std::string& name,
                                      EntryKind kind) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const bool isFolder = entry.is_directory(ec);
        if (isFolder == (kind == EntryKind::Folder) && equalsNoCase(entry.path().filename().string(), name))
            return entry.path();
    }
    return {};
}

} // namespace veluna
