#pragma once

// Bringing the reference list of the operator's IOTA database up to date from the IOTA.RAW of the release
// (menu "Update IOTA DB"): every record takes its prefix, name and region from IOTA.RAW and keeps the
// operator's status letter; the previous IOTA.DAT is kept as IOTA.SAV. The last issued number of each
// continent becomes the count of its records that have a name.

#include <filesystem>
#include <functional>

namespace veluna {

class IotaDatabase;
class LanguageText;
class UserNotifier;
struct TSettings;

enum class IotaUpdateOutcome {
    Done,
    Cancelled,     // the operator did not confirm
    RawUnreadable, // IOTA.RAW missing or shorter than 1400 records (entry 323)
    DatUnreadable, // IOTA.DAT likewise (entry 323)
    NotKept,       // IOTA.SAV could not be made (entry 322)
    NotWritten,    // the new IOTA.DAT could not be written (entry 318); the old one is untouched
};

class IotaUpdate {
public:
    // Saves the IOTA options group (the caller's SaveOptIOTA), which holds IotaLast.
    using SaveOptIotaFn = std::function<void(TSettings&)>;

    IotaUpdate(UserNotifier& notifier, const LanguageText& texts) : notifier_(notifier), texts_(texts) {}

    // The whole update: checks, confirmation (entry 327), IOTA.SAV, the new IOTA.DAT, IotaLast, the report
    // (entry 68) and the reload of the database. Any failure leaves the settings and the database in
    // memory as they were.
    IotaUpdateOutcome run(const std::filesystem::path& dataFolder, TSettings& settings,
                          const SaveOptIotaFn& saveOptIota, IotaDatabase& database);

private:
    UserNotifier& notifier_;
    const LanguageText& texts_;
};

} // namespace veluna
