/*
 * Asks for a target folder and stores it as the shared last folder. It then hands the data folder
 * and the chosen folder to DatabaseBackup, which confirms, copies and reports.
 */
#include "DatabaseBackupCommand.h"

#include "ByteText.h"
#include "FileChooser.h"
#include "LanguageText.h"

namespace veluna {

namespace {

// Index into the language texts of the backup entry's caption, which is reused as the dialog
// title.
constexpr int kEntryCaption = 21;

} // namespace

DatabaseBackupCommand::DatabaseBackupCommand(FileChooser& chooser, std::filesystem::path& lastFolder,
                                             UserNotifier& notifier, const LanguageText& texts,
                                             const ByteText& text, DatabaseBackup::FreeSpaceQuery freeSpace)
    : chooser_(chooser), lastFolder_(lastFolder), notifier_(notifier), texts_(texts), text_(text),
      freeSpace_(std::move(freeSpace)) {}

std::optional<BackupOutcome> DatabaseBackupCommand::run(const std::filesystem::path& dataFolder) {
    // The dialog's title is the menu entry without its accelerator mark.
    QString title = text_.toDisplay(texts_[kEntryCaption]);
    title.remove(QLatin1Char('&'));
    const auto folder = chooser_.chooseFolder(title, lastFolder_);
    // Cancelling returns nullopt before lastFolder_ changes or any backup work starts.
    if (!folder)
        return std::nullopt;
    lastFolder_ = *folder;
    return DatabaseBackup(notifier_, texts_, freeSpace_).run(dataFolder, *folder);
}

} // namespace veluna
