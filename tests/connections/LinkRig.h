/*
 * Wires the connection classes to one shared set of settings, texts, terminal rows, waiter and
 * observer, over four recording sockets, one serial port and a scripted packet engine, so that a
 * test can drive links by hand and read back what each part wrote or was told. Members are built
 * in declaration order, which the wiring needs: the writer takes the views, the telnet links take
 * the sockets, the send dispatch takes telnet, serial and agw, and the script runner, input,
 * sender and reconnect timer all take send. Connections are numbered 1 to 4 and map to array
 * element n-1. connect and disconnect change a socket's flag and raise the matching telnet event
 * together.
 */
#pragma once

// The connection logic put together with stand-ins for its transports: sockets and a serial port that
// record what is written, a packet engine that plays frames, a waiter that counts its waits and plays the
// events a test gives it. The language texts are the shipped English ones.

#include "AgwLink.h"
#include "CaptureFiles.h"
#include "LanguageFile.h"
#include "LanguageText.h"
#include "LineView.h"
#include "OperatorInput.h"
#include "ReceiveState.h"
#include "ReconnectTimer.h"
#include "RecordingNotifier.h"
#include "ScriptFolder.h"
#include "ScriptRunner.h"
#include "SendDispatch.h"
#include "TSettings.h"
#include "TelnetLinks.h"
#include "TempDir.h"
#include "TerminalHooks.h"
#include "TerminalRows.h"
#include "TerminalWriter.h"
#include "TextSender.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace veluna::testing {

// Records each open target as "host:port". open and close drive the connecting flag, while
// connectedNow changes only when the test sets it, as LinkRig::connect and disconnect do.
class FakeSocket : public TcpTransport {
public:
    bool open(const std::string& host, const std::string& port) override {
        opens.push_back(host + ":" + port);
        // A refused open leaves the socket not connecting, so it reports idle again at once.
        connecting = openSucceeds;
        return openSucceeds;
    }
    void close() override {
        ++closes;
        connecting = false;
    }
    // Idle only while the socket is neither connecting nor connected.
    bool idle() const override { return !connecting && !connectedNow; }
    std::size_t freeSpace() const override { return free; }
    void write(std::string_view bytes) override { written += bytes; }

    std::vector<std::string> opens;
    std::string written;
    bool openSucceeds = true;
    bool connecting = false;
    bool connectedNow = false;
    int closes = 0;
    std::size_t free = 8192;
};

// Open state and free space are whatever the test sets; every write is appended to written.
class FakeSerial : public SerialTransport {
public:
    bool isOpen() const override { return open; }
    std::size_t freeSpace() const override { return free; }
    void write(std::string_view bytes) override { written += bytes; }
    bool open = true;
    std::size_t free = 4096;
    std::string written;
};

// Never sleeps. Each delay is counted and its milliseconds summed, and onDelay gets the count
// after the increment, so steps start at 1 and keep counting across calls on the same rig.
class FakeWaiter : public Waiter {
public:
    void DelayWithEvents(int ms) override {
        ++delays;
        waitedMs += ms;
        if (onDelay)
            onDelay(delays);
    }
    // Same scheme as DelayWithEvents, with its own counter and callback.
    void processEvents() override {
        ++processed;
        if (onProcess)
            onProcess(processed);
    }
    int delays = 0;
    long waitedMs = 0;
    int processed = 0;
    std::function<void(int)> onDelay;
    std::function<void(int)> onProcess;
};

// load succeeds only when loadable is set and AGWClose unloads again. AGWStartPoll ignores its
// arguments and returns accepts, each AGWPutData is recorded in puts, and AGWGetData hands out the
// queued frames oldest first.
class FakeEngine : public AgwEngine {
public:
    struct Put {
        std::string destination, data;
        char kind;
        int port;
    };
    // The assignment both stores and returns loadable.
    bool load() override { return isLoaded = loadable; }
    bool loaded() const override { return isLoaded; }
    bool AGWStartPoll(const std::string&, const std::string&) override { return accepts; }
    void AGWPutData(const std::string& destination, const std::string& data, char kind, int port) override {
        puts.push_back({destination, data, kind, port});
    }
    std::optional<AgwFrame> AGWGetData() override {
        // With no frame queued the engine has nothing to give.
        if (frames.empty())
            return std::nullopt;
        AgwFrame f = frames.front();
        frames.pop_front();
        return f;
    }
    void AGWClose() override { isLoaded = false; }

    bool loadable = true, isLoaded = false, accepts = true;
    std::deque<AgwFrame> frames;
    std::vector<Put> puts;
};

// Flattens each report into a string: statuses as "status|caption", captures as the connection
// number followed by "+" or "-".
class RecordingObserver : public ConnectionObserver {
public:
    void directoryStatus(const std::string& status, const std::string& caption) override {
        statuses.push_back(status + "|" + caption);
    }
    void packetLabelChanged(const std::string& label) override { packetLabel = label; }
    void captureChanged(int n, bool active) override {
        captures.push_back(std::to_string(n) + (active ? "+" : "-"));
    }
    std::vector<std::string> statuses;
    std::vector<std::string> captures;
    // "?" tells a test that no packet label was ever reported.
    std::string packetLabel = "?";
};

struct LinkRig {
    TempDir dir;
    TSettings settings;
    LanguageText texts;
    RecordingNotifier notifier;
    RecordingObserver observer;
    std::array<LineView, 4> views;
    ReceiveState receive;
    TerminalHooks hooks;
    // The four views in connection order, so view k+1 serves connection k+1.
    TerminalWriter writer{{&views[0], &views[1], &views[2], &views[3]}, receive, settings, hooks};
    TerminalRows rows{writer, receive, settings};
    FakeWaiter waiter;
    std::array<FakeSocket, 4> sockets;
    // Socket element k serves connection k+1, the same mapping socket(n) uses.
    TelnetLinks telnet{{&sockets[0], &sockets[1], &sockets[2], &sockets[3]}, rows, texts, waiter, observer};
    FakeSerial serial;
    FakeEngine engine;
    std::string outgoing;
    std::string fedToTerminal1;
    // Text the packet link hands to terminal 1 piles up in fedToTerminal1. outgoing is shared with
    // the send dispatch below.
    AgwLink agw{engine,  settings, texts, rows, outgoing, [this](std::string_view t) { fedToTerminal1 += t; },
                observer};
    SendDispatch send{settings, telnet, serial, agw, outgoing};
    ScriptFolder folder{dir.path(), texts, notifier};
    int current = 1;
    // The current connection is read through the lambda at each call, so a test can change current
    // after the rig is built.
    ScriptRunner scripts{settings, texts,   notifier, folder,   send,
                         rows,     receive, waiter,   observer, [this] { return current; }};
    CaptureFiles captures{receive, observer};
    OperatorInput input{settings, texts, notifier, send, scripts, rows, captures, [this] { return current; }};
    TextSender sender{settings, send, rows, waiter};
    ReconnectTimer reconnect{settings, send, scripts, receive, waiter};

    // The language load reports into a local notifier, so its messages never reach the notifier
    // that tests inspect.
    LinkRig() {
        RecordingNotifier quiet;
        LoadLanguageFile(VELUNA_DATA, "ENU", texts, quiet);
        // With interface 2 the directory's connects go over the sockets; the DirectoryConnect
        // tests show that 0 and 1 do not.
        settings.Interface = 2;
    }

    // The socket of connection n comes up (or goes down) as its events would say.
    void connect(int n) {
        // n must lie in 1 to 4. The flag is set before the event, so the socket is already no
        // longer idle when the links react to it.
        sockets[static_cast<std::size_t>(n - 1)].connectedNow = true;
        // "node.example" is the host the links are told of; the directory status test expects it
        // after the status text.
        telnet.onConnected(n, "node.example");
    }
    void disconnect(int n) {
        sockets[static_cast<std::size_t>(n - 1)].connectedNow = false;
        telnet.onDisconnected(n);
    }
    FakeSocket& socket(int n) { return sockets[static_cast<std::size_t>(n - 1)]; }
    LineView& view(int n) { return views[static_cast<std::size_t>(n - 1)]; }
    // Empty until the view's first row is written, otherwise the text of every row in order.
    std::vector<std::string> rowsOf(int n) {
        std::vector<std::string> r;
        LineView& v = view(n);
        if (!v.firstRowWritten())
            return r;
        for (std::size_t i = 0; i < v.rowCount(); ++i)
            r.push_back(v.text(i));
        return r;
    }
    void writeScript(const std::string& name, const std::string& text) {
        // Creating the folder first lets a test write a script on a fresh rig.
        std::filesystem::create_directories(dir / "scripts");
        writeBytes(dir / "scripts" / name, text);
    }
};

} // namespace veluna::testing
