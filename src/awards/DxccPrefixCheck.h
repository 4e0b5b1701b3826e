#pragma once

// The start-up check that every entity of the DXCC database is known to the country table.

#include <filesystem>
#include <string>
#include <vector>

namespace veluna {

class CountryPrefixList;
class DxccDatabase;
class LanguageText;
class UserNotifier;

// Entities (deleted ones aside) whose prefix the country table does not list. A database whose only such
// entity is the old Mount Athos prefix "SY" is repaired silently and saved; any other finding is shown as a
// warning and nothing is changed. Returns the prefixes that were reported.
std::vector<std::string> CheckDxccPrefixes(DxccDatabase& database, const CountryPrefixList& prefixes,
                                           const std::filesystem::path& dataFolder, const LanguageText& texts,
                                           UserNotifier& notifier);

} // namespace veluna
