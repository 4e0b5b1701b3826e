#pragma once

// The command line of the veluna executable.

#include "AwardCommands.h"
#include "RadioArchiveCommands.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace veluna {

enum class RunMode {
    Default,
    Version,
    ExportSettings,
    ImportSettings,
    Resolve,
    Tune,
    Search,
    Awards,
    UpdateCountryFile,
    Replay,
    Headless
};

struct ReplayOptions {
    int connection = 1;
    int chunk = 512;
    bool given = false; // --connection or --chunk appeared
};

struct CommandLine {
    RunMode mode = RunMode::Default;
    std::filesystem::path dataFolder; // empty: the current folder
    std::filesystem::path storeFile;  // empty: the default store
    std::optional<double> clockStart; // seconds since 1970 UTC
    std::filesystem::path file;       // the file of the export or import
    std::string countrySource;        // the cty.dat file or address of --update-country-file
    bool reg4 = false;
    std::vector<std::string> calls;     // of --resolve
    std::string spotLine;               // of --tune
    ArchiveSearchOptions search;        // of --search
    AwardOptions awards;                // of --import-adif, --import-lotw-report, --stats, --print
    ReplayOptions replay;               // of --replay
    std::filesystem::path audioCapture; // --audio-capture FILE.wav
    int terminal = 0;                   // --terminal N of --headless; 0: the start view's terminal
};

struct ParseResult {
    std::optional<CommandLine> line;
    std::string error; // one line for standard error when line is empty
};

ParseResult parseCommandLine(const std::vector<std::string>& args);

std::string usageText();

} // namespace veluna
