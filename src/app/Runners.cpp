#include "Runners.h"

#include "AnnouncementThread.h"
#include "Connections.h"
#include "Engine.h"
#include "SingleInstance.h"
#include "ViewRecords.h"
#include "WavFileWriter.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <ostream>
#include <unistd.h>

namespace veluna {

namespace {

EngineOptions engineOptions(const CommandLine& line, SecretVault* vault, Clock clock) {
    EngineOptions o;
    o.dataFolder = line.dataFolder.empty() ? std::filesystem::path(".") : line.dataFolder;
    o.storeFile = line.storeFile;
    o.clock = clock;
    o.vault = vault;
    o.connections = line.mode == RunMode::Headless;
    return o;
}

void printLines(std::ostream& out, const std::vector<std::string>& lines) {
    for (const auto& l : lines)
        out << l << '\n';
}

} // namespace

int runReplay(const CommandLine& line, std::ostream& out, std::ostream& err, SecretVault* vault) {
    std::string error;
    const auto read = readWholeFile(line.file, &error);
    if (!read) {
        err << "veluna: " << error << std::endl;
        return 1;
    }
    const std::string& bytes = *read;

    RecordingHooks hooks;
    TerminalHooks terminalHooks;
    // A replay stands at the instant --clock gives, so that its dates and ages do not depend on the day.
    const Clock clock = line.clockStart ? Clock::frozenAt(*line.clockStart) : Clock();
    Engine engine(engineOptions(line, vault, clock), hooks, terminalHooks, hooks);
    if (auto fatal = engine.startUp()) {
        err << *fatal << std::endl;
        return 3;
    }
    engine.checkDxccPrefixesOnce();

    // With --audio-capture the announcements are rendered into a WAV file once the stream is in.
    std::unique_ptr<WavFileWriter> capture;
    std::unique_ptr<AnnouncementThread> sound;
    if (!line.audioCapture.empty()) {
        capture = std::make_unique<WavFileWriter>(line.audioCapture);
        std::string error;
        if (!capture->open(&error)) {
            err << "veluna: cannot write " << line.audioCapture.string() << ": " << error << std::endl;
            return 1;
        }
        sound = std::make_unique<AnnouncementThread>(engine.parts().queue(), engine.parts().soundFlags(),
                                                     *capture, engine.dataFolder());
        sound->ApplySettings(engine.settings());
        if (engine.settings().SpeechSpelling || engine.settings().CwWavSpelling)
            sound->LoadSoundSet();
    }

    ReceivePath& receive = engine.parts().receivePath();
    const std::size_t chunk = line.replay.chunk;
    for (std::size_t pos = 0; pos < bytes.size(); pos += chunk) {
        receive.appendReceived(line.replay.connection, std::string_view(bytes).substr(pos, chunk));
        engine.drainOnce();
    }
    while (engine.hasPendingInput())
        engine.drainOnce();
    if (sound) {
        sound->Drain();
        sound->Shutdown();
    }

    for (ViewId id : kAllViews)
        printRows(out, id, engine.parts().view(id));
    printLines(out, hooks.announcements);
    for (ViewId id : kAllViews) {
        const std::string& info = engine.parts().pipeline().state().info(id);
        if (!info.empty())
            out << infoRecord(id, info) << '\n';
    }
    printLines(out, hooks.messages);
    out.flush();
    return 0;
}

namespace {

// Prints the records of a headless run as they happen: terminal rows once their line has ended, the rows a
// line added to the spot views after it was processed, announcements and messages at once.
class LivePrinter : public UserNotifier, public PipelineHooks {
public:
    LivePrinter(std::ostream& out, EngineParts*& parts) : out_(out), parts_(parts) {}

    void show(BoxKind kind, const std::string& text) override { print(messageRecord(kind, text)); }
    bool ask(BoxKind kind, const std::string& text) override {
        print(messageRecord(kind, text));
        return true;
    }
    void announced(const TAnnouncement& a) override { print(announceRecord(a)); }
    void lineProcessed(int) override {
        for (ViewId id : {ViewId::DX, ViewId::Alarm, ViewId::LOTW})
            flush(id, false);
        for (ViewId id : {ViewId::T1, ViewId::T2, ViewId::T3, ViewId::T4})
            flush(id, true);
    }
    // Rows of every view not printed yet; with completeOnly the last row waits, its line may go on.
    void flush(ViewId id, bool completeOnly) {
        if (!parts_)
            return;
        const LineView& view = parts_->view(id);
        auto& printed = printed_[static_cast<std::size_t>(id)];
        const std::size_t rows = view.firstRowWritten() ? view.rowCount() : 0;
        if (printed.second != &view || printed.first > rows)
            printed = {rows > printed.first ? printed.first : 0, &view};
        const std::size_t end = completeOnly && rows > 0 ? rows - 1 : rows;
        for (; printed.first < end; ++printed.first)
            print(rowRecord(id, view.code(printed.first), view.text(printed.first)));
    }
    // Trimming moves rows up; what was printed moves with them.
    void trimmed(ViewId id, std::size_t count) {
        auto& printed = printed_[static_cast<std::size_t>(id)];
        printed.first = printed.first > count ? printed.first - count : 0;
    }

private:
    void print(const std::string& record) { out_ << record << std::endl; }

    std::ostream& out_;
    EngineParts*& parts_;
    std::array<std::pair<std::size_t, const LineView*>, 7> printed_{};
};

// Follows trimming of a view so that the printer's count stays right.
class TrimFollower : public LineViewListener {
public:
    TrimFollower(LivePrinter& printer, ViewId id) : printer_(printer), id_(id) {}
    // A new terminal row means the rows before it are complete: they are printed now.
    void rowsAppended(std::size_t, std::size_t) override {
        if (id_ == ViewId::T1 || id_ == ViewId::T2 || id_ == ViewId::T3 || id_ == ViewId::T4)
            printer_.flush(id_, true);
    }
    void rowChanged(std::size_t) override {}
    void rowsRemovedFromTop(std::size_t count) override { printer_.trimmed(id_, count); }
    void viewCleared() override { printer_.trimmed(id_, static_cast<std::size_t>(-1)); }

private:
    LivePrinter& printer_;
    ViewId id_;
};

int signalPipe[2] = {-1, -1};

extern "C" void onTerminate(int) {
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
}

} // namespace

namespace {

// Each whole line of pending goes to the current terminal's input line as if typed and entered there.
void sendTypedLines(Connections& connections, std::string& pending) {
    for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
        std::string typed = pending.substr(0, end);
        pending.erase(0, end + 1);
        if (!typed.empty() && typed.back() == '\r')
            typed.pop_back();
        connections.input().enter(connections.currentTerminal(), typed);
    }
}

} // namespace

int runHeadless(const CommandLine& line, std::ostream& out, std::ostream& err, SecretVault* vault) {
    SingleInstance instance(line.storeFile.empty() ? SettingsStore::defaultPath() : line.storeFile, [] {});
    if (!instance.acquire())
        return 1;

    EngineParts* parts = nullptr;
    LivePrinter printer(out, parts);
    TerminalHooks terminalHooks;
    const Clock clock = line.clockStart ? Clock::startingAt(*line.clockStart) : Clock();
    Engine engine(engineOptions(line, vault, clock), printer, terminalHooks, printer);
    parts = &engine.parts();
    if (line.terminal != 0)
        engine.connections().setCurrentTerminal(line.terminal);
    std::vector<std::unique_ptr<TrimFollower>> followers;
    for (ViewId id : kAllViews) {
        followers.push_back(std::make_unique<TrimFollower>(printer, id));
        engine.parts().view(id).setListener(followers.back().get());
    }
    if (auto fatal = engine.startUp()) {
        err << *fatal << std::endl;
        return 3;
    }
    engine.checkDxccPrefixesOnce();

    // SIGTERM and SIGINT end the run through the event loop, so that the shutdown runs.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        err << "veluna: cannot watch for signals" << std::endl;
        return 1;
    }
    std::signal(SIGTERM, onTerminate);
    std::signal(SIGINT, onTerminate);
    QSocketNotifier terminateNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&terminateNotifier, &QSocketNotifier::activated, [] { QCoreApplication::quit(); });

    // Lines typed on standard input go to the current terminal's input line; the end of input ends the run.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    std::string pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buf[4096];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(buf, static_cast<std::size_t>(n));
        // A send may wait with the event loop running; the lines after it wait their turn.
        input.setEnabled(false);
        sendTypedLines(engine.connections(), pending);
        for (ViewId id : {ViewId::T1, ViewId::T2, ViewId::T3, ViewId::T4})
            printer.flush(id, true);
        input.setEnabled(true);
    });

    QCoreApplication::exec();
    for (ViewId id : kAllViews)
        printer.flush(id, false);
    engine.shutdown();
    for (ViewId id : kAllViews)
        engine.parts().view(id).setListener(nullptr);
    return 0;
}

} // namespace veluna
