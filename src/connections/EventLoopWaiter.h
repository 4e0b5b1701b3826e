#pragma once

// DelayWithEvents on the Qt event loop: a local event loop that a timer ends, so sockets, timers and the
// receive drain run during the wait. Never a busy wait.

#include "Waiter.h"

namespace veluna {

class EventLoopWaiter : public Waiter {
public:
    void DelayWithEvents(int ms) override;
    void processEvents() override;
};

} // namespace veluna
