#include "DataFileCheck.h"

#include "ArchiveFile.h"
#include "CountryPrefixList.h"
#include "EngineParts.h"
#include "IotaConversion.h"
#include "LanguageText.h"
#include "NodeDirectoryFile.h"
#include "SettingsStore.h"
#include "SettingsWriters.h"
#include "TSettings.h"
#include "UnreadableFileText.h"
#include "UserNotifier.h"
#include "WholeFile.h"

namespace veluna {

namespace {

std::optional<std::string> fatal(UserNotifier& notifier, const std::string& text) {
    notifier.show(BoxKind::Error, text);
    return text;
}

std::optional<std::string> datOrRaw(const std::filesystem::path& folder, const std::string& name,
                                    const std::string& missingText, UserNotifier& notifier) {
    if (auto text = seedDatFromRaw(folder, name, missingText))
        return fatal(notifier, *text);
    return std::nullopt;
}

constexpr std::uintmax_t kIotaCurrentSize = 81200;
constexpr std::uintmax_t kIota1200RecordsSize = 69600;
constexpr std::uintmax_t kIota1200StatusSize = 1200;

std::optional<std::string> checkIota(DataFileCheckContext& c) {
    if (auto failed =
            datOrRaw(c.dataFolder, "IOTA", "File not found: IOTA.RAW, can't start VELUNA", c.notifier))
        return failed;
    std::error_code ec;
    const auto size = std::filesystem::file_size(c.dataFolder / "IOTA.DAT", ec);
    if (!ec && (size == kIota1200RecordsSize || size == kIota1200StatusSize)) {
        c.notifier.show(BoxKind::Information, c.texts[115]);
        IotaConversion conversion(c.dataFolder, c.settings, c.notifier,
                                  [&c](const TSettings& s) { SaveIotaLast(c.store, s); });
        const auto result =
            size == kIota1200StatusSize ? conversion.ConvertIota1200() : conversion.ConvertIota69600();
        if (!result.ok)
            return result.fatalText;
    } else if (ec || size != kIotaCurrentSize) {
        return fatal(c.notifier, "Your IOTA.DAT seems to be corrupted, can't start VELUNA");
    }
    std::string error;
    if (!c.parts.iota().LoadIota(c.dataFolder, &error))
        return fatal(c.notifier, "Your IOTA.DAT seems to be corrupted, can't start VELUNA");
    return std::nullopt;
}

} // namespace

std::optional<std::string> seedDatFromRaw(const std::filesystem::path& folder, const std::string& name,
                                          const std::string& missingText) {
    const auto dat = folder / (name + ".DAT");
    std::string reason;
    switch (probeDataFile(dat, &reason)) {
    case DataFileState::Readable:
        return std::nullopt;
    case DataFileState::Unreadable:
        // The operator's own file is there: it is never overwritten by the seed.
        return unreadableFileText(name + ".DAT", reason);
    case DataFileState::Missing:
        break;
    }
    const auto raw = folder / (name + ".RAW");
    if (probeDataFile(raw) != DataFileState::Readable)
        return missingText;
    std::error_code ec;
    std::filesystem::rename(raw, dat, ec);
    if (ec)
        return "Unable to rename " + name + ".RAW as " + name + ".DAT, can't start VELUNA";
    return std::nullopt;
}

std::optional<std::string> checkDataFiles(DataFileCheckContext& c) {
    // An archive that is there but cannot be read is kept as it is: only a missing one is seeded or created.
    for (ArchiveKind kind : kArchiveKinds) {
        const std::string fileName = archiveBaseName(kind) + ".DAT";
        std::string reason;
        if (probeDataFile(c.dataFolder / fileName, &reason) == DataFileState::Unreadable)
            return fatal(c.notifier, unreadableFileText(fileName, reason));
    }
    if (auto failed = checkArchivesAtStartup(c.dataFolder))
        return fatal(c.notifier, *failed);

    std::string reason;
    switch (probeDataFile(c.dataFolder / "COUNTRY.DAT", &reason)) {
    case DataFileState::Missing:
        return fatal(c.notifier, "File not found: COUNTRY.DAT, can't start VELUNA");
    case DataFileState::Unreadable:
        return fatal(c.notifier, unreadableFileText("COUNTRY.DAT", reason));
    case DataFileState::Readable:
        break;
    }
    // The file was readable a moment ago; a read that fails now (an I/O error part way) stops as well.
    std::string error;
    if (!c.countryPrefixes.LoadCountryPrefixes(c.dataFolder / "COUNTRY.DAT", &error))
        return fatal(c.notifier, unreadableFileText("COUNTRY.DAT", error));

    if (auto failed = datOrRaw(c.dataFolder, "DXCC",
                               "Missing files: DXCC.DAT or DXCC.RAW, can't start VELUNA", c.notifier))
        return failed;
    if (!c.parts.dxcc().LoadDxcc(c.dataFolder, &error))
        return fatal(c.notifier, error + ", can't start VELUNA");

    if (auto failed = checkIota(c))
        return failed;

    if (auto failed = NodeDirectoryFile(c.dataFolder, c.notifier).checkAtStartup(c.parts.nodeDirectory()))
        return failed;

    // The LoTW user list is optional: one that cannot be read is said, and the run goes on without it. Its
    // loader is given regular files only (a FIFO would block it, a device would never end).
    const auto lotwFile = c.dataFolder / "LOTW1.TXT";
    bool lotwLoaded = false;
    std::string lotwProblem;
    if (probeDataFile(lotwFile, &lotwProblem) == DataFileState::Readable)
        lotwLoaded = c.parts.lotwUsers().LoadLotwUsers(lotwFile);
    if (!lotwProblem.empty())
        c.notifier.show(BoxKind::Warning, "Unable to read LOTW1.TXT (" + lotwProblem + ")");
    if (!lotwLoaded)
        c.settings.LotwSearch = false; // for this run only
    return std::nullopt;
}

} // namespace veluna
