#pragma once

// The receive path: every byte received on the four connections goes through processReceived, which shows
// it in the connection's terminal, classifies the line it belongs to and, when that line is complete,
// hands it to the line handler (the engine's handleCompletedLine).
//
// Hand-over: a completed line is passed to CompletedLineHandler::handleCompletedLine with Busy set; when the
// handler returns, the receive path itself ends the line with ResetLine, which clears Busy. A handler
// therefore never resets the line. Whoever calls handleCompletedLine outside the receive path (the spot
// simulation) calls ResetLine afterwards in the same way.

#include "CompletedLineHandler.h"
#include "LineClassifier.h"
#include "LineCompletion.h"
#include "LineDecoders.h"
#include "ReceiveState.h"
#include "TDxSpot.h"
#include "TSettings.h"
#include "TerminalDisplay.h"
#include "TerminalHooks.h"
#include "TerminalWriter.h"
#include "TncBlankLineFilter.h"

#include <chrono>
#include <functional>
#include <string_view>

namespace veluna {

class ReceivePath {
public:
    ReceivePath(ReceiveState& state, TDxSpot& spot, TerminalWriter& terminals, const LineDecoders& decoders,
                const TSettings& settings, TerminalHooks& hooks, CompletedLineHandler& handler);

    using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

    // The 1 ms drain: feeds what the connections 1..4 have received, one chunk per connection. Does
    // nothing while a line is processed (Busy). The engine only needs to run it while hasPendingInput().
    // With a time limit, a drain that has fed bytes for that long stops; the next drain begins with the
    // connection after the one cut short, whose chunk goes on where it stopped in its turn. A backlog is
    // thus fed in slices between which the event loop runs, each connection's bytes in the same order and
    // with the same result as in one go.
    void drain();
    bool hasPendingInput() const;
    // No limit (zero) unless set.
    void setDrainTimeLimit(
        std::chrono::microseconds limit, SteadyClock now = [] { return std::chrono::steady_clock::now(); });

    // Appends received bytes to the connection's receive buffer, for the next drain.
    void appendReceived(int connection, std::string_view bytes);
    // Feeds a chunk directly, without the receive buffer (the packet engine's frames).
    void feedChunk(int connection, std::string_view bytes);
    // Processes CurrentChar of CurrentConnection.
    void processReceived();

    // Ends the processed line of a connection: its line state is cleared (with the serial TNC blank-line
    // step on connection 1), CurrentMessage and the spot's archive texts are emptied, the spot's per-line
    // flags return to their defaults, and Busy is cleared.
    void ResetLine(int connection);

    TncBlankLineFilter& tncFilter() { return tnc_; }

private:
    // The per-byte step of the drain, kept inline there: it runs for every byte received.
    [[gnu::always_inline]] inline void processChar(int connection, char c);
    void classify(TConnectionRx& rx, char c);
    void handOver(int connection, TConnectionRx& rx);
    static void dropLine(TConnectionRx& rx);
    // A line whose buffer has just passed its limit: an announcement, chat or talk line (completed by its
    // line end alone, however long) keeps its first bytes and the CR and LF it ends with; any other line is
    // dropped (false).
    static bool keepLongLine(TConnectionRx& rx);
    bool serialTnc() const { return settings_.Interface == 0; }

    ReceiveState& state_;
    TDxSpot& spot_;
    const TSettings& settings_;
    CompletedLineHandler& handler_;
    TerminalDisplay display_;
    LineClassifier classifier_;
    LineCompletion completion_;
    TncBlankLineFilter tnc_;
    // Feeds connection n's chunk until it ends or the drain's time is up (false).
    bool feedChunkOf(int n, std::chrono::steady_clock::time_point deadline);

    // While connection 1's chunk is fed: the index of its first byte not yet fed.
    std::size_t unfedOnConnection1_ = 0;
    std::chrono::microseconds drainLimit_{0};
    SteadyClock now_;
    int firstConnection_ = 1; // the connection a drain begins with
};

} // namespace veluna
