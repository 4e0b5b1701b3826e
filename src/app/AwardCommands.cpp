/*
 * Runs the award command-line modes. parseAwardOption reads the options one at a time,
 * checkAwardOptions rejects combinations that do not go together, and runAwardCommand hands the
 * accepted options to AwardRun. AwardRun loads the language texts and opens either the DXCC or the
 * IOTA database, depending on the mode and the name given. It then imports an ADIF log or a LoTW
 * report, writes a statistics table to out, or writes a paged printout to a file. Errors go to
 * err, and the return value is one of the kExit statuses.
 */
#include "AwardCommands.h"

#include "DataFileCheck.h"

#include "AdifImport.h"
#include "AtomicFile.h"
#include "AwardPrintouts.h"
#include "AwardTitles.h"
#include "Clock.h"
#include "CommandLineRunner.h"
#include "ConsoleNotifier.h"
#include "CountryLineFormat.h"
#include "CountryTable.h"
#include "DxccDatabase.h"
#include "IotaConversion.h"
#include "IotaDatabase.h"
#include "IotaFile.h"
#include "LanguageFile.h"
#include "LanguageText.h"
#include "LotwReportImport.h"
#include "PrefixResolver.h"
#include "PrintPager.h"
#include "QsoEntityResolver.h"
#include "SettingsStore.h"
#include "SettingsWriters.h"
#include "TSettings.h"
#include "UnreadableFileText.h"
#include "WholeFile.h"

#include <optional>
#include <ostream>

namespace veluna {

namespace {

constexpr int kTextIotaConversion = 115;
constexpr int kTextRecords = 166;
constexpr int kTextUpdates = 167;

// An empty name is the default, so an option that was never given passes checkAwardOptions and
// yields Paper here; groupNamed treats empty as Current the same way.
std::optional<DxccDisplay> displayNamed(const std::string& name) {
    if (name.empty() || name == "paper")
        return DxccDisplay::Paper;
    if (name == "lotw")
        return DxccDisplay::Lotw;
    if (name == "both")
        return DxccDisplay::Both;
    return std::nullopt;
}

std::optional<DxccGroup> groupNamed(const std::string& name) {
    if (name.empty() || name == "current")
        return DxccGroup::Current;
    if (name == "deleted")
        return DxccGroup::Deleted;
    if (name == "all")
        return DxccGroup::All;
    return std::nullopt;
}

// A LoTW report always goes into the DXCC database. Every other mode uses DXCC only for the names
// "dxcc" and "dxcc-stats", and IOTA otherwise, "iota-stats" included.
bool usesDxcc(const AwardOptions& o) {
    return o.mode == AwardMode::ImportLotwReport || o.what == "dxcc" || o.what == "dxcc-stats";
}

// A fatal start-up text: printed as it stands, the run ends with status 3.
int fatal(std::ostream& err, const std::string& text) {
    err << text << std::endl;
    return kExitFatal;
}

class AwardRun {
public:
    AwardRun(const AwardOptions& options, const std::filesystem::path& dataFolder, SettingsStore& store,
             TSettings& settings, const Clock& clock, std::ostream& out, std::ostream& err)
        : options_(options), folder_(dataFolder), store_(store), settings_(settings), clock_(clock),
          out_(out), err_(err), notifier_(err) {}

    int run() {
        // The texts come first because the IOTA conversion note and the import summary are taken
        // from them. Nothing more is printed here when they fail to load.
        if (!LoadLanguageFile(folder_, settings_.Language, texts_, notifier_).ok)
            return kExitFatal;
        // Exactly one database is opened; the other stays unloaded for the whole run.
        if (usesDxcc(options_)) {
            if (const int status = openDxcc(); status != kExitOk)
                return status;
        } else if (const int status = openIota(); status != kExitOk) {
            return status;
        }
        switch (options_.mode) {
        case AwardMode::ImportAdif:
        case AwardMode::ImportLotwReport:
            return importFile();
        case AwardMode::Stats:
            return stats();
        case AwardMode::Print:
            return print();
        case AwardMode::None:
            break;
        }
        // AwardMode::None ends as failed, since there is nothing to do.
        return kExitFailed;
    }

private:
    int openDxcc() {
        // A text back from seedDatFromRaw is a start-up message, printed as it stands, that ends
        // the run with the fatal status.
        if (const auto text =
                seedDatFromRaw(folder_, "DXCC", "Missing files: DXCC.DAT or DXCC.RAW, can't start VELUNA"))
            return fatal(err_, *text);
        std::string error;
        if (!dxcc_.LoadDxcc(folder_, &error)) {
            err_ << "veluna: " << error << std::endl;
            return kExitFailed;
        }
        return kExitOk;
    }

    int openIota() {
        if (const auto text = seedDatFromRaw(folder_, "IOTA", "File not found: IOTA.RAW, can't start VELUNA"))
            return fatal(err_, *text);
        std::error_code ec;
        // The file size tells the IOTA.DAT layout. Either of the two old sizes starts a conversion
        // and the current size is loaded directly. Any other size, or a size that cannot be read,
        // is fatal.
        const auto size = std::filesystem::file_size(folder_ / IotaDatabase::kFileName, ec);
        if (!ec && (size == IotaFile::kOldStatusSize || size == IotaFile::kOldRecordsSize)) {
            notifier_.show(BoxKind::Information, texts_[kTextIotaConversion]);
            IotaConversion conversion(folder_, settings_, notifier_,
                                      [this](const TSettings& s) { SaveIotaLast(store_, s); });
            const auto result = size == IotaFile::kOldStatusSize ? conversion.ConvertIota1200()
                                                                 : conversion.ConvertIota69600();
            if (!result.ok)
                return kExitFatal; // the conversion has shown its text
        } else if (ec || size != IotaFile::kFileSize) {
            return fatal(err_, "Your IOTA.DAT seems to be corrupted, can't start VELUNA");
        }
        std::string error;
        if (!iota_.LoadIota(folder_, &error)) {
            err_ << "veluna: " << error << std::endl;
            return kExitFailed;
        }
        return kExitOk;
    }

    int importFile() {
        std::filesystem::path lastFolder;
        const AwardImportContext context{folder_, dxcc_, iota_, notifier_, texts_, lastFolder};
        AdifImportProgress progress;
        AwardImportResult result;
        if (options_.mode == AwardMode::ImportLotwReport) {
            result = LotwReportImport(context).importReport(options_.file, progress);
        } else if (options_.what == "dxcc") {
            // Only the ADIF import into DXCC needs COUNTRY.DAT, so the table is refreshed and
            // checked here. A table that did not load ends the run through countryFileFailure.
            CountryTable table(folder_ / kCountryFileName);
            table.refresh();
            if (!table.loaded())
                return countryFileFailure();
            PrefixResolver resolver(table, settings_);
            QsoEntityResolver qso(resolver);
            result = AdifImport(context, qso).ImportAdif(AwardDatabase::Dxcc, options_.file, progress);
        } else {
            // The IOTA import still needs a resolver for QsoEntityResolver, but this table is
            // never refreshed.
            CountryTable unused(folder_ / kCountryFileName);
            PrefixResolver resolver(unused, settings_);
            QsoEntityResolver qso(resolver);
            result = AdifImport(context, qso).ImportAdif(AwardDatabase::Iota, options_.file, progress);
        }
        switch (result.status) {
        case ImportStatus::CannotOpen:
            err_ << "veluna: " << result.error << std::endl;
            return kExitFailed;
        case ImportStatus::NotAdif:
        case ImportStatus::NoHeaderEnd:
        case ImportStatus::NotLotwReport:
        case ImportStatus::NoDxccFields:
            return kExitFailed; // the message is out
        case ImportStatus::Done:
        // A failed save still prints the counts of what was read, and then fails the run below.
        case ImportStatus::SaveFailed:
            break;
        }
        const bool dxcc = options_.mode == AwardMode::ImportLotwReport || options_.what == "dxcc";
        out_ << texts_[165] << ": " << (dxcc ? "DXCC" : "IOTA") << '\n'
             << texts_[kTextRecords] << ": " << result.records << '\n'
             << texts_[kTextUpdates] << ": " << result.updates << std::endl;
        // QSOs of deleted entities that found no room among the DxccDatabase::kMaxRecords entities
        // are reported, but do not fail the run.
        if (result.skippedFull > 0)
            err_ << "veluna: " << result.skippedFull
                 << " QSO(s) of deleted entities skipped: the DXCC database "
                 << "holds its " << DxccDatabase::kMaxRecords << " entities" << std::endl;
        if (result.status == ImportStatus::SaveFailed)
            return kExitFailed;
        out_ << texts_[104] << ": " << texts_[68] << std::endl;
        return kExitOk;
    }

    // A COUNTRY.DAT that did not load: missing, or there but unreadable (a folder in its place...).
    int countryFileFailure() {
        std::string reason;
        // probeDataFile tells an unreadable file from a missing one, so the message names the
        // right cause.
        if (probeDataFile(folder_ / kCountryFileName, &reason) == DataFileState::Unreadable)
            return fatal(err_, unreadableFileText("COUNTRY.DAT", reason));
        return fatal(err_, "File not found: COUNTRY.DAT, can't start VELUNA");
    }

    PrintJob job() const {
        // Both names have been accepted by checkAwardOptions before the run, so both lookups give
        // a value; an empty name gives the default.
        const DxccDisplay display = *displayNamed(options_.display);
        const DxccGroup group = *groupNamed(options_.group);
        // The order of choice is: a database printout for Print dxcc or iota, then DXCC statistics
        // for Stats dxcc and Print dxcc-stats. IOTA statistics cover the rest, that is Stats iota
        // and Print iota-stats.
        if (options_.what == "dxcc" && options_.mode == AwardMode::Print)
            return AwardPrintouts::dxccDatabase(dxcc_.records(), display, settings_, texts_);
        if (options_.what == "iota" && options_.mode == AwardMode::Print)
            return AwardPrintouts::iotaDatabase(iota_, settings_, texts_);
        if (usesDxcc(options_))
            return AwardPrintouts::dxccStatistics(DxccStatistics::compute(dxcc_.records(), display), group,
                                                  display, texts_);
        const IotaStatistics statistics = IotaStatistics::compute(iota_, settings_.IotaLast);
        return AwardPrintouts::iotaStatistics(statistics, IotaAwardStates::compute(statistics), texts_);
    }

    int stats() {
        const PrintJob j = job();
        // The table goes to out as plain text with no paging: the title, a blank line, the
        // headings, then one line per PrintLine.
        out_ << j.title << '\n' << '\n' << j.headings << '\n';
        for (const PrintLine& line : j.lines)
            out_ << line.text << '\n';
        out_.flush();
        return kExitOk;
    }

    int print() {
        // The pager lays out pages of PrLen lines using MyCall and the clock's local time. The
        // whole text is built before anything is written.
        const PrintPager pager(settings_.PrLen, settings_.MyCall, clock_.NowLocal());
        std::string error;
        // A failed write is reported with the file name and its reason.
        if (!writeFileAtomically(options_.file, pager.text(job()), &error)) {
            err_ << "veluna: cannot write " << options_.file.string() << ": " << error << std::endl;
            return kExitFailed;
        }
        return kExitOk;
    }

    const AwardOptions& options_;
    std::filesystem::path folder_;
    SettingsStore& store_;
    TSettings& settings_;
    const Clock& clock_;
    std::ostream& out_;
    std::ostream& err_;
    ConsoleNotifier notifier_;
    LanguageText texts_;
    DxccDatabase dxcc_;
    IotaDatabase iota_;
};

} // namespace

AwardOptionKind parseAwardOption(const std::vector<std::string>& args, std::size_t& i, AwardOptions& options,
                                 std::string& error) {
    const std::string& a = args[i];
    // value takes the next argument as the option's value and moves i past it. A missing or empty
    // next argument leaves v unchanged and sets error, and the option still counts as recognised.
    auto value = [&](std::string& v) {
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = a + " needs a value";
            return false;
        }
        v = args[++i];
        return true;
    };
    std::string v;
    if (a == "--import-adif" || a == "--import-lotw-report") {
        // The mode is set even when the file name is missing, so the caller gets Mode together
        // with the error text.
        options.mode = a == "--import-adif" ? AwardMode::ImportAdif : AwardMode::ImportLotwReport;
        if (value(v))
            options.file = v;
        return AwardOptionKind::Mode;
    }
    if (a == "--stats") {
        options.mode = AwardMode::Stats;
        if (value(v))
            options.what = v;
        return AwardOptionKind::Mode;
    }
    if (a == "--print") {
        options.mode = AwardMode::Print;
        // --print takes two values, what and file; the second is asked for only when the first was
        // there. For example, "--print dxcc out.txt" consumes both.
        if (value(v)) {
            options.what = v;
            if (value(v))
                options.file = v;
        }
        return AwardOptionKind::Mode;
    }
    // --db sets databaseOption as well as what, so checkAwardOptions can tell "--db dxcc" from
    // "--stats dxcc".
    if (a == "--db") {
        options.databaseOption = true;
        if (value(v))
            options.what = v;
        return AwardOptionKind::Modifier;
    }
    if (a == "--display") {
        if (value(v))
            options.display = v;
        return AwardOptionKind::Modifier;
    }
    // Anything else is left to the caller, with i unchanged and error untouched.
    return AwardOptionKind::NotAward;
}

// An empty string means the options are accepted; otherwise the text says what is wrong. The modes
// that return early need no name check, since they reject --display and --group outright.
std::string checkAwardOptions(const AwardOptions& o) {
    const bool display = !o.display.empty();
    const bool group = !o.group.empty();
    switch (o.mode) {
    case AwardMode::None:
        if (o.databaseOption || display || group)
            return "--db, --display and --group only go with --import-adif, --stats and --print";
        return {};
    case AwardMode::ImportAdif:
        if (!o.databaseOption || (o.what != "dxcc" && o.what != "iota"))
            return "--import-adif needs --db dxcc or --db iota";
        if (display || group)
            return "--display and --group do not go with --import-adif";
        return {};
    case AwardMode::ImportLotwReport:
        if (o.databaseOption || display || group)
            return "--import-lotw-report takes no --db, --display or --group";
        return {};
    case AwardMode::Stats:
        if (o.databaseOption)
            return "--db only goes with --import-adif";
        if (o.what != "dxcc" && o.what != "iota")
            return "--stats needs dxcc or iota, not \"" + o.what + "\"";
        // For example, "--stats iota --display lotw" is refused here.
        if ((display || group) && o.what != "dxcc")
            return "--display and --group only go with --stats dxcc";
        break;
    case AwardMode::Print:
        if (o.databaseOption)
            return "--db only goes with --import-adif";
        if (o.what != "dxcc" && o.what != "iota" && o.what != "dxcc-stats" && o.what != "iota-stats")
            return "--print needs dxcc, iota, dxcc-stats or iota-stats, not \"" + o.what + "\"";
        if (display && o.what != "dxcc" && o.what != "dxcc-stats")
            return "--display only goes with --print dxcc and --print dxcc-stats";
        if (group && o.what != "dxcc-stats")
            return "--group only goes with --print dxcc-stats";
        break;
    }
    // This is reached only for Stats and Print. The names themselves are checked last, after their
    // combination.
    if (!displayNamed(o.display))
        return "--display needs paper, lotw or both, not \"" + o.display + "\"";
    if (!groupNamed(o.group))
        return "--group needs current, deleted or all, not \"" + o.group + "\"";
    return {};
}

std::string awardUsageText() {
    return "  --import-adif FILE --db dxcc|iota  bring an ADIF log into DXCC.DAT or IOTA.DAT\n"
           "  --import-lotw-report FILE        bring a LoTW QSL report into the LoTW letters of DXCC.DAT\n"
           "  --stats dxcc [--display paper|lotw|both] [--group current|deleted|all]\n"
           "  --stats iota                     print the statistics table\n"
           "  --print dxcc|iota|dxcc-stats|iota-stats FILE [--display ...] [--group ...]\n"
           "                                   write the printout (pages of PrLen lines) into FILE\n";
}

int runAwardCommand(const AwardOptions& options, const std::filesystem::path& dataFolder,
                    SettingsStore& store, TSettings& settings, const Clock& clock, std::ostream& out,
                    std::ostream& err) {
    // AwardRun lives only for this call; the databases and texts it loads are dropped when it
    // returns.
    return AwardRun(options, dataFolder, store, settings, clock, out, err).run();
}

} // namespace veluna
