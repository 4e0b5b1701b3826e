#pragma once

// Reading a whole file as bytes, as the data files are read: nothing when it cannot be opened or a read
// fails part way.

#include <filesystem>
#include <optional>
#include <string>

namespace veluna {

std::optional<std::string> readWholeFile(const std::filesystem::path& file);

} // namespace veluna
