#pragma once

// TELNET.DAT in the data folder and the files around it: loading it into the node directory, saving the
// directory, converting the older form, and the start-up check that makes sure there is a TELNET.DAT.
//
//   TELNET.DAT  the directory
//   TELNET.BAK  the previous TELNET.DAT, kept by every save
//   TELNET.SAV  the older-form file, kept by the conversion
//   TELNET.RAW  the directory shipped with the program; it becomes TELNET.DAT when there is none
//
// Every write goes to a temporary file that is flushed and then renamed into place, so TELNET.DAT is at
// every instant a complete old or new file, never missing.

#include <filesystem>
#include <optional>
#include <string>

namespace veluna {

class NodeDirectory;
class UserNotifier;

class NodeDirectoryFile {
public:
    NodeDirectoryFile(std::filesystem::path dataFolder, UserNotifier& notifier);

    std::filesystem::path path() const;

    // Reads TELNET.DAT into the directory (the records that are not empty, then empty rows up to 12). When
    // there is no TELNET.DAT it is created empty and the directory holds 12 empty rows; so it does when the
    // file cannot be read, which is then left as it is and the operator told why. False when nothing could
    // be read.
    bool LoadNodeDirectory(NodeDirectory& directory) const;

    // Writes every row that is not empty to TELNET.DAT, the previous file becoming TELNET.BAK, then clears
    // DirectoryModified and rebuilds the counters. When the file cannot be written the operator is told,
    // the directory stays as it is (still modified) and the result is false.
    bool SaveNodeDirectory(NodeDirectory& directory) const;

    // Turns an older-form TELNET.DAT into the current form, keeping a copy of the older file as TELNET.SAV.
    // When the run cannot go on, the text shown to the operator as an error.
    std::optional<std::string> ConvertNodeDirectory() const;

    // The start-up's node-directory step: an existing TELNET.DAT in the older form is converted; without
    // TELNET.DAT, TELNET.RAW is renamed to it, or else an empty TELNET.DAT is created; then the directory
    // is loaded. When the run cannot go on, the fixed text that was shown as an error; the caller ends the
    // run.
    std::optional<std::string> checkAtStartup(NodeDirectory& directory) const;

    static constexpr const char* kConversionCopyFailed =
        "Unable to rename the old TELNET.DAT to TELNET.SAV, conversion failed !";
    static constexpr const char* kConversionWriteFailed =
        "Unable to write the new TELNET.DAT, conversion failed !";
    static constexpr const char* kSeedRenameFailed =
        "Unable to rename TELNET.RAW as TELNET.DAT, can't start VELUNA";

private:
    std::filesystem::path file(const char* name) const { return folder_ / name; }
    std::optional<std::string> fatal(const std::string& text) const;

    std::filesystem::path folder_;
    UserNotifier& notifier_;
};

} // namespace veluna
