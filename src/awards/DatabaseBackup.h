#pragma once

// The operator's copy of the two award databases: DXCC.DAT and IOTA.DAT of the data folder copied into a
// folder of the operator's choosing (a removable drive, a synchronised folder ...). The operator confirms
// first (entry 334); a missing folder or too little free space there gives entry 335; the end is reported
// with entry 68.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace veluna {

class LanguageText;
class UserNotifier;

enum class BackupOutcome {
    Done,
    Cancelled,        // the operator did not confirm
    NotReady,         // missing folder or not enough free space
    SourceUnreadable, // DXCC.DAT or IOTA.DAT of the data folder cannot be read
    TargetNotCreated, // a copy cannot be written into the folder
};

class DatabaseBackup {
public:
    // Free bytes available in a folder; nullopt when that cannot be told.
    using FreeSpaceQuery = std::function<std::optional<std::uintmax_t>(const std::filesystem::path&)>;

    // The least free space the folder must offer, as it always was; a larger pair of files asks for their
    // size instead.
    static constexpr std::uintmax_t kMinimumFree = 96000;

    DatabaseBackup(UserNotifier& notifier, const LanguageText& texts,
                   FreeSpaceQuery freeSpace = systemFreeSpace);

    // Both files are read before anything is written, and each copy replaces its target in one step, so a
    // failure never leaves a half-written copy nor a mixed pair made of one new and one failed file. A
    // file that cannot be read (entry 323) or written (entry 318) is reported as an error.
    BackupOutcome run(const std::filesystem::path& dataFolder, const std::filesystem::path& targetFolder);

    static std::optional<std::uintmax_t> systemFreeSpace(const std::filesystem::path& folder);

private:
    UserNotifier& notifier_;
    const LanguageText& texts_;
    FreeSpaceQuery freeSpace_;
};

} // namespace veluna
