#pragma once

// The backup entry of the Tools menu: the operator chooses the folder that takes the copies of DXCC.DAT and
// IOTA.DAT (the dialog opens in the last folder of the window's file dialogs, and the chosen one becomes
// it), then the backup confirms, copies and reports.

#include "DatabaseBackup.h"

#include <filesystem>
#include <optional>

namespace veluna {

class ByteText;
class FileChooser;
class LanguageText;
class UserNotifier;

class DatabaseBackupCommand {
public:
    DatabaseBackupCommand(FileChooser& chooser, std::filesystem::path& lastFolder, UserNotifier& notifier,
                          const LanguageText& texts, const ByteText& text,
                          DatabaseBackup::FreeSpaceQuery freeSpace = DatabaseBackup::systemFreeSpace);

    // Nullopt when no folder was chosen (nothing else happened).
    std::optional<BackupOutcome> run(const std::filesystem::path& dataFolder);

private:
    FileChooser& chooser_;
    std::filesystem::path& lastFolder_;
    UserNotifier& notifier_;
    const LanguageText& texts_;
    const ByteText& text_;
    DatabaseBackup::FreeSpaceQuery freeSpace_;
};

} // namespace veluna
