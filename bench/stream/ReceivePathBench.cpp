// Bytes per second through processReceived for a node's stream as it runs on a busy evening: mostly
// "DX de " spots in both layouts, some PC11 records, WWV and WCY bulletins, announcements, talk and plain
// node text, fed in chunks of 512 bytes through the receive buffer and the drain.

#include "CompletedLineHandler.h"
#include "LineDecoders.h"
#include "LineView.h"
#include "ReceivePath.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>

using namespace veluna;

namespace {

// The multiply keeps only the low 32 bits by unsigned wrap-around. For example, the first call
// from 12345 leaves state 87628868, and 87628868 >> 8 is 342300, so next(24) gives 12.
struct Lcg {
    std::uint32_t state = 12345;
    std::uint32_t next(std::uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    }
};

// Pads so the frequency ends at column 24, the call starts at 26, the comment at 39 and the time
// at 70. A prefix longer than the space before the frequency is cut.
std::string standardSpot(const std::string& spotter, const std::string& freq, const std::string& call,
                         const std::string& comment, const std::string& time) {
    std::string s = "DX de " + spotter + ":";
    s.resize(24 - freq.size(), ' ');
    s += freq + "  " + call;
    s.resize(38, ' ');
    s += " " + comment;
    s.resize(70, ' ');
    return s + time;
}

// Places the dot at index 23 whatever the frequency's length, e.g. for "7003.5" padding to 19. The
// call sits at column 26, and the time comes before the comment.
std::string compactSpot(const std::string& spotter, const std::string& freq, const std::string& call,
                        const std::string& comment, const std::string& time) {
    std::string s = "DX de " + spotter + ":";
    s.resize(24 - freq.find('.') - 1, ' ');
    s += freq;
    s.resize(26, ' ');
    s += call;
    s.resize(39, ' ');
    return s + time + " " + comment;
}

// The fixed seed makes the same stream on every run. The shares of the line kinds are 70, 10, 5,
// 3, 2, 4, 2 and 4 percent, from the thresholds on kind.
std::string eveningStream(std::size_t lines) {
    static const char* spotters[] = {"K1ABC",  "W3LPL", "DL1ABC", "G4ABC-2",
                                     "JA1XYZ", "VE7CC", "OH2BH",  "F5AB"};
    static const char* calls[] = {"JA1XYZ", "VK9XX", "3D2AG",  "ZS6XX", "5X1XX",
                                  "T32XX",  "EA8XX", "KH6ABC", "A71A"};
    static const char* comments[] = {
        "CQ DX up 2", "599 nice sig", "+5dB tropo", "FT8 -12dB", "RTTY", "", "QSX 14195-14200 loud in EU"};
    static const char* freqs[] = {"14025.0", "7003.5", "21074.0", "3503.0", "28495.0", "144300.0", "18100.0"};
    Lcg r;
    std::string s;
    char time[8];
    for (std::size_t i = 0; i < lines; ++i) {
        std::snprintf(time, sizeof time, "%02u%02uZ", r.next(24), r.next(60));
        const std::string spotter = spotters[r.next(8)];
        const std::string call = calls[r.next(9)];
        const std::string comment = comments[r.next(7)];
        const std::string freq = freqs[r.next(7)];
        const std::uint32_t kind = r.next(100);
        if (kind < 70)
            s += standardSpot(spotter, freq, call, comment, time);
        else if (kind < 80)
            s += compactSpot(spotter, freq, call, comment, time);
        else if (kind < 85)
            s += "PC11^" + freq + "^" + call + "^12-Dec-2026^" + time + "^" + comment + "^" + spotter +
                 "^GB7DJK^H96^~";
        else if (kind < 88)
            s += "WWV de W0MU <18Z> :   SFI=145, A=8, K=2, No Storms -> No Storms";
        else if (kind < 90)
            s += "WCY de DK0WCY-1 <12> : K=2 expK=3 A=9 R=34 SFI=81 SA=qui GMF=qui Au=no";
        else if (kind < 94)
            s += "To ALL de " + spotter + " <1230Z>: Contest this weekend, please QRX on the hour";
        else if (kind < 96)
            s += "F5XYZ de " + spotter + ": are you QRV on 20m? I can hear you weakly";
        else
            s += "Node GB7DJK: " + std::to_string(i) + " users connected, cluster uptime 12 days";
        // Each line ends in CRLF, like a node's text.
        s += "\r\n";
    }
    return s;
}

class CountingHandler : public CompletedLineHandler {
public:
    explicit CountingHandler(const LineDecoders* decoders) : decoders_(decoders) {}
    // Counts every completed line; with no decoders it only counts.
    void handleCompletedLine(const CompletedLine& line) override {
        if (decoders_)
            decoders_->decodeByKind(line.kind, line.layout, line.message, line.chatGroup, line.spot);
        ++lines;
    }
    std::size_t lines = 0;

private:
    const LineDecoders* decoders_;
};

void run(benchmark::State& st, bool decode) {
    const std::string stream = eveningStream(20000);
    TSettings settings;
    settings.Interface = 2;
    settings.MyCall = "F5XYZ";
    // A frozen clock, so every iteration sees the same time.
    const Clock clock = Clock::frozenAt(1797078870.0);
    std::array<LineView, 4> views;
    ReceiveState state;
    TDxSpot spot;
    TerminalHooks hooks;
    TerminalWriter writer{{&views[0], &views[1], &views[2], &views[3]}, state, settings, hooks};
    LineDecoders decoders{settings, clock};
    CountingHandler handler(decode ? &decoders : nullptr);
    // The same path and receive state process the stream again on each iteration.
    ReceivePath path{state, spot, writer, decoders, settings, hooks, handler};
    constexpr std::size_t kChunk = 512;
    for (auto _ : st) {
        // The last chunk may be shorter than 512 bytes, since substr cuts at the end.
        for (std::size_t at = 0; at < stream.size(); at += kChunk) {
            // Draining after each chunk means lines split across chunks go through the receive
            // buffer.
            path.appendReceived(1, std::string_view(stream).substr(at, kChunk));
            path.drain();
        }
    }
    // Bytes over all iterations, so the report gives bytes per second.
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * stream.size()));
    // handler.lines adds up over all iterations, and kIsRate divides it by the elapsed time to
    // give lines per second.
    st.counters["lines"] =
        benchmark::Counter(static_cast<double>(handler.lines), benchmark::Counter::kIsRate);
}

// The receive path alone: display, classification, layout detection, node records, completion.
void BM_ReceivePath(benchmark::State& st) {
    run(st, false);
}
// The same with every completed line decoded by its kind, as the line's processing starts.
void BM_ReceivePathAndDecoders(benchmark::State& st) {
    run(st, true);
}

} // namespace

// Both are reported in milliseconds per pass over the 20000-line stream.
BENCHMARK(BM_ReceivePath)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceivePathAndDecoders)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
