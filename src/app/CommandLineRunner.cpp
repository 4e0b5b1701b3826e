#include "CommandLineRunner.h"

#include "Clock.h"
#include "ConsoleNotifier.h"
#include "LanguageCode.h"
#include "LanguageFile.h"
#include "LanguageText.h"
#include "SettingsExport.h"
#include "SettingsLoader.h"
#include "SettingsStore.h"
#include "TSettings.h"
#include "VelunaVersion.h"

#include <ostream>

namespace veluna {

namespace {

// Loads the settings as the start-up does, telling the operator when the store cannot be used.
void loadSettings(SettingsStore& store, TSettings& settings, const std::filesystem::path& dataFolder,
                  std::ostream& err) {
    LoadEnvironment env;
    env.dataFolder = dataFolder;
    env.systemLanguageId = systemPrimaryLanguageId();
    LoadSettings(store, settings, env);
    if (!store.error().empty())
        err << "veluna: " << store.error() << std::endl;
}

} // namespace

int runCommandLine(const CommandLine& line, std::ostream& out, std::ostream& err, SecretVault* vault) {
    const std::filesystem::path dataFolder =
        line.dataFolder.empty() ? std::filesystem::path(".") : line.dataFolder;
    SettingsStore store(line.storeFile.empty() ? SettingsStore::defaultPath() : line.storeFile, vault);
    const Clock clock = line.clockStart ? Clock::startingAt(*line.clockStart) : Clock();
    TSettings settings;

    switch (line.mode) {
    case RunMode::Version:
        out << "VELUNA " << kVelunaVersion << std::endl;
        return kExitOk;

    case RunMode::ExportSettings: {
        loadSettings(store, settings, dataFolder, err);
        const auto result =
            exportSettings(store, line.file, line.reg4 ? RegForm::Regedit4 : RegForm::Unicode);
        if (!result.ok) {
            err << "veluna: the settings export failed: " << result.error << std::endl;
            return kExitFailed;
        }
        return kExitOk;
    }

    case RunMode::ImportSettings: {
        const auto result = importSettings(store, line.file);
        if (!result.ok) {
            err << "veluna: " << result.error << std::endl;
            return kExitFailed;
        }
        out << result.values << " settings imported into " << store.path().string() << std::endl;
        return kExitOk;
    }

    case RunMode::Default: {
        loadSettings(store, settings, dataFolder, err);
        ConsoleNotifier notifier(err);
        LanguageText texts;
        const auto language = LoadLanguageFile(dataFolder, settings.Language, texts, notifier);
        if (!language.ok)
            return kExitFatal;
        out << "VELUNA " << kVelunaVersion << " ready for " << settings.MyCall << " (language "
            << settings.Language << ", data folder " << std::filesystem::absolute(dataFolder).string()
            << ", clock " << clock.NowUTC() << ")" << std::endl;
        return kExitOk;
    }
    }
    return kExitFailed;
}

} // namespace veluna
