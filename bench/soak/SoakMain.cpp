// The soak program: for each hostile node, the real program runs headless against it for a while (ten
// minutes unless told otherwise), and its memory, its link and whether it still answers are reported.
// Usage: hostile_node_soak [--seconds N] [--case NAME] [--program VELUNA] [--data DIR] [--keep]
//                          [--limit-mb MB]
// Exit status 0 when every case stayed under the limit, still answered and stopped cleanly.

#include "HostileNode.h"
#include "SoakCase.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

using namespace veluna::soak;

namespace {

// Prints the problem, the usage line and every case name. It returns 2, apart from the 1 of a
// failed case.
int usage(const std::string& problem) {
    std::cerr
        << "hostile_node_soak: " << problem << "\n"
        << "usage: hostile_node_soak [--seconds N] [--case NAME] [--program VELUNA] [--data DIR] [--keep]"
           " [--limit-mb MB]\ncases:";
    for (const HostileCase& c : hostileCases())
        std::cerr << " " << c.name;
    std::cerr << std::endl;
    return 2;
}

// The whole text must be a base-10 number from 1 to 86400. For example, "10s" fails because end
// stops at 's', and "0" fails the range. value is left unchanged on failure.
bool positiveNumber(const std::string& text, int& value) {
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || n <= 0 || n > 24 * 3600)
        return false;
    value = static_cast<int>(n);
    return true;
}

// A case is sound only if it ran, peaked under the limit, was alive, answered the probe and exited
// 0 after SIGTERM. A case that could not run fails.
bool sound(const SoakFigures& f, long limitKb) {
    return f.failure.empty() && f.peakKb < limitKb && f.aliveAtEnd && f.answered && f.endStatus == 0;
}

} // namespace

int main(int argc, char** argv) {
    SoakSettings settings;
    // Defaults come from the VELUNA_SOAK_PROGRAM and VELUNA_SOAK_DATA macros; options override
    // them.
    settings.program = VELUNA_SOAK_PROGRAM;
    settings.data = VELUNA_SOAK_DATA;
    std::string only;
    // In megabytes, checked against the peak RSS.
    int limitMb = 150;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Options taking a value are checked for one before they read args[++i], so the index
        // never passes the end.
        const bool hasValue = i + 1 < args.size();
        if (a == "--keep") {
            settings.keepFolder = true;
        } else if (!hasValue && (a == "--seconds" || a == "--case" || a == "--program" || a == "--data" ||
                                 a == "--limit-mb")) {
            return usage(a + " needs a value");
        } else if (a == "--seconds") {
            // ++i consumes the value so the loop skips it.
            if (!positiveNumber(args[++i], settings.seconds))
                return usage("--seconds takes a number of seconds");
        } else if (a == "--limit-mb") {
            if (!positiveNumber(args[++i], limitMb))
                return usage("--limit-mb takes a number of megabytes");
        } else if (a == "--case") {
            // The name is matched against the cases only after all arguments are read.
            only = args[++i];
        } else if (a == "--program") {
            settings.program = args[++i];
        } else if (a == "--data") {
            settings.data = args[++i];
        } else {
            return usage("unknown argument " + a);
        }
    }
    // The program is started from the case's own folder.
    settings.program = std::filesystem::absolute(settings.program);
    // Paths resolve against this program's working directory now, before any case changes where
    // things are started.
    settings.data = std::filesystem::absolute(settings.data);
    // With no --case every case runs; otherwise only the one with the matching name.
    std::vector<HostileCase> cases;
    for (const HostileCase& c : hostileCases()) {
        if (only.empty() || only == c.name)
            cases.push_back(c);
    }
    if (cases.empty())
        return usage("no case is called " + only);

    // For example, 150 MB gives 153600 kB.
    const long limitKb = static_cast<long>(limitMb) * 1024;
    std::vector<SoakFigures> all;
    // Cases run one after another; each one's figures are printed as soon as it ends, while
    // progress goes to stderr.
    for (const HostileCase& c : cases) {
        std::cerr << c.name << ": " << c.description << ", " << settings.seconds << " s" << std::endl;
        all.push_back(runSoakCase(c, settings, std::cerr));
        printFigures(std::cout, all.back(), limitKb);
        if (settings.keepFolder)
            std::cout << "  folder kept          " << all.back().folder.string() << "\n";
        std::cout << std::endl;
    }

    bool allSound = true;
    // The summary table goes to stdout after all the detailed figures.
    std::printf("%-14s %8s %10s %10s %14s %7s %9s %8s\n", "case", "seconds", "peak MB", "final MB",
                "node sent MB", "alive", "answered", "dropped");
    for (const SoakFigures& f : all) {
        // Every case still appears in the table after one fails.
        allSound = allSound && sound(f, limitKb);
        std::printf("%-14s %8d %10.1f %10.1f %14.1f %7s %9s %8d\n", f.caseName.c_str(), f.seconds,
                    static_cast<double>(f.peakKb) / 1024.0, static_cast<double>(f.finalKb) / 1024.0,
                    static_cast<double>(f.node.bytesSent) / (1024.0 * 1024.0), f.aliveAtEnd ? "yes" : "NO",
                    f.answered ? "yes" : "NO", f.linksDropped);
    }
    std::printf("%s\n", allSound ? "every case under the limit, answering and stopped cleanly"
                                 : "AT LEAST ONE CASE FAILED");
    // 0 when every case is sound, 1 otherwise.
    return allSound ? 0 : 1;
}
