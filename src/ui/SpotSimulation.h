#pragma once

// Hands a simulated spot line to the engine as if the node of a terminal's connection had sent it: shown in
// the terminal, then evaluated with the archive left out, then the line state is reset as after any
// received line.

#include "EngineParts.h"

#include <functional>
#include <string>

namespace veluna {

class SpotSimulation {
public:
    static constexpr int kBusyWaitSteps = 50;

    // waitStep waits about 100 ms while the event loop runs; it is called while a received line is being
    // processed, at most kBusyWaitSteps times.
    SpotSimulation(EngineParts& parts, std::function<void()> waitStep)
        : parts_(parts), waitStep_(std::move(waitStep)) {}

    // terminalFollows: the terminal is shown and not held, so its view moves to the new row.
    void hand(int terminal, const std::string& line, bool terminalFollows);

private:
    EngineParts& parts_;
    std::function<void()> waitStep_;
};

} // namespace veluna
