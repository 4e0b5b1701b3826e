#pragma once

// The end of "Export all settings": every value of the settings store goes to the chosen file in the chosen
// form through the same export as the command line's; the operator is told the outcome, and the file's
// folder becomes the last folder of the window's file dialogs.

#include "SettingsExport.h"

#include <filesystem>

namespace veluna {

class LanguageText;
class SettingsStore;
class UserNotifier;

class SettingsExportCommand {
public:
    SettingsExportCommand(SettingsStore& store, UserNotifier& notifier, const LanguageText& texts,
                          std::filesystem::path& lastFolder);

    // True when the file was written.
    bool run(const std::filesystem::path& file, RegForm form);

private:
    SettingsStore& store_;
    UserNotifier& notifier_;
    const LanguageText& texts_;
    std::filesystem::path& lastFolder_;
};

} // namespace veluna
