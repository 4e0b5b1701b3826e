#pragma once

// Writing a file so that a crash at any instant leaves either the old or the new complete file: the content
// goes to a new temporary file beside it (a unique name, created exclusively, never through a link), is
// flushed to disk and then renamed into place. When a backup path is
// given, the previous file is first copied there the same way.

#include <filesystem>
#include <string>
#include <string_view>

namespace veluna {

bool writeFileAtomically(const std::filesystem::path& file, std::string_view content, std::string* error,
                         const std::filesystem::path& backup = {});

} // namespace veluna
