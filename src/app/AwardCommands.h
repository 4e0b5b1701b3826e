#pragma once

// The command-line modes of the award databases:
//   --import-adif FILE --db dxcc|iota   the ADIF import into DXCC.DAT or IOTA.DAT
//   --import-lotw-report FILE           the LoTW report import into DXCC.DAT
//   --stats dxcc [--display paper|lotw|both] [--group current|deleted|all]
//   --stats iota                        the statistics tables as text
//   --print dxcc|iota|dxcc-stats|iota-stats FILE [--display ...] [--group ...]
//                                       the printed text (pages, header lines, form feeds) into FILE
// The databases are those of the data folder; when DXCC.DAT or IOTA.DAT is missing, DXCC.RAW or IOTA.RAW is
// given its name as the start-up does (and an IOTA.DAT of an older version is converted).

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace veluna {

class Clock;
class SettingsStore;
struct TSettings;

enum class AwardMode { None, ImportAdif, ImportLotwReport, Stats, Print };

struct AwardOptions {
    AwardMode mode = AwardMode::None;
    std::string what;           // --db of the import, --stats and --print: dxcc, iota, dxcc-stats, iota-stats
    std::filesystem::path file; // the file imported or printed to
    std::string display;        // paper, lotw or both; empty: paper
    std::string group;          // current, deleted or all; empty: current
    bool databaseOption = false; // --db was given
};

enum class AwardOptionKind { NotAward, Mode, Modifier };

// When args[i] is one of the options above, takes it with its values (i moves to the last one) and says
// whether it chose the mode or modified it; error tells what is missing. --group is read with the criteria
// of --search, and handed over to the award options by the command line.
AwardOptionKind parseAwardOption(const std::vector<std::string>& args, std::size_t& i, AwardOptions& options,
                                 std::string& error);
// Why the options cannot run (a modifier without its mode, an unknown database, display or group); empty
// when they can.
std::string checkAwardOptions(const AwardOptions& options);

std::string awardUsageText();

// Runs the mode; returns the exit status. settings: loaded from the store, with the callsign links.
int runAwardCommand(const AwardOptions& options, const std::filesystem::path& dataFolder,
                    SettingsStore& store, TSettings& settings, const Clock& clock, std::ostream& out,
                    std::ostream& err);

} // namespace veluna
