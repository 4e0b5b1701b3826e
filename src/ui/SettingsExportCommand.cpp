#include "SettingsExportCommand.h"

#include "LanguageText.h"
#include "UserNotifier.h"

namespace veluna {

namespace {

constexpr int kLineCompleted = 68;
constexpr int kLineCannotCreate = 318;

} // namespace

SettingsExportCommand::SettingsExportCommand(SettingsStore& store, UserNotifier& notifier,
                                             const LanguageText& texts, std::filesystem::path& lastFolder)
    : store_(store), notifier_(notifier), texts_(texts), lastFolder_(lastFolder) {}

bool SettingsExportCommand::run(const std::filesystem::path& file, RegForm form) {
    const ExportResult result = exportSettings(store_, file, form);
    if (!result.ok) {
        // The reason (a folder that cannot be written, a damaged store) follows the program's own line.
        notifier_.show(BoxKind::Error, texts_[kLineCannotCreate] + "\n" + result.error);
        return false;
    }
    lastFolder_ = file.parent_path();
    notifier_.show(BoxKind::Information, texts_[kLineCompleted]);
    return true;
}

} // namespace veluna
