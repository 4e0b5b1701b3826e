#pragma once

// The check of the data folder at start-up, in its fixed order: the five archives, COUNTRY.DAT, DXCC.DAT,
// IOTA.DAT (with the conversions of its older sizes), TELNET.DAT (the node directory) and the LoTW user list.
// Missing files are recreated from their ".RAW" seeds where that is possible; anything else ends the run with
// one of the fixed English texts.

#include <filesystem>
#include <optional>
#include <string>

namespace veluna {

class CountryPrefixList;
class EngineParts;
class LanguageText;
class SettingsStore;
class UserNotifier;
struct TSettings;

struct DataFileCheckContext {
    std::filesystem::path dataFolder;
    EngineParts& parts;
    CountryPrefixList& countryPrefixes;
    TSettings& settings;
    SettingsStore& store;
    const LanguageText& texts;
    UserNotifier& notifier;
};

// name.DAT, or when it is missing name.RAW renamed to it. The fatal text (not shown yet) when neither is
// there (missingText) or the rename fails.
std::optional<std::string> seedDatFromRaw(const std::filesystem::path& folder, const std::string& name,
                                          const std::string& missingText);

// Runs the check and the loaders; the fatal text when the run cannot go on (it has been shown already).
std::optional<std::string> checkDataFiles(DataFileCheckContext& context);

} // namespace veluna
