/*
 * Runs one soak case from start to end. A fresh temporary folder is filled with the data files, a
 * login script pointing at the hostile node's port and a settings file, which a first run of the
 * program imports into the store. The program is then started headless in that folder, its stdout
 * records fed to a RecordWatch and its last stderr line kept. A 20 ms pump loop reads memory once
 * a second and, against the node that never reads, types lines on its input. At the end it is
 * probed with typed text, node counts are taken before and after SIGTERM, and the folder is
 * removed unless kept.
 */
#include "SoakCase.h"

#include "RecordWatch.h"
#include "WatchedProcess.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <system_error>

namespace veluna::soak {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Binary mode so the CRLF line ends are written unchanged; write errors are not checked here.
void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A data folder with the shipped files, a login script for the node on port and a store of a station on
// telnet that runs the script at start-up (and again when the link is down, once a minute per connection
// in turn). Empty on success, else what went wrong.
std::string prepareFolder(const std::filesystem::path& folder, const SoakSettings& settings, int port) {
    // The error_code overloads never throw. A failed create_directories shows up as a failed copy
    // below, since the folder is fresh from mkdtemp and has no files to collide with.
    std::error_code error;
    std::filesystem::create_directories(folder / "data" / "scripts", error);
    // Each of the four files must copy; the first failure ends preparation with its message.
    for (const char* name : {"COUNTRY.DAT", "DXCC.RAW", "IOTA.RAW", "VLNMSG83.ENU"}) {
        if (!std::filesystem::copy_file(settings.data / name, folder / "data" / name, error))
            return "cannot copy " + (settings.data / name).string() + ": " + error.message();
    }
    writeFile(folder / "data" / "scripts" / "login",
              "TERM 2\r\nTX ESC C 127.0.0.1:" + std::to_string(port) + "\r\nRX login:\r\nTX F5XYZ\r\n");
    writeFile(folder / "station.reg",
              "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\KORVEN\\VELUNA\\CurrentVersion]\r\n"
              "\"COMPortSettings\"=dword:0000016c\r\n\"MyCall\"=\"F5XYZ\"\r\n\"Interface\"=dword:00000002\r\n"
              "\"AutoConnect\"=dword:00000001\r\n\"AutoReconnect\"=dword:00000001\r\n"
              "\"Echo\"=dword:00000001\r\n\"QuickConnect\"=\"SCRIPT login\"\r\n");
    // Only the last stderr line survives, because each line overwrites the one before.
    std::string errors;
    // Started in the case folder, so the relative store and settings paths resolve there; stdout
    // is discarded.
    WatchedProcess import(
        {settings.program.string(), "--store", "store.sqlite", "--import-settings", "station.reg"}, folder,
        [](std::string_view) {}, [&](std::string_view line) { errors = line; });
    import.closeInput();
    // waitForEnd gives nothing when the import is still running after 60 s. An empty optional also
    // compares unequal to 0, hence the "no end" text, and the destructor kills the process on
    // return.
    const auto status = import.waitForEnd(seconds(60));
    if (status != 0)
        return "the settings import failed (" + (status ? std::to_string(*status) : "no end") +
               "): " + errors;
    return {};
}

// Types text on the program's standard input, waiting while its pipe is full; whether it all went in time.
bool typeAll(WatchedProcess& program, std::string_view text, Clock::time_point until) {
    // type may take only part of the text on the non-blocking pipe; the loop also stops at the
    // deadline or if the program has ended.
    while (!text.empty() && Clock::now() < until && program.running()) {
        text.remove_prefix(program.type(text));
        // Pumping while the pipe is full lets the program write its output, so it can come back to
        // reading its input.
        if (!text.empty())
            program.pump(milliseconds(20));
    }
    return text.empty();
}

// From /proc kilobytes, e.g. 153600 kB gives "150.0 MB".
std::string megabytes(long kb) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(kb) / 1024.0);
    return text;
}

// From byte counts such as the node's, dividing by 1048576.
std::string megabytes(std::uint64_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

} // namespace

SoakFigures runSoakCase(const HostileCase& hostileCase, const SoakSettings& settings,
                        std::ostream& progress) {
    SoakFigures f;
    f.caseName = hostileCase.name;
    // mkdtemp replaces the six X characters in place, so the string must stay writable and keep
    // its length.
    std::string folderName = (std::filesystem::temp_directory_path() / "veluna-soak-XXXXXX").string();
    if (!::mkdtemp(folderName.data())) {
        f.failure = "cannot make a folder for the run";
        return f;
    }
    f.folder = folderName;

    // The node comes first because its port goes into the login script; it outlives the program
    // object declared after it.
    HostileNode node(hostileCase.hostility);
    f.failure = prepareFolder(f.folder, settings, node.port());
    if (!f.failure.empty()) {
        if (!settings.keepFolder) {
            std::error_code error;
            std::filesystem::remove_all(f.folder, error);
        }
        return f;
    }

    // Declared before program, so the records lambda's reference stays valid while the program
    // object is destroyed.
    RecordWatch watch;
    WatchedProcess program(
        {settings.program.string(), "--data", "data", "--store", "store.sqlite", "--headless", "--terminal",
         "2"},
        f.folder, [&](std::string_view record) { watch.take(record); },
        [&](std::string_view line) { f.lastError = line; });

    // Against the node that never reads, the operator types a hundred lines a second, 10 kB/s on its link:
    // enough to fill what the system buffers for the socket (up to 4 MB) within the ten minutes.
    const bool typing = hostileCase.hostility == Hostility::NeverReads;
    std::uint64_t typedLines = 0;
    const auto start = Clock::now();
    const auto end = start + seconds(settings.seconds);
    // nextSample advances by whole seconds from start, not from now, so late samples do not make
    // the schedule drift.
    auto nextSample = start;
    // Typing starts 3 s into the run.
    auto nextType = start + seconds(3);
    int samples = 0;
    // For example, a 600 s run prints progress every 60 samples, and a 60 s run every 10.
    const int progressEvery = settings.seconds > 120 ? 60 : 10;
    while (Clock::now() < end) {
        // The 20 ms pump also paces the loop.
        program.pump(milliseconds(20));
        const auto now = Clock::now();
        if (now >= nextSample) {
            const auto memory = program.memory();
            // No memory status means the process has gone, so the run ends early and f.seconds
            // shows the shorter time.
            if (!memory)
                break;
            f.peakKb = std::max({f.peakKb, memory->peakKb, memory->residentKb});
            f.largestSampledKb = std::max(f.largestSampledKb, memory->residentKb);
            f.finalKb = memory->residentKb;
            nextSample += seconds(1);
            if (++samples % progressEvery == 0) {
                const NodeCounts counts = node.counts();
                progress << "  " << f.caseName << " " << std::setw(4) << samples << " s: RSS "
                         << megabytes(memory->residentKb) << ", peak " << megabytes(memory->peakKb)
                         << ", node sent " << megabytes(counts.bytesSent) << " on " << counts.connections
                         << " link(s), " << watch.records() << " records" << std::endl;
            }
        }
        // Catches up on every 10 ms slot that has passed, so a loop 50 ms late types five lines at
        // once and the average stays at 100 lines a second. typedBytes counts only the bytes the
        // pipe took.
        for (; typing && now >= nextType; nextType += milliseconds(10)) {
            char line[128];
            std::snprintf(line, sizeof line,
                          "talk K1ABC soak line %06llu: the node reads none of this, so it waits in the "
                          "queue of the link\n",
                          static_cast<unsigned long long>(++typedLines));
            f.typedBytes += program.type(line);
        }
    }
    // Rounded to the nearest second, e.g. 599.6 s gives 600.
    f.seconds = static_cast<int>(secondsSince(start) + 0.5);
    f.aliveAtEnd = program.running();

    // Does it still answer? A line typed now comes back as its echo in the terminal.
    if (f.aliveAtEnd) {
        // lookFor clears any earlier match, so only rows printed from now on count.
        watch.lookFor("soak probe");
        const auto asked = Clock::now();
        const auto until = asked + seconds(30);
        // The probe is waited for only if both lines went in before the 30 s deadline;
        // answerSeconds includes the typing time.
        if (typeAll(program, "soak probe\nsoak probe, second line\n", until)) {
            while (!watch.found() && Clock::now() < until && program.running())
                program.pump(milliseconds(20));
        }
        f.answered = watch.found();
        if (f.answered)
            f.answerSeconds = secondsSince(asked);
        // One last sample after the probe, so its memory counts towards the peak.
        if (const auto memory = program.memory()) {
            f.peakKb = std::max({f.peakKb, memory->peakKb, memory->residentKb});
            f.largestSampledKb = std::max(f.largestSampledKb, memory->residentKb);
        }
    }
    // Its shutdown ends the link as well: only what it dropped before counts.
    const NodeCounts beforeStop = node.counts();
    f.linksDropped = beforeStop.droppedByClient;
    f.firstDropSeconds = beforeStop.firstDropSeconds;
    const auto stopping = Clock::now();
    // Status after SIGTERM, or 128 plus the signal if it had to be killed.
    f.endStatus = program.terminate(seconds(60));
    f.endSeconds = secondsSince(stopping);
    // Taken after the stop, so these counts include traffic up to shutdown.
    f.node = node.counts();
    f.outputBytes = program.outputBytes();
    f.records = watch.records();
    f.terminalRows = watch.terminalRows();
    f.spotRows = watch.spotRows();
    f.linkDownRows = watch.linkDownRows();
    f.firstLinkDownRow = watch.firstLinkDownRow();
    f.lastMessage = watch.lastMessage();
    if (!settings.keepFolder) {
        std::error_code error;
        std::filesystem::remove_all(f.folder, error);
    }
    return f;
}

void printFigures(std::ostream& out, const SoakFigures& f, long limitKb) {
    out << "case " << f.caseName << "\n";
    if (!f.failure.empty()) {
        out << "  not run: " << f.failure << "\n";
        return;
    }
    // KiB per second over the rounded run time, e.g. 6144000 bytes in 600 s give 10.0; a
    // zero-second run prints 0.
    const double rate = f.seconds > 0 ? static_cast<double>(f.node.bytesSent) / f.seconds / 1024.0 : 0;
    out << "  ran                  " << f.seconds << " s\n"
        << "  peak RSS             " << megabytes(f.peakKb) << (f.peakKb < limitKb ? "  (under " : "  (OVER ")
        << megabytes(limitKb) << ")\n"
        << "  largest sampled RSS  " << megabytes(f.largestSampledKb) << "\n"
        << "  final RSS            " << megabytes(f.finalKb) << "\n"
        << "  node sent            " << f.node.bytesSent << " bytes (" << std::fixed << std::setprecision(1)
        << rate << " KiB/s) on " << f.node.connections << " link(s); received " << f.node.bytesReceived
        << " bytes\n";
    if (f.typedBytes > 0)
        out << "  typed on its input   " << f.typedBytes << " bytes\n";
    out << "  alive at the end     " << (f.aliveAtEnd ? "yes" : "NO") << "\n"
        << "  answered typing      " << (f.answered ? "yes, in " : "NO");
    if (f.answered)
        out << std::setprecision(2) << f.answerSeconds << " s";
    out << "\n  dropped the link     ";
    if (f.linksDropped == 0)
        out << "no\n";
    else
        out << f.linksDropped << " time(s), first after " << std::setprecision(1) << f.firstDropSeconds
            << " s\n";
    if (f.linkDownRows > 0)
        out << "  row shown            \"" << f.firstLinkDownRow << "\" (" << f.linkDownRows
            << " such rows)\n";
    out << "  records printed      " << f.records << " (" << f.terminalRows << " terminal rows, "
        << f.spotRows << " DX rows), " << f.outputBytes << " bytes\n";
    if (!f.lastMessage.empty())
        out << "  last message         " << f.lastMessage << "\n";
    out << "  stopped by SIGTERM   status " << f.endStatus << " after " << std::setprecision(2)
        << f.endSeconds << " s\n";
    if (!f.lastError.empty())
        out << "  last error line      " << f.lastError << "\n";
    // Clears fixed notation for later output on the stream; the last precision set stays.
    out.unsetf(std::ios::floatfield);
}

} // namespace veluna::soak
