/*
 * Settles unsaved edits, then runs the update on the same database. A refused settle, whether
 * cancelled or a failed save or reload, comes back as Cancelled.
 */
#include "IotaUpdateCommand.h"

#include "IotaUnsavedChanges.h"

namespace veluna {

IotaUpdateOutcome IotaUpdateCommand::run(const std::filesystem::path& dataFolder, TSettings& settings,
                                         const IotaUpdate::SaveOptIotaFn& saveOptIota) {
    if (!IotaUnsavedChanges(database_, notifier_, texts_, dataFolder).settle())
        return IotaUpdateOutcome::Cancelled;
    return IotaUpdate(notifier_, texts_).run(dataFolder, settings, saveOptIota, database_);
}

} // namespace veluna
