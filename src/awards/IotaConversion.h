#pragma once

// Converting an IOTA.DAT of an older version (1200 status bytes, or 1200 records of 58 bytes) into the
// 1400-record form, with the reference list of IOTA.RAW. Start-up runs it after telling the operator
// (entry 115). Every failure shows its text as an error and the run ends; the old file is then kept as
// IOTA.DOS or IOTA.199 whenever it got that far.
//
// The old file is copied to its backup name first and the new IOTA.DAT replaces the old one in a single
// step, so an interruption leaves either the old IOTA.DAT (and perhaps its copy, which makes the next start
// ask for its removal) or the converted one, never a missing database.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace veluna {

class UserNotifier;
struct TIotaRec;
struct TSettings;

struct IotaConversionResult {
    bool ok = false;
    std::string fatalText; // the text shown when the run cannot go on
};

class IotaConversion {
public:
    // Stores IotaLast in the settings store (the caller's SaveIotaLast).
    using SaveIotaLastFn = std::function<void(const TSettings&)>;

    IotaConversion(const std::filesystem::path& dataFolder, TSettings& settings, UserNotifier& notifier,
                   SaveIotaLastFn saveIotaLast);

    // IOTA.DAT of 1200 status bytes: every record from IOTA.RAW (required), the statuses of the old
    // references from the old file; the old file becomes IOTA.DOS.
    IotaConversionResult ConvertIota1200();
    // IOTA.DAT of 1200 records: the old records kept, blank new slots added; with a usable IOTA.RAW every
    // record takes its prefix, name and region from it. The old file becomes IOTA.199.
    IotaConversionResult ConvertIota69600();

    // The last issued number of each continent in a converted database: the last old reference with a
    // name, raised to the last new slot whose name is neither blank nor deleted.
    static std::array<std::int32_t, 7> lastIssued(const std::vector<TIotaRec>& records);

private:
    IotaConversionResult fail(const std::string& text);
    IotaConversionResult finish(const std::vector<TIotaRec>& records, const std::string& oldBytes,
                                const char* backupName, const std::string& renameFailure);

    std::filesystem::path folder_;
    TSettings& settings_;
    UserNotifier& notifier_;
    SaveIotaLastFn saveIotaLast_;
};

} // namespace veluna
