#pragma once

// The menu command that brings the IOTA reference list up to date from IOTA.RAW. Edits of the database not
// saved yet are settled first (saved, dropped, or the command stops), because the update starts from
// IOTA.DAT and reloads the database from the new file.

#include "IotaUpdate.h"

#include <filesystem>

namespace veluna {

class IotaDatabase;
class LanguageText;
class UserNotifier;
struct TSettings;

class IotaUpdateCommand {
public:
    IotaUpdateCommand(IotaDatabase& database, UserNotifier& notifier, const LanguageText& texts)
        : database_(database), notifier_(notifier), texts_(texts) {}

    // Cancelled when the operator kept the unsaved edits; otherwise the update's outcome. After Done the
    // settings' last issued numbers are the counts of the new list, saved through saveOptIota.
    IotaUpdateOutcome run(const std::filesystem::path& dataFolder, TSettings& settings,
                          const IotaUpdate::SaveOptIotaFn& saveOptIota);

private:
    IotaDatabase& database_;
    UserNotifier& notifier_;
    const LanguageText& texts_;
};

} // namespace veluna
