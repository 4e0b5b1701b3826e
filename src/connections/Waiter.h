#pragma once

// The waits inside connection operations (room in a transmit buffer, a disconnect, a script's awaited
// text) keep the program running: the event loop serves sockets, timers and received data meanwhile, so
// that anything may happen inside a wait. The Qt implementation is EventLoopWaiter; tests of the plain
// logic use a waiter that plays the events they need.

namespace veluna {

class Waiter {
public:
    virtual ~Waiter() = default;
    // Waits at least ms milliseconds, serving events all the while.
    virtual void DelayWithEvents(int ms) = 0;
    // Serves the events already waiting, without waiting for more.
    virtual void processEvents() = 0;
};

} // namespace veluna
