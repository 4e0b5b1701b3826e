#pragma once

// Writing a file so that a crash at any instant leaves either the old or the new complete file: the content
// goes to a new temporary file beside it (a unique name, created exclusively, never through a link), is
// flushed to disk and then renamed into place. When a backup path is
// given, the previous file is first copied there the same way.

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace veluna {

bool writeFileAtomically(const std::filesystem::path& file, std::string_view content, std::string* error,
                         const std::filesystem::path& backup = {});

// For writers that stream a large file: creates a new temporary file beside `file` (in its folder) under a
// name nobody can foresee, "NAME.tmp." and eight random letters, with the given mode. The create is
// exclusive and follows no link, so a file or a symbolic link planted in the folder is never written
// through. Returns the descriptor open for writing and sets tmp to the name, or -1 with errno set; the
// caller closes it and renames or removes the file.
int createTemporaryBeside(const std::filesystem::path& file, mode_t mode, std::filesystem::path& tmp);

} // namespace veluna
