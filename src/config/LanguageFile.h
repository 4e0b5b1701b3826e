#pragma once

// Reading the language file "VLNMSG83." + code from the data folder into the language table. Every failure
// is fatal for the run: the operator is told through the notifier and the caller ends the process.

#include <filesystem>
#include <string>
#include <vector>

namespace veluna {

class LanguageText;
class UserNotifier;

struct LanguageLoadResult {
    bool ok = false;
    std::filesystem::path file; // the file that was read
    std::string fatalText;      // the text shown when the run cannot go on
};

// A missing file leads to the question whether another language file is to be looked for; one that is there
// but cannot be read (a folder in its place, a read error) stops the run with its name and the reason.
LanguageLoadResult LoadLanguageFile(const std::filesystem::path& dataFolder, const std::string& code,
                                    LanguageText& table, UserNotifier& notifier);

// Reads the 340 entries from the bytes of a language file into table; false when the file ends before the
// last entry (or ends in comment lines).
bool readLanguageEntries(const std::string& content, LanguageText& table);

// The files of the folder whose names begin with "VLNMSG83.", sorted by name.
std::vector<std::filesystem::path> findLanguageFiles(const std::filesystem::path& dataFolder);

} // namespace veluna
