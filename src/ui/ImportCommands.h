#pragma once

// The import entries of the Tools menu: an ADIF log into the DXCC or the IOTA database, a LoTW report into
// the DXCC database. The operator chooses the file (the dialog opens in the last folder of the window's
// file dialogs), the file is checked, then the progress window reads it without holding up the window;
// the DXCC and IOTA windows show the database once it has been replaced.

#include "AdifImportProgress.h"
#include "AwardImportResult.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace veluna {

class AwardImportRun;
class AwardWindows;
class ByteText;
class Engine;
class FileChooser;
class UserNotifier;

class ImportCommands {
public:
    ImportCommands(Engine& engine, const ByteText& text, UserNotifier& notifier, FileChooser& chooser,
                   AwardWindows& windows, std::filesystem::path& lastFolder, QWidget* parent);

    // The result of the import; nullopt when no file was chosen or the operator cancelled.
    std::optional<AwardImportResult> importAdif(AwardDatabase database);
    std::optional<AwardImportResult> importLotwReport();

private:
    std::optional<std::filesystem::path> chooseFile();
    using Begin = std::function<std::optional<AwardImportResult>(
        AwardImportRun&, const std::filesystem::path&, AdifImportProgress&)>;
    // The import of a file the operator chooses: begun (refused with its message when the file is not one
    // it takes), then run in its progress window.
    std::optional<AwardImportResult> run(const QString& title, const Begin& begin);
    void rebuildGrid(AwardDatabase database);

    Engine& engine_;
    const ByteText& text_;
    UserNotifier& notifier_;
    FileChooser& chooser_;
    AwardWindows& windows_;
    std::filesystem::path& lastFolder_;
    QWidget* parent_;
};

} // namespace veluna
