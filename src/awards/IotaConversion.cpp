/*
 * Rebuilds an older IOTA.DAT as 1400 records laid out by the block table. Each converter validates
 * its inputs, builds the record list, and hands it to finish. finish writes the backup copy, then
 * the new IOTA.DAT, and then stores each block's last issued number in the settings through the
 * caller's callback. Every failure goes through fail, which shows the text as an error box and
 * returns it in the result.
 */
#include "IotaConversion.h"

#include "AtomicFile.h"
#include "IotaBlocks.h"
#include "IotaDatabase.h"
#include "IotaFile.h"
#include "TSettings.h"
#include "UserNotifier.h"
#include "WholeFile.h"

#include <optional>

namespace veluna {

namespace {

bool fileExists(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code form never throws: an unreadable path counts as not existing.
    return std::filesystem::exists(file, ec);
}

} // namespace

IotaConversion::IotaConversion(const std::filesystem::path& dataFolder, TSettings& settings,
                               UserNotifier& notifier, SaveIotaLastFn saveIotaLast)
    : folder_(dataFolder), settings_(settings), notifier_(notifier), saveIotaLast_(std::move(saveIotaLast)) {}

IotaConversionResult IotaConversion::fail(const std::string& text) {
    notifier_.show(BoxKind::Error, text);
    return {false, text};
}

std::array<std::int32_t, 7> IotaConversion::lastIssued(const std::vector<TIotaRec>& records) {
    std::array<std::int32_t, 7> last{};
    for (int k = 0; k < kIotaBlocks; ++k) {
        const IotaBlock& b = kIotaBlockTable[k];
        for (int n = 1; n <= b.capacity; ++n) {
            // Record position of reference n in block b. For example, EU n = 181 is position 180,
            // the first slot beyond the 180 EU references of the old files.
            const std::size_t i = static_cast<std::size_t>(b.first - 1 + n - 1);
            // A list shorter than the table stops the block early, and later blocks stop at once
            // too. A block with no counting reference keeps 0.
            if (i >= records.size())
                break;
            const TIotaRec& rec = records[i];
            // Old references count as issued whenever their name is not blank, even when deleted.
            // New slots also need a name not marked deleted.
            const bool counts = n <= b.oldCapacity ? !rec.unissued() : !rec.unissued() && !rec.deletedMark();
            if (counts)
                last[k] = n;
        }
    }
    return last;
}

IotaConversionResult IotaConversion::finish(const std::vector<TIotaRec>& records, const std::string& oldBytes,
                                            const char* backupName, const std::string& renameFailure) {
    std::string error;
    // The old bytes are written under the backup name before IOTA.DAT is touched. A failure here
    // reports renameFailure, and the error text is not shown.
    if (!writeFileAtomically(folder_ / backupName, oldBytes, &error))
        return fail(renameFailure);
    if (!writeFileAtomically(folder_ / IotaDatabase::kFileName, IotaFile::encode(records), &error))
        return fail("Unable to write IOTA.DAT (" + error + "), IOTA database conversion failed !");
    // IotaLast changes only after both writes succeeded. If saveIotaLast_ is empty, the change
    // stays in memory only.
    settings_.IotaLast = lastIssued(records);
    if (saveIotaLast_)
        saveIotaLast_(settings_);
    return {true, {}};
}

IotaConversionResult IotaConversion::ConvertIota1200() {
    const auto rawFile = folder_ / IotaDatabase::kSeedName;
    if (!fileExists(rawFile))
        return fail("IOTA.RAW is missing, IOTA database conversion failed !");
    std::error_code ec;
    // The size is checked before reading and again on the read bytes. A failed size query also
    // reports the size text.
    if (std::filesystem::file_size(rawFile, ec) != IotaFile::kFileSize || ec)
        return fail("IOTA.RAW must be 81200 bytes in size !");
    const auto raw = readWholeFile(rawFile);
    if (!raw || raw->size() != IotaFile::kFileSize)
        return fail("Error opening IOTA.RAW !");
    if (fileExists(folder_ / "IOTA.DOS"))
        return fail("A backup file IOTA.DOS already exists, remove it first !");
    const std::string renameFailure = "Unable to rename the old IOTA.DAT to IOTA.DOS, conversion failed !";
    const auto old = readWholeFile(folder_ / IotaDatabase::kFileName);
    // Only the first kOldStatusSize bytes are used, but the whole old file is backed up as read.
    if (!old || old->size() < IotaFile::kOldStatusSize)
        return fail(renameFailure);

    // IOTA.RAW is read straight through; the old statuses fill the old references of each block.
    std::vector<TIotaRec> records = IotaFile::decode(*raw);
    std::size_t nextOld = 0;
    // The old status bytes are consumed in block order. EU takes bytes 0 to 179, and AF takes
    // bytes 180 to 314 for records 221 to 355. New slots keep the status decoded from IOTA.RAW.
    for (const IotaBlock& b : kIotaBlockTable)
        for (int n = 1; n <= b.oldCapacity; ++n)
            records[static_cast<std::size_t>(b.first - 1 + n - 1)].Status = (*old)[nextOld++];
    return finish(records, *old, "IOTA.DOS", renameFailure);
}

IotaConversionResult IotaConversion::ConvertIota69600() {
    std::optional<std::vector<TIotaRec>> raw;
    // Unlike ConvertIota1200, a missing or wrongly sized IOTA.RAW does not stop this conversion.
    // The records then keep their old prefixes, names and regions.
    if (const auto bytes = readWholeFile(folder_ / IotaDatabase::kSeedName);
        bytes && bytes->size() == IotaFile::kFileSize)
        raw = IotaFile::decode(*bytes);
    if (fileExists(folder_ / "IOTA.199"))
        return fail("A backup file IOTA.199 already exists, remove it first !");
    const std::string renameFailure = "Unable to rename the old IOTA.DAT to IOTA.199, conversion impossible.";
    const auto old = readWholeFile(folder_ / IotaDatabase::kFileName);
    if (!old || old->size() < IotaFile::kOldRecordsSize)
        return fail(renameFailure);

    const std::vector<TIotaRec> oldRecords =
        IotaFile::decode(std::string_view(*old).substr(0, IotaFile::kOldRecordsSize));
    std::vector<TIotaRec> records;
    records.reserve(kIotaRecords);
    std::size_t nextOld = 0;
    for (const IotaBlock& b : kIotaBlockTable)
        for (int n = 1; n <= b.capacity; ++n)
            records.push_back(n <= b.oldCapacity ? oldRecords[nextOld++] : blankIotaRec());
    if (raw)
        for (std::size_t i = 0; i < records.size(); ++i) {
            const char status = records[i].Status;
            // With IOTA.RAW, every field but the status comes from it, including the new slots.
            // The blank slots thus get their names while the operator's status letters survive.
            records[i] = (*raw)[i];
            records[i].Status = status;
        }
    return finish(records, *old, "IOTA.199", renameFailure);
}

} // namespace veluna
