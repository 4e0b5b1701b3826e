/*
 * Turns the argument list into one CommandLine in a single pass, then checks the combinations that
 * no single option can judge alone. Each argument is matched in turn. Options that choose a mode
 * go through setMode, so a second mode is an error, and options with a value take the next
 * argument, moving i past it. Search criteria and then award options are offered to their own
 * parsers once the fixed options have not matched, and an argument no parser takes ends the parse.
 * The first error found returns the result without a line, so line is set only when every check
 * passed.
 */
#include "CommandLine.h"

#include <cstdlib>

#include "Clock.h"

namespace veluna {

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    ParseResult result;
    bool modeSet = false;
    // Records the first mode chosen; a later mode sets the error and returns false, and every
    // caller then returns at once, so the error names the second mode option met.
    auto setMode = [&](RunMode mode, const std::string& option) {
        if (modeSet) {
            result.error = "only one mode may be given; " + option + " comes after another";
            return false;
        }
        modeSet = true;
        cl.mode = mode;
        return true;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i onto it; a missing or empty
        // next argument is an error, so "--data" followed by an empty argument fails instead of
        // leaving the folder empty.
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                result.error = a + " needs a value";
                return false;
            }
            *out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--version") {
            if (!setMode(RunMode::Version, a))
                return result;
        } else if (a == "--headless") {
            if (!setMode(RunMode::Headless, a))
                return result;
        } else if (a == "--replay") {
            // The mode is set before the value is read, so a second mode is reported even when its
            // file is missing too.
            if (!setMode(RunMode::Replay, a) || !value(&v))
                return result;
            cl.file = v;
        } else if (a == "--connection" || a == "--chunk") {
            if (!value(&v))
                return result;
            char* end = nullptr;
            // Checking end against the terminator rejects trailing text such as "12x", and an
            // empty value never gets here because value refuses it; 1 << 20 is the 1048576-byte
            // limit the message names.
            const long n = std::strtol(v.c_str(), &end, 10);
            const bool connection = a == "--connection";
            if (*end != '\0' || (connection && (n < 1 || n > 4)) || (!connection && (n < 1 || n > 1 << 20))) {
                result.error = a + (connection ? " needs a connection number from 1 to 4"
                                               : " needs a chunk size from 1 to 1048576 bytes");
                return result;
            }
            (connection ? cl.replay.connection : cl.replay.chunk) = static_cast<int>(n);
            cl.replay.given = true;
        } else if (a == "--terminal") {
            if (!value(&v))
                return result;
            // Only one digit from 1 to 4 passes, so "01" or "4 " is refused; v[0] - '0' turns '3'
            // into 3.
            if (v.size() != 1 || v[0] < '1' || v[0] > '4') {
                result.error = "--terminal needs a terminal number from 1 to 4";
                return result;
            }
            cl.terminal = v[0] - '0';
        } else if (a == "--audio-capture") {
            if (!value(&v))
                return result;
            cl.audioCapture = v;
        } else if (a == "--data") {
            if (!value(&v))
                return result;
            cl.dataFolder = v;
        } else if (a == "--store") {
            if (!value(&v))
                return result;
            cl.storeFile = v;
        } else if (a == "--clock") {
            if (!value(&v))
                return result;
            cl.clockStart = Clock::parseUtc(v);
            if (!cl.clockStart) {
                result.error = "--clock needs a UTC time such as 2026-12-12T12:34:30Z, not \"" + v + "\"";
                return result;
            }
        } else if (a == "--export-settings") {
            if (!setMode(RunMode::ExportSettings, a) || !value(&v))
                return result;
            cl.file = v;
        } else if (a == "--import-settings") {
            if (!setMode(RunMode::ImportSettings, a) || !value(&v))
                return result;
            cl.file = v;
        } else if (a == "--resolve") {
            if (!setMode(RunMode::Resolve, a))
                return result;
            // Every following argument that does not start with "--" is taken as a callsign, so
            // the list ends at the next option or at the end of the arguments.
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
                cl.calls.push_back(args[++i]);
            if (cl.calls.empty()) {
                result.error = "--resolve needs at least one callsign";
                return result;
            }
        } else if (a == "--update-country-file") {
            if (!setMode(RunMode::UpdateCountryFile, a) || !value(&v))
                return result;
            cl.countrySource = v;
        } else if (a == "--reg4") {
            cl.reg4 = true;
        } else if (a == "--tune") {
            if (!setMode(RunMode::Tune, a) || !value(&v))
                return result;
            cl.spotLine = v;
        } else if (a == "--search") {
            if (!setMode(RunMode::Search, a) || !value(&v))
                return result;
            cl.search.scope = v;
        } else if (parseSearchCriterionOption(args, i, cl.search, result.error)) {
            if (!result.error.empty())
                return result;
        } else if (const auto kind = parseAwardOption(args, i, cl.awards, result.error);
                   kind != AwardOptionKind::NotAward) {
            if (!result.error.empty() || (kind == AwardOptionKind::Mode && !setMode(RunMode::Awards, a)))
                return result;
        } else {
            result.error = "unknown option \"" + a + "\" (veluna --help lists the options)";
            return result;
        }
    }
    // These checks wait until the loop ends because the mode may come after the options bound to
    // it.
    if (cl.replay.given && cl.mode != RunMode::Replay) {
        result.error = "--connection and --chunk only go with --replay";
        return result;
    }
    if (!cl.audioCapture.empty() && cl.mode != RunMode::Replay && cl.mode != RunMode::Headless) {
        result.error = "--audio-capture only goes with --replay or --headless";
        return result;
    }
    if (cl.terminal != 0 && cl.mode != RunMode::Headless) {
        result.error = "--terminal only goes with --headless";
        return result;
    }
    if (cl.reg4 && cl.mode != RunMode::ExportSettings) {
        result.error = "--reg4 only goes with --export-settings";
        return result;
    }
    // --group is read by the search criteria parser; for an award run it moves to the award
    // options and is reset, so the criterion check below does not count it. For example "--stats
    // dxcc --group all" leaves awards.group "all" and no search group.
    if (cl.mode == RunMode::Awards && cl.search.group) { // --group of the award statistics
        cl.awards.group = *cl.search.group;
        cl.search.group.reset();
    }
    // Criteria are refused outside --search, and within it checkSearchOptions decides whether they
    // fit together.
    if (cl.search.anyCriterion() && cl.mode != RunMode::Search) {
        result.error = "--call, --band, --remark, --logger and --group only go with --search";
        return result;
    }
    if (cl.mode == RunMode::Search) {
        result.error = checkSearchOptions(cl.search);
        if (!result.error.empty())
            return result;
    }
    // Runs whatever the mode, so award modifiers given without their mode are refused here as
    // well.
    result.error = checkAwardOptions(cl.awards);
    if (!result.error.empty())
        return result;
    result.line = cl;
    return result;
}

// The award modes' lines come from awardUsageText and are appended after the other modes.
std::string usageText() {
    return "usage: veluna [--data DIR] [--store FILE] [--clock YYYY-MM-DDTHH:MM:SSZ] [MODE]\n"
           "modes:\n"
           "  (none)                           the window; without a display the headless run\n"
           "  --headless [--terminal N]        run without windows; print the view records as they happen;\n"
           "                                   lines on standard input are sent from terminal N\n"
           "  --replay FILE [--connection N] [--chunk BYTES]\n"
           "                                   feed FILE as received on connection N, print the views\n"
           "  --audio-capture FILE.wav         with --replay or --headless: record the announcements\n"
           "  --version                        print the version\n"
           "  --export-settings FILE [--reg4]  write every setting to a registry file\n"
           "                                   (Unicode form, or the older form with --reg4)\n"
           "  --import-settings FILE           read such a file back into the settings store\n"
           "  --resolve CALL...                resolve each callsign to its DXCC entity, one line each:\n"
           "                                   call, entity prefix, matched prefix, name, WAZ, ITU,\n"
           "                                   distance km, short-path and long-path azimuth, and how\n"
           "                                   the entity was found\n"
           "  --update-country-file FILE|URL   convert a cty.dat country file (a file, or fetched from an\n"
           "                                   http(s) address) and replace COUNTRY.DAT, kept as "
           "COUNTRY.BAK\n"
           "  --tune \"SPOT LINE\"               tune the configured radio to the spot's frequency and mode\n"
           "  --search dx|ann|chat|talk [--call P] [--band MHZ] [--remark T] [--logger P] [--group P]\n"
           "                                   print the matching archive records, newest first\n" +
           awardUsageText();
}

} // namespace veluna
