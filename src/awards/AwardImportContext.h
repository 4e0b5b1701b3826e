#pragma once

// What the imports work on: the data folder the databases are saved to, the two databases in memory, the
// texts and message boxes of the program, and the folder of the last file chosen in a file dialog, which an
// import sets to its file's folder.

#include <filesystem>

namespace veluna {

class DxccDatabase;
class IotaDatabase;
class LanguageText;
class UserNotifier;

struct AwardImportContext {
    std::filesystem::path dataFolder;
    DxccDatabase& dxcc;
    IotaDatabase& iota;
    UserNotifier& notifier;
    const LanguageText& texts;
    std::filesystem::path& lastFolder;
};

} // namespace veluna
