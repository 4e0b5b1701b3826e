#pragma once

// The automatic reconnection, one tick every 60 seconds while the setting AutoReconnect is on (the owner
// runs the timer). Each tick looks at one connection in turn (1, 2, 3, 4 for ticks 1, 2, 3, 4 and so on)
// and reruns its reconnection script when the link is down. A tick that ran nothing counts a minute of
// silence on every connection with a reconnection script; a connection silent for more than MaxInactivity
// minutes is disconnected and its script run again, since a node that says nothing for so long has usually
// dropped the link without closing it.

#include "ScriptRunner.h"
#include "SendDispatch.h"
#include "Waiter.h"

namespace veluna {

struct ReceiveState;
struct TSettings;

class ReconnectTimer {
public:
    static constexpr int kIntervalMs = 60000;

    ReconnectTimer(const TSettings& settings, SendDispatch& send, ScriptRunner& scripts,
                   ReceiveState& receive, Waiter& waiter)
        : settings_(settings), send_(send), scripts_(scripts), receive_(receive), waiter_(waiter) {}

    void tick();
    int tickCounter() const { return counter_; }

private:
    bool linkDown(int n) const;
    void restartSilent(int n);

    const TSettings& settings_;
    SendDispatch& send_;
    ScriptRunner& scripts_;
    ReceiveState& receive_;
    Waiter& waiter_;
    int counter_ = 0;
};

} // namespace veluna
