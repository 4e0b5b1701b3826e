/*
 * Copies the two award database files from the data folder into a chosen folder once the operator
 * confirms, reporting each failure both in a message box and as a BackupOutcome. run reads both
 * files fully before it checks space or writes anything. The free-space query is passed in, and
 * systemFreeSpace is the file-system version of it.
 */
#include "DatabaseBackup.h"

#include "AtomicFile.h"
#include "LanguageText.h"
#include "UserNotifier.h"
#include "WholeFile.h"

#include <algorithm>
#include <array>
#include <string>

namespace veluna {

namespace {

constexpr std::array<const char*, 2> kFiles = {"DXCC.DAT", "IOTA.DAT"};

} // namespace

DatabaseBackup::DatabaseBackup(UserNotifier& notifier, const LanguageText& texts, FreeSpaceQuery freeSpace)
    : notifier_(notifier), texts_(texts), freeSpace_(std::move(freeSpace)) {}

std::optional<std::uintmax_t> DatabaseBackup::systemFreeSpace(const std::filesystem::path& folder) {
    std::error_code ec;
    const auto info = std::filesystem::space(folder, ec);
    if (ec)
        return std::nullopt;
    // Reports the space available to the current process rather than the total free space, and
    // nullopt when the query fails.
    return info.available;
}

BackupOutcome DatabaseBackup::run(const std::filesystem::path& dataFolder,
                                  const std::filesystem::path& targetFolder) {
    if (!notifier_.ask(BoxKind::Information, texts_[334]))
        return BackupOutcome::Cancelled;

    std::error_code ec;
    if (targetFolder.empty() || !std::filesystem::is_directory(targetFolder, ec)) {
        notifier_.show(BoxKind::Error, texts_[335]);
        return BackupOutcome::NotReady;
    }

    std::array<std::string, kFiles.size()> contents;
    std::uintmax_t needed = 0;
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        auto bytes = readWholeFile(dataFolder / kFiles[i]);
        if (!bytes) {
            notifier_.show(BoxKind::Error, texts_[323] + ": " + kFiles[i]);
            return BackupOutcome::SourceUnreadable;
        }
        needed += bytes->size();
        contents[i] = std::move(*bytes);
    }

    // A missing query, or one that fails, counts as not enough space. The target must hold the
    // larger of the bytes needed and kMinimumFree, so needing only 300 bytes still requires
    // kMinimumFree.
    const auto free = freeSpace_ ? freeSpace_(targetFolder) : std::nullopt;
    if (!free || *free < std::max(needed, kMinimumFree)) {
        notifier_.show(BoxKind::Error, texts_[335]);
        return BackupOutcome::NotReady;
    }

    // Each file is written atomically, but if the second write fails, the first copy already
    // stands.
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        const auto target = targetFolder / kFiles[i];
        if (!writeFileAtomically(target, contents[i], nullptr)) {
            notifier_.show(BoxKind::Error, texts_[318] + ": " + target.string());
            return BackupOutcome::TargetNotCreated;
        }
    }
    notifier_.show(BoxKind::Information, texts_[68]);
    return BackupOutcome::Done;
}

} // namespace veluna
