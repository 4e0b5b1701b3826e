#pragma once

// Writes to the four terminal views: new rows, continued rows, trimming, and keeping the shown terminal
// scrolled to its end.

#include "LineView.h"
#include "ReceiveState.h"
#include "TSettings.h"
#include "TerminalHooks.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace veluna {

class TerminalWriter {
public:
    TerminalWriter(const std::array<LineView*, kConnections>& views, ReceiveState& state,
                   const TSettings& settings, TerminalHooks& hooks)
        : views_(views), state_(state), settings_(settings), hooks_(hooks) {}

    LineView& view(int terminal) { return *views_[static_cast<std::size_t>(terminal - 1)]; }

    // Adds text as a new row of terminal n (or fills its empty first row), wrapped at MaxLineLength;
    // rows added by wrapping get wrapCode when it is not 0. Every write leaves the terminal within
    // MaxLinesMonitor rows. Returns how many rows the text took: the last rows of the terminal.
    std::size_t WriteRow(int terminal, std::string_view text, int wrapCode = 0);
    // Appends text to the last row of terminal n, wrapping what no longer fits into new rows.
    void ContinueLastRow(int terminal, std::string_view text, int wrapCode = 0);
    // Removes the 10 oldest rows of terminal n.
    void TrimTerminal(int terminal);
    // Trims every terminal that holds more rows than MaxLinesMonitor until it no longer does.
    void trimOverLimit();
    // When terminal n is frozen but its top row is within three rows of the end, scrolls to the end and
    // unfreezes it.
    void releaseFrozenScroll(int terminal);

private:
    void afterWrite(int terminal);
    // Trims terminal n until it holds no more rows than MaxLinesMonitor.
    void trimToLimit(int terminal);

    std::array<LineView*, kConnections> views_;
    ReceiveState& state_;
    const TSettings& settings_;
    TerminalHooks& hooks_;
};

} // namespace veluna
