/*
 * Carries out the mode chosen on the command line, each mode doing only the part of the start-up
 * it needs. runCommandLine sets up the data folder, the settings store and the clock once. Each
 * mode then loads what it uses: the settings through loadSettings, the callsign links for the
 * modes that resolve entities, and the language file for the modes that print its texts. --resolve
 * is handled here by resolveCalls, which writes one tab-separated line per callsign. Tune, search,
 * the country file update, the award modes, replay and headless hand over to their own runners,
 * and their exit status is returned as is.
 */
#include "CommandLineRunner.h"

#include "Runners.h"

#include "AwardCommands.h"
#include "Clock.h"
#include "ConsoleNotifier.h"
#include "CountryFileCommand.h"
#include "CountryLineFormat.h"
#include "CountryTable.h"
#include "GreatCircle.h"
#include "LanguageCode.h"
#include "LanguageFile.h"
#include "LanguageText.h"
#include "PrefixResolver.h"
#include "RadioArchiveCommands.h"
#include "SettingsExport.h"
#include "SettingsLoader.h"
#include "SettingsStore.h"
#include "TSettings.h"
#include "TextUtil.h"
#include "VelunaVersion.h"

#include <charconv>
#include <ostream>

namespace veluna {

namespace {

// Loads the settings as the start-up does, telling the operator when the store cannot be used.
void loadSettings(SettingsStore& store, TSettings& settings, const std::filesystem::path& dataFolder,
                  std::ostream& err) {
    // The environment passes the data folder and the system's primary language id to LoadSettings.
    // A store error is reported but does not stop the mode, which goes on with the settings as
    // loaded.
    LoadEnvironment env;
    env.dataFolder = dataFolder;
    env.systemLanguageId = systemPrimaryLanguageId();
    LoadSettings(store, settings, env);
    if (!store.error().empty())
        err << "veluna: " << store.error() << std::endl;
}

// std::to_chars does not depend on the locale, so the decimal sign is always a point; for example
// 1234.56 becomes "1234.6". A value whose fixed form does not fit the 64 bytes gives an empty
// string.
std::string oneDecimal(double value) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
    return ec == std::errc() ? std::string(text, end) : std::string();
}

// --resolve: each callsign resolved as a decoded spot's callsign is (upper case, filled to 12 bytes, suffix
// rejection on), each on its own so that nothing of one shows in the next line.
int resolveCalls(const std::vector<std::string>& calls, const std::filesystem::path& dataFolder,
                 const TSettings& settings, std::ostream& out, std::ostream& err) {
    // The table is read once for all the calls. Without it the mode exits fatal with the
    // start-up's message.
    CountryTable table(dataFolder / kCountryFileName);
    table.refresh();
    if (!table.loaded()) {
        err << "File not found: COUNTRY.DAT, can't start VELUNA" << std::endl;
        return kExitFatal;
    }
    for (const std::string& call : calls) {
        PrefixResolver resolver(table, settings);
        // The call is cut before it is padded, so a call longer than kCallCapacity is resolved by
        // its first kCallCapacity characters only.
        const std::string entity = resolver.resolveEntity(
            padRight(cut(upper(call), PrefixResolver::kCallCapacity), PrefixResolver::kCallCapacity));
        // Every line has ten tab-separated columns: call, entity, matched prefix, name, WAZ, ITU,
        // distance, short-path and long-path azimuth, and how the entity was found.
        out << call << '\t' << entity << '\t' << resolver.matchedPrefix() << '\t';
        if (const auto& found = resolver.entity()) {
            const TCountryRec& country = resolver.currentCountry();
            // Distance and both azimuths run from the operator's MyLat and MyLong to the country
            // record's coordinates.
            const GreatCirclePath path =
                greatCirclePath(settings.MyLat, settings.MyLong, country.Latitude, country.Longitude);
            out << country.Name << '\t' << country.WazZone << '\t' << found->ItuZone << '\t'
                << oneDecimal(path.DistanceKm) << '\t' << oneDecimal(path.Azimuth) << '\t'
                << oneDecimal(path.LongPath);
        } else {
            // Without an entity only the current country's WAZ zone is filled; name, ITU, distance
            // and both azimuths stay empty.
            out << '\t' << resolver.currentCountry().WazZone << "\t\t\t\t";
        }
        out << '\t' << resolver.howFound() << '\n';
    }
    out.flush();
    return kExitOk;
}

} // namespace

int runCommandLine(const CommandLine& line, std::ostream& out, std::ostream& err, SecretVault* vault) {
    // An empty data folder means the current folder.
    const std::filesystem::path dataFolder =
        line.dataFolder.empty() ? std::filesystem::path(".") : line.dataFolder;
    SettingsStore store(line.storeFile.empty() ? SettingsStore::defaultPath() : line.storeFile, vault);
    // With --clock the clock starts at the given UTC time, which the default mode prints and the
    // award modes receive.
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

    // The import writes the file into the store without loading the settings first.
    case RunMode::ImportSettings: {
        const auto result = importSettings(store, line.file);
        if (!result.ok) {
            err << "veluna: " << result.error << std::endl;
            return kExitFailed;
        }
        out << result.values << " settings imported into " << store.path().string() << std::endl;
        return kExitOk;
    }

    case RunMode::Resolve:
        loadSettings(store, settings, dataFolder, err);
        // The callsign links are loaded after the settings, because resolution and the award modes
        // use them along with the settings.
        LoadDxccLinks(store, settings);
        return resolveCalls(line.calls, dataFolder, settings, out, err);

    case RunMode::Tune:
    case RunMode::Search: {
        loadSettings(store, settings, dataFolder, err);
        ConsoleNotifier notifier(err);
        LanguageText texts;
        // A language file that cannot be loaded is fatal for these modes; its messages go to
        // standard error through the console notifier.
        if (!LoadLanguageFile(dataFolder, settings.Language, texts, notifier).ok)
            return kExitFatal;
        if (line.mode == RunMode::Tune)
            return runTuneCommand(line.spotLine, store, settings, texts, out, err);
        return runSearchCommand(line.search, dataFolder, texts, out, err);
    }

    case RunMode::UpdateCountryFile: {
        loadSettings(store, settings, dataFolder, err);
        ConsoleNotifier notifier(err);
        LanguageText texts;
        if (!LoadLanguageFile(dataFolder, settings.Language, texts, notifier).ok)
            return kExitFatal;
        return runCountryFileUpdate(line.countrySource, dataFolder, texts, out, err);
    }

    case RunMode::Awards:
        loadSettings(store, settings, dataFolder, err);
        LoadDxccLinks(store, settings);
        return runAwardCommand(line.awards, dataFolder, store, settings, clock, out, err);

    // Replay and headless receive the whole command line and the vault, not the store, clock or
    // settings set up here.
    case RunMode::Replay:
        return runReplay(line, out, err, vault);
    case RunMode::Headless:
        return runHeadless(line, out, err, vault);

    // Without a mode, the run only prints a ready line with the callsign, language, absolute data
    // folder and the clock's current UTC time.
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
    // Every RunMode case returns, so only a value outside the enumeration reaches this line and
    // exits failed.
    return kExitFailed;
}

} // namespace veluna
