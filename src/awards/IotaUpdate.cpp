/*
 * Runs the IOTA list update as a fixed sequence, checking each step before the next. IOTA.RAW is
 * read before the operator is asked and IOTA.DAT after. IOTA.SAV is written before the new
 * IOTA.DAT, so every failure returns before the settings are touched. The new records come from
 * IOTA.RAW, each taking the status letter of the same record in the old IOTA.DAT.
 */
#include "IotaUpdate.h"

#include "AtomicFile.h"
#include "IotaBlocks.h"
#include "IotaDatabase.h"
#include "IotaFile.h"
#include "LanguageText.h"
#include "TSettings.h"
#include "UserNotifier.h"
#include "WholeFile.h"

#include <optional>
#include <string>

namespace veluna {

namespace {

// The first 1400 records of a file; nullopt when it cannot be read or is shorter.
std::optional<std::string> readRecords(const std::filesystem::path& file) {
    auto bytes = readFileStart(file, IotaFile::kFileSize);
    // Files in the older 1200-status or 1200-record layouts are shorter than 81200 bytes and are
    // refused here.
    if (!bytes || bytes->size() < IotaFile::kFileSize)
        return std::nullopt;
    return bytes;
}

} // namespace

IotaUpdateOutcome IotaUpdate::run(const std::filesystem::path& dataFolder, TSettings& settings,
                                  const SaveOptIotaFn& saveOptIota, IotaDatabase& database) {
    const auto raw = readRecords(dataFolder / IotaDatabase::kSeedName);
    if (!raw) {
        notifier_.show(BoxKind::Error, texts_[323] + ": IOTA.RAW");
        return IotaUpdateOutcome::RawUnreadable;
    }
    if (!notifier_.ask(BoxKind::Question, texts_[327]))
        return IotaUpdateOutcome::Cancelled;
    const auto old = readRecords(dataFolder / IotaDatabase::kFileName);
    if (!old) {
        notifier_.show(BoxKind::Error, texts_[323] + ": IOTA.DAT");
        return IotaUpdateOutcome::DatUnreadable;
    }
    if (!writeFileAtomically(dataFolder / "IOTA.SAV", *old, nullptr)) {
        notifier_.show(BoxKind::Error, texts_[322]);
        return IotaUpdateOutcome::NotKept;
    }

    std::vector<TIotaRec> records = IotaFile::decode(*raw);
    const std::vector<TIotaRec> kept = IotaFile::decode(*old);
    std::array<std::int32_t, 7> counts{};
    for (int index = 1; index <= kIotaRecords; ++index) {
        TIotaRec& rec = records[static_cast<std::size_t>(index - 1)];
        rec.Status = kept[static_cast<std::size_t>(index - 1)].Status;
        // Only records that are not unissued raise their block's count, which becomes that
        // continent's IotaLast.
        if (!rec.unissued())
            ++counts[static_cast<std::size_t>(IotaBlocks::blockOf(index))];
    }
    if (!writeFileAtomically(dataFolder / IotaDatabase::kFileName, IotaFile::encode(records), nullptr)) {
        notifier_.show(BoxKind::Error, texts_[318] + ": IOTA.DAT");
        return IotaUpdateOutcome::NotWritten;
    }

    // The settings change only after the new IOTA.DAT has been written.
    settings.IotaLast = counts;
    if (saveOptIota)
        saveOptIota(settings);
    notifier_.show(BoxKind::Information, texts_[68]);
    database.LoadIota(dataFolder);
    return IotaUpdateOutcome::Done;
}

} // namespace veluna
