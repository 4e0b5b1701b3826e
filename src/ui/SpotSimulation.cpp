/*
 * Feeds one typed spot line through the same steps as a received line. It waits for any line
 * already in progress, shows the new line in the terminal's view, marks the receive state and the
 * spot as a simulated DX line, hands it to the pipeline, then resets the line state.
 */
#include "SpotSimulation.h"

namespace veluna {

void SpotSimulation::hand(int terminal, const std::string& line, bool terminalFollows) {
    ReceiveState& state = parts_.receiveState();
    // The wait is bounded by kBusyWaitSteps. Busy is then cleared whether or not the earlier line
    // has finished.
    for (int step = 0; state.Busy && step < kBusyWaitSteps; ++step) {
        if (waitStep_)
            waitStep_();
    }
    state.Busy = false;

    LineView& view = parts_.view(terminalView(terminal));
    view.WriteRow(line);
    if (terminalFollows)
        view.scrollToEnd();

    TConnectionRx& rx = state.connection(terminal);
    state.CurrentConnection = terminal;
    state.CurrentMessage = line;
    rx.Kind = TMessageKind::mkDx;
    rx.Layout = 'P';
    TDxSpot& spot = parts_.spot();
    spot.Simulated = true;
    state.Busy = true;
    parts_.pipeline().handleCompletedLine(
        CompletedLine{terminal, TMessageKind::mkDx, 'P', state.CurrentMessage, {}, spot});
    parts_.receivePath().ResetLine(terminal);
}

} // namespace veluna
