// The archive search over a DXINFO.DAT of 1,000,000 generated spots, by callsign pattern and by remark, side
// by side with `LC_ALL=C grep -c -F` of a comparable fixed string over the same file. Both read the whole
// file: the patterns match about one record in a thousand, far below the 10 000-row limit. After the runs
// the program prints each search's time as a multiple of grep's.
//
// The archive has no line ends, so grep takes the whole file as one line. For a second view grep also runs
// over the same record texts written one per line (DXINFO.TXT), the form grep is made for.
//
//   archive_bench [--records N] [google benchmark options]

#include "ArchiveFile.h"
#include "ArchiveSearch.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace veluna;

namespace {

struct Lcg {
    std::uint32_t state = 20261212;
    std::uint32_t next(std::uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    }
};

// A DX record text as the receive path builds it.
std::string dxText(const std::string& frequency, const std::string& call, const std::string& comment,
                   const std::string& spotter) {
    std::string text(79, ' ');
    const std::size_t point = frequency.find('.');
    text.replace(7 - point, frequency.size(), frequency);
    text.replace(11, call.size(), call);
    text.replace(23, 15, "12-Dec-26 1234Z");
    text.replace(39, comment.size(), comment);
    text.replace(77 - spotter.size(), spotter.size() + 2, "<" + spotter + ">");
    return text;
}

// Writes DXINFO.DAT and, beside it, DXINFO.TXT with the same texts one per line.
void generateArchive(const std::filesystem::path& folder, int records) {
    static const char* prefixes[] = {"DL", "G",  "F",  "EA", "I",  "K",  "W",
                                     "JA", "VK", "PY", "ZS", "OH", "SM", "UA"};
    static const char* comments[] = {"CQ DX", "599 TNX",  "UP 2",       "FT8 -12DB", "QSX 14195",
                                     "",      "NICE SIG", "CQ CONTEST", "TNX QSO"};
    Lcg r;
    std::ofstream out(ArchiveFile(folder, ArchiveKind::Dx).path(), std::ios::binary | std::ios::trunc);
    std::ofstream lines(folder / "DXINFO.TXT", std::ios::binary | std::ios::trunc);
    std::string block;
    std::string textBlock;
    for (int i = 0; i < records; ++i) {
        std::string call = std::string(prefixes[r.next(14)]) + static_cast<char>('0' + r.next(10));
        for (int k = 0; k < 3; ++k)
            call += static_cast<char>('A' + r.next(26));
        if (r.next(1000) == 0)
            call = "VP8" + call.substr(call.size() - 3);
        const std::string comment = r.next(1000) == 0 ? "QSL VIA EB7DX" : comments[r.next(9)];
        const std::string spotter =
            std::string(prefixes[r.next(14)]) + static_cast<char>('1' + r.next(9)) + "AB";
        char frequency[16];
        std::snprintf(frequency, sizeof frequency, "%u.%u", 14000 + r.next(350), r.next(10));
        const std::string text = dxText(frequency, call, comment, spotter);
        block += ArchiveFile::encode(text, 79);
        textBlock += text + "\n";
        if (block.size() > (1 << 20)) {
            out << block;
            lines << textBlock;
            block.clear();
            textBlock.clear();
        }
    }
    out << block;
    lines << textBlock;
}

std::filesystem::path g_folder;

void searchBy(benchmark::State& state, const std::function<void(SearchCriteria&)>& set) {
    SearchCriteria criteria(SearchScope::Dx);
    set(criteria);
    const ArchiveSearch search(g_folder);
    std::size_t rows = 0;
    for (auto _ : state) {
        const SearchOutcome outcome =
            search.run(criteria, [](const std::vector<std::string>&) { return true; });
        rows = outcome.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void grepFor(benchmark::State& state, const std::string& text, const std::string& fileName) {
    const std::string file = (g_folder / fileName).string();
    const char* argv[] = {"grep", "-c", "-F", text.c_str(), file.c_str(), nullptr};
    std::vector<std::string> env = {"LC_ALL=C"};
    if (const char* path = std::getenv("PATH"))
        env.push_back(std::string("PATH=") + path);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Not /dev/null: grep would then stop at the first match instead of counting.
    const std::string counted = (g_folder / "grep-count.txt").string();
    posix_spawn_file_actions_addopen(&actions, 1, counted.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawnp(&pid, "grep", &actions, nullptr, const_cast<char**>(argv), envp.data()) != 0) {
            state.SkipWithError("grep cannot be started");
            break;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // grep exits 0 when it found the text and 1 when not; anything else is no measurement.
        if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
            state.SkipWithError("grep failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

// Collects the real time of every run for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                ms[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> ms;
};

} // namespace

int main(int argc, char** argv) {
    int records = 1000000;
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--records" && i + 1 < argc)
            records = std::atoi(argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    g_folder =
        std::filesystem::temp_directory_path() / ("veluna-archive-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(g_folder);
    generateArchive(g_folder, records);

    benchmark::RegisterBenchmark("search/call VP8*", searchBy,
                                 [](SearchCriteria& c) { c.setCall(true, "VP8*"); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("grep/VP8", grepFor, std::string("VP8"), std::string("DXINFO.DAT"))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("grep-lines/VP8", grepFor, std::string("VP8"), std::string("DXINFO.TXT"))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("search/remark QSL VIA", searchBy,
                                 [](SearchCriteria& c) { c.setRemark(true, "QSL VIA"); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("grep/QSL VIA", grepFor, std::string("QSL VIA"), std::string("DXINFO.DAT"))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("grep-lines/QSL VIA", grepFor, std::string("QSL VIA"),
                                 std::string("DXINFO.TXT"))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();

    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto ratio = [&](const char* search, const char* grep) {
        if (reporter.ms.count(search) && reporter.ms.count(grep) && reporter.ms[grep] > 0)
            std::printf("%-22s %7.1f ms   %-19s %7.1f ms   ratio %.2f\n", search, reporter.ms[search], grep,
                        reporter.ms[grep], reporter.ms[search] / reporter.ms[grep]);
    };
    std::printf("\n%d records, %.0f MB\n", records, records * 80 / 1e6);
    ratio("search/call VP8*", "grep/VP8");
    ratio("search/remark QSL VIA", "grep/QSL VIA");
    ratio("search/call VP8*", "grep-lines/VP8");
    ratio("search/remark QSL VIA", "grep-lines/QSL VIA");
    std::filesystem::remove_all(g_folder);
    return 0;
}
