#pragma once

// The header row of the archive browser and the search result: column titles from the language file and
// the fixed "QRG" and "UTC", each above its record column.

#include "ArchiveFile.h"

#include <string>

namespace veluna {

class LanguageText;

std::string archiveColumnTitles(ArchiveKind kind, const LanguageText& texts);

} // namespace veluna
