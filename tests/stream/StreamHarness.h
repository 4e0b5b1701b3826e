#pragma once

// A receive path with everything it works with, as the engine will own it: settings, a frozen clock at
// 2026-12-12 12:34:30 UTC, four terminal views, and a line handler that decodes each completed line by its
// kind (the first step of the line's processing) and records what it saw.

#include "Clock.h"
#include "CompletedLineHandler.h"
#include "LineDecoders.h"
#include "LineView.h"
#include "ReceivePath.h"
#include "ReceiveState.h"
#include "TDxSpot.h"
#include "TSettings.h"
#include "TerminalHooks.h"
#include "TerminalWriter.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace veluna::testing {

struct SeenLine {
    int connection = 0;
    TMessageKind kind = TMessageKind::mkNone;
    char layout = '?';
    std::string message;
    std::string chatGroup;
    TDxSpot spot;
    bool busy = false;
};

class RecordingHandler : public CompletedLineHandler {
public:
    RecordingHandler(const LineDecoders& decoders, const ReceiveState& state)
        : decoders_(decoders), state_(state) {}
    void handleCompletedLine(const CompletedLine& line) override {
        decoders_.decodeByKind(line.kind, line.layout, line.message, line.chatGroup, line.spot);
        lines.push_back(SeenLine{line.connection, line.kind, line.layout, line.message,
                                 std::string(line.chatGroup), line.spot, state_.Busy});
    }
    std::vector<SeenLine> lines;

private:
    const LineDecoders& decoders_;
    const ReceiveState& state_;
};

class RecordingHooks : public TerminalHooks {
public:
    bool terminalShown(int terminal) const override { return terminal == shown; }
    void focusInputLine(int terminal) override { focused.push_back(terminal); }
    void terminalScrolled(int terminal) override { scrolled.push_back(terminal); }
    bool CaptureWriteLine(int connection, std::string_view line) override {
        captured.push_back(std::to_string(connection) + ":" + std::string(line));
        return !failCapture;
    }
    int shown = 0;
    bool failCapture = false;
    std::vector<int> focused;
    std::vector<int> scrolled;
    std::vector<std::string> captured;
};

inline constexpr double kTestNow = 1797078870.0; // 2026-12-12T12:34:30Z

struct StreamHarness {
    StreamHarness() {
        settings.Interface = 2; // telnet; the serial TNC tests ask for it
        settings.MyCall = "F5XYZ";
    }

    TSettings settings;
    Clock clock = Clock::frozenAt(kTestNow);
    std::array<LineView, 4> views;
    ReceiveState state;
    TDxSpot spot;
    RecordingHooks hooks;
    TerminalWriter writer{{&views[0], &views[1], &views[2], &views[3]}, state, settings, hooks};
    LineDecoders decoders{settings, clock};
    RecordingHandler handler{decoders, state};
    ReceivePath path{state, spot, writer, decoders, settings, hooks, handler};

    // One chunk as a transport delivers it, fed by the next drain.
    void receive(int connection, std::string_view bytes) {
        path.appendReceived(connection, bytes);
        path.drain();
    }
    // The same bytes cut into chunks of the given size, one drain each.
    void receiveInChunks(int connection, std::string_view bytes, std::size_t chunk) {
        for (std::size_t i = 0; i < bytes.size(); i += chunk)
            receive(connection, bytes.substr(i, chunk));
    }
    std::vector<std::string> rows(int terminal) const {
        std::vector<std::string> r;
        const LineView& v = views[static_cast<std::size_t>(terminal - 1)];
        for (std::size_t i = 0; i < v.rowCount(); ++i)
            r.push_back(v.text(i));
        return r;
    }
    TConnectionRx& rx(int connection) { return state.connection(connection); }
    const std::vector<SeenLine>& seen() const { return handler.lines; }
};

// A standard ('P') spot line of 75 bytes: frequency ending in column 24, call from 27, comment from 40,
// time in 71-75.
inline std::string standardSpot(std::string_view spotter, std::string_view freq, std::string_view call,
                                std::string_view comment, std::string_view time) {
    std::string s = "DX de " + std::string(spotter) + ":";
    s.resize(24 - freq.size(), ' ');
    s += std::string(freq) + "  " + std::string(call);
    s.resize(38, ' ');
    s += " " + std::string(comment);
    s.resize(70, ' ');
    return s + std::string(time);
}

} // namespace veluna::testing
