#pragma once

// The command-line modes of the radios and the archives:
//   --tune "SPOT LINE"   tunes the configured radio as a right click on the line's frequency would;
//   --search dx|ann|chat|talk [--call P] [--band MHZ] [--remark T] [--logger P] [--group P]
//                        prints the matching archive records, newest first.

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace veluna {

class LanguageText;
class SettingsStore;
struct TSettings;

struct ArchiveSearchOptions {
    std::string scope; // dx, ann, chat or talk
    std::optional<std::string> call, band, remark, logger, group;

    bool anyCriterion() const { return call || band || remark || logger || group; }
};

// When args[i] is a criterion option of --search, takes it with its value (i moves to the value) and
// returns true; error tells when the value is missing.
bool parseSearchCriterionOption(const std::vector<std::string>& args, std::size_t& i,
                                ArchiveSearchOptions& options, std::string& error);
// Why the options of --search cannot run (unknown scope, a criterion the archive does not have); empty when
// they can.
std::string checkSearchOptions(const ArchiveSearchOptions& options);

// The modes; they return the exit status. The radio ports are found through the store's SerialDevice<n>.
int runTuneCommand(const std::string& spotLine, SettingsStore& store, const TSettings& settings,
                   const LanguageText& texts, std::ostream& out, std::ostream& err);
int runSearchCommand(const ArchiveSearchOptions& options, const std::filesystem::path& dataFolder,
                     const LanguageText& texts, std::ostream& out, std::ostream& err);

} // namespace veluna
