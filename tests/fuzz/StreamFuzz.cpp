// libFuzzer target: arbitrary bytes through processReceived on all four connections.
//
// Input: byte 0 chooses settings (interface, wanted families, age limit, small views), byte 1 seeds how
// the rest is cut into chunks and spread over the connections; the rest is the received stream. Besides
// the sanitizers, the target checks what the receive path promises: bounded buffers and messages, archive
// texts of their record sizes, rows no longer than the line length, Busy cleared after every line, and no
// unclassified line whose buffer holds a prefix it should have been classified by.

#include "CompletedLineHandler.h"
#include "LineClassifier.h"
#include "LineDecoders.h"
#include "LineView.h"
#include "ReceivePath.h"
#include "TextUtil.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace veluna;

namespace {

void require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "stream fuzz: %s\n", what);
        std::abort();
    }
}

class CheckingHandler : public CompletedLineHandler {
public:
    CheckingHandler(const LineDecoders& decoders, const ReceiveState& state)
        : decoders_(decoders), state_(state) {}
    void handleCompletedLine(const CompletedLine& line) override {
        using enum TMessageKind;
        require(state_.Busy, "handed over without Busy");
        require(line.message.size() <= 255, "message over 255 bytes");
        decoders_.decodeByKind(line.kind, line.layout, line.message, line.chatGroup, line.spot);
        const TDxSpot& s = line.spot;
        require(s.ArchiveLine.size() <= 79, "archive line over 79 bytes");
        if (line.kind == mkDx)
            require(s.ArchiveLine.size() == 79 && s.Call.size() == 12, "DX record not 79 bytes");
        if (isWwvFamily(line.kind))
            require(s.ArchiveLine.size() == 78, "bulletin record not 78 bytes");
        if (isAnnouncementKind(line.kind) || line.kind == mkChat || line.kind == mkTalk)
            require(s.LongArchiveLine.size() == 160, "message record not 160 bytes");
    }

private:
    const LineDecoders& decoders_;
    const ReceiveState& state_;
};

bool containsNameDe(std::string_view buffer, const std::string& name) {
    return buffer.find(cut(name + " de ", 19)) != std::string_view::npos;
}

struct Rig {
    explicit Rig(std::uint8_t flags) {
        settings.Interface = (flags & 1) ? 0 : 2;
        settings.ShowDX = flags & 2;
        settings.ShowWWV = flags & 4;
        settings.ShowANN = flags & 8;
        settings.ShowTalk = settings.ShowChat = flags & 16;
        settings.DeltaTime = (flags & 32) ? 10 : 0;
        if (flags & 64) {
            settings.MaxLineLength = 7;
            settings.MaxLinesMonitor = 15;
        }
        settings.MyCall = (flags & 128) ? "" : "F5XYZ";
        settings.ChatGroupList = {"JAPAN", "", "QRP"};
    }

    void check() const {
        require(!state.Busy, "Busy left set");
        for (const TConnectionRx& rx : state.Connections) {
            // A long announcement, chat or talk line keeps its CR and LF beyond the limit.
            require(rx.ClassifyBuffer.size() <= kClassifyLimit + 2, "classification buffer over its limit");
            require(rx.Message.size() <= 255, "collected message over 255 bytes");
            if (rx.Kind != TMessageKind::mkNone)
                continue;
            require(rx.Layout == '?', "layout kept by an unclassified line");
            for (std::size_t i = 0; i < LineClassifier::kPrefixCount; ++i)
                require(rx.ClassifyBuffer.find(LineClassifier::prefix(i)) == std::string::npos,
                        "unclassified line holds a prefix");
            if (!settings.MyCall.empty())
                require(!containsNameDe(rx.ClassifyBuffer, settings.MyCall) &&
                            !containsNameDe(rx.ClassifyBuffer, lower(settings.MyCall)),
                        "unclassified line holds the talk prefix");
        }
        for (const LineView& v : views)
            for (std::size_t i = 0; i < v.rowCount(); ++i)
                require(v.text(i).size() <= static_cast<std::size_t>(settings.MaxLineLength), "row too long");
    }

    TSettings settings;
    Clock clock = Clock::frozenAt(1797078870.0);
    std::array<LineView, 4> views;
    ReceiveState state;
    TDxSpot spot;
    TerminalHooks hooks;
    TerminalWriter writer{{&views[0], &views[1], &views[2], &views[3]}, state, settings, hooks};
    LineDecoders decoders{settings, clock};
    CheckingHandler handler{decoders, state};
    ReceivePath path{state, spot, writer, decoders, settings, hooks, handler};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    Rig rig(data[0]);
    std::uint32_t lcg = data[1] * 2654435761u + 1;
    const auto next = [&] {
        lcg = lcg * 1664525u + 1013904223u;
        return lcg >> 8;
    };
    const std::string_view stream(reinterpret_cast<const char*>(data + 2), size - 2);
    for (std::size_t at = 0; at < stream.size();) {
        const std::size_t length = 1 + next() % 96;
        const std::string_view chunk = stream.substr(at, length);
        at += chunk.size();
        const int connection = 1 + static_cast<int>(next() % 4);
        switch (next() % 3) {
        case 0: // the packet engine's direct feed
            rig.path.feedChunk(connection, chunk);
            rig.check();
            break;
        case 1: // received now, drained at the next tick
            rig.path.appendReceived(connection, chunk);
            rig.path.drain();
            rig.check();
            break;
        default: // received, the tick comes later
            rig.path.appendReceived(connection, chunk);
            break;
        }
    }
    while (rig.path.hasPendingInput())
        rig.path.drain();
    rig.check();
    return 0;
}
