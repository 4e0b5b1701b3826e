#pragma once

// The country file entry of the Tools menu: the operator chooses a cty.dat (the dialog opens in the last
// folder of the window's file dialogs, and the chosen file's folder becomes it); the table is refreshed from
// it and the outcome shown. The table in use takes the new file at its next search.

#include "CountryFileUpdate.h"

#include <filesystem>
#include <optional>

namespace veluna {

class DxccDatabase;
class FileChooser;
class LanguageText;
class UserNotifier;

class CountryFileRefreshCommand {
public:
    static constexpr const char* kTitle = "Update country file from cty.dat";

    CountryFileRefreshCommand(FileChooser& chooser, std::filesystem::path& lastFolder, UserNotifier& notifier,
                              const LanguageText& texts);

    // Nullopt when no file was chosen (nothing else happened).
    std::optional<CountryFileUpdateResult> run(const std::filesystem::path& dataFolder, DxccDatabase& dxcc);

private:
    FileChooser& chooser_;
    std::filesystem::path& lastFolder_;
    UserNotifier& notifier_;
    const LanguageText& texts_;
};

} // namespace veluna
