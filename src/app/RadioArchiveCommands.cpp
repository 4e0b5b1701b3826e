/*
 * Implements the --tune and --search command-line modes. The caller walks the argument list and
 * hands each criterion option to parseSearchCriterionOption, then asks checkSearchOptions whether
 * the scope and criteria fit together. runSearchCommand turns the options into search criteria,
 * prints the matching rows on out and the status message on err. runTuneCommand sets up the radio
 * ports from the store's serial device map, tunes from the spot line and prints the radio with
 * each command's bytes in hex.
 */
#include "RadioArchiveCommands.h"

#include "ArchiveSearch.h"
#include "CatRadios.h"
#include "CommandLineRunner.h"
#include "ConsoleNotifier.h"
#include "SerialDeviceMap.h"
#include "SettingsStore.h"
#include "TSettings.h"

#include <cstdio>
#include <ostream>

namespace veluna {

namespace {

// Names must match exactly in lower case, so "DX" gives nullopt.
std::optional<SearchScope> scopeNamed(const std::string& name) {
    if (name == "dx")
        return SearchScope::Dx;
    if (name == "ann")
        return SearchScope::Ann;
    if (name == "chat")
        return SearchScope::Chat;
    if (name == "talk")
        return SearchScope::Talk;
    return std::nullopt;
}

// Each byte becomes two upper-case hex digits, with single spaces between them: the bytes 0xFE
// 0x0A give "FE 0A". An empty input gives an empty string.
std::string hexBytes(const std::string& bytes) {
    std::string text;
    for (unsigned char c : bytes) {
        char two[4];
        std::snprintf(two, sizeof two, "%02X", c);
        text += (text.empty() ? "" : " ") + std::string(two);
    }
    return text;
}

} // namespace

bool parseSearchCriterionOption(const std::vector<std::string>& args, std::size_t& i,
                                ArchiveSearchOptions& options, std::string& error) {
    const std::string& a = args[i];
    // Any other option yields nullptr and a false return, so the caller can try its other options.
    std::optional<std::string>* target = a == "--call"     ? &options.call
                                         : a == "--band"   ? &options.band
                                         : a == "--remark" ? &options.remark
                                         : a == "--logger" ? &options.logger
                                         : a == "--group"  ? &options.group
                                                           : nullptr;
    if (!target)
        return false;
    // A missing or empty value still returns true, so the caller knows the option was taken and
    // reports error. In that case i stays on the option.
    if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + " needs a value";
        return true;
    }
    *target = args[++i];
    return true;
}

std::string checkSearchOptions(const ArchiveSearchOptions& options) {
    const auto scope = scopeNamed(options.scope);
    if (!scope)
        return "--search takes dx, ann, chat or talk, not \"" + options.scope + "\"";
    // Remark and logger go with every scope.
    if (*scope != SearchScope::Dx && (options.call || options.band))
        return "--call and --band only go with --search dx";
    if (*scope != SearchScope::Chat && options.group)
        return "--group only goes with --search chat";
    return {};
}

int runTuneCommand(const std::string& spotLine, SettingsStore& store, const TSettings& settings,
                   const LanguageText& texts, std::ostream& out, std::ostream& err) {
    ConsoleNotifier notifier(err);
    const SerialDeviceMap devices(store);
    CatRadios radios(settings, texts, notifier, devices);
    // The ports must be set up before TuneFromSpot can send anything.
    radios.setUpPorts();
    const CatTuneResult result = radios.TuneFromSpot(spotLine);
    if (result.status == CatTuneStatus::Sent) {
        // result.radio counts from zero, so radio 0 prints as "radio 1".
        out << "radio " << result.radio + 1;
        for (const std::string& command : result.commands)
            out << '\t' << hexBytes(command);
        out << std::endl;
        return kExitOk;
    }
    err << "veluna: " << catTuneFailureText(result) << std::endl;
    return kExitFailed;
}

int runSearchCommand(const ArchiveSearchOptions& options, const std::filesystem::path& dataFolder,
                     const LanguageText& texts, std::ostream& out, std::ostream& err) {
    const auto scope = scopeNamed(options.scope);
    // The scope is checked again here so that this mode does not depend on checkSearchOptions
    // having run first. The error text is the one checkSearchOptions gives.
    if (!scope) {
        err << "veluna: " << checkSearchOptions(options) << std::endl;
        return kExitUsage;
    }
    SearchCriteria criteria(*scope);
    // Each setter takes whether the criterion was given and its value, which is empty when it was
    // not given.
    criteria.setCall(options.call.has_value(), options.call.value_or(""));
    criteria.setBand(options.band.has_value(), options.band.value_or(""));
    criteria.setRemark(options.remark.has_value(), options.remark.value_or(""));
    criteria.setLogger(options.logger.has_value(), options.logger.value_or(""));
    criteria.setGroup(options.group.has_value(), options.group.value_or(""));

    const SearchOutcome outcome = ArchiveSearch(dataFolder).run(criteria);
    for (const std::string& row : outcome.rows)
        out << row << '\n';
    // The rows are flushed before anything is written to err.
    out.flush();
    const std::string message = searchMessage(outcome, *scope, texts);
    switch (outcome.status) {
    case SearchStatus::InvalidBand:
    case SearchStatus::CannotOpen:
    case SearchStatus::Empty:
        err << "veluna: " << message << std::endl;
        return kExitFailed;
    case SearchStatus::Finished:
        // Nothing found is an answer, not a failure.
        if (!message.empty())
            err << message << std::endl;
        return kExitOk;
    // These two statuses also exit with success, and their message is not printed.
    case SearchStatus::LimitReached:
    case SearchStatus::Cancelled:
        break;
    }
    return kExitOk;
}

} // namespace veluna
