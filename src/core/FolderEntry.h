#pragma once

// Data files and folders are named as the operator's old installation spelled them ("sounds\ENUM\A.wav"
// may be "Sounds/enum/a.WAV" here): entries are looked up without regard to the case of ASCII letters.

#include <filesystem>
#include <string>

namespace veluna {

enum class EntryKind { File, Folder };

// The first entry of folder named name in any case, of the kind asked for; empty when there is none or
// the folder cannot be read.
std::filesystem::path findEntryNoCase(const std::filesystem::path& folder, const std::string& name,
                                      EntryKind kind);

} // namespace veluna
