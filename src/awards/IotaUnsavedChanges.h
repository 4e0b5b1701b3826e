#pragma once

// The operator's edits of the IOTA database that are not saved yet, settled before the IOTA window closes
// or IOTA.DAT is replaced: a Yes/No/Cancel question (entry 94). Yes saves IOTA.DAT (the previous file
// becoming IOTA.BAK), No reloads IOTA.DAT and so drops the edits, Cancel keeps them and stops what was
// going on.

#include <filesystem>

namespace veluna {

class IotaDatabase;
class LanguageText;
class UserNotifier;

class IotaUnsavedChanges {
public:
    IotaUnsavedChanges(IotaDatabase& database, UserNotifier& notifier, const LanguageText& texts,
                       std::filesystem::path dataFolder)
        : database_(database), notifier_(notifier), texts_(texts), dataFolder_(std::move(dataFolder)) {}

    // True when the caller may go on: nothing was changed, the changes were saved, or they were dropped.
    // False when the operator cancelled, or when the save or the reload failed (the operator was told, and
    // the edits are still there).
    bool settle();

private:
    IotaDatabase& database_;
    UserNotifier& notifier_;
    const LanguageText& texts_;
    std::filesystem::path dataFolder_;
};

} // namespace veluna
