#pragma once

// The text that stops the start-up when a file the program needs is there but cannot be read.

#include <string>

namespace veluna {

// "Unable to read FILE (REASON), can't start VELUNA"; fileName is the file's name as the operator knows it
// (e.g. "COUNTRY.DAT"), reason says why it cannot be read (e.g. "it is a folder").
std::string unreadableFileText(const std::string& fileName, const std::string& reason);

} // namespace veluna
