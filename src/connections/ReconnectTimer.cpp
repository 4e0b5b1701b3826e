/*
 * Drives automatic reconnection from a periodic tick. linkDown decides per interface whether a
 * connection is down, and restartSilent disconnects a silent link before rerunning its script. One
 * tick runs at most one script directly; when it runs none, it adds to the inactivity counts
 * instead.
 */
#include "ReconnectTimer.h"

#include "EscCommand.h"
#include "ReceiveState.h"
#include "TSettings.h"

namespace veluna {

bool ReconnectTimer::linkDown(int n) const {
    if (n == 1) {
        if (settings_.Interface == 1)
            return !send_.agw().Linked();
        if (settings_.Interface != 2)
            return false; // the serial TNC keeps its own links
    }
    return !send_.telnet().state(n).Connected;
}

void ReconnectTimer::tick() {
    ++counter_;
    // counter_ 5 gives k 1, so connection 1; counter_ 8 gives k 0, so connection 4.
    const int k = counter_ % 4;
    const int n = k == 0 ? 4 : k;
    const std::string script = send_.telnet().state(n).ReconnectScript;
    if (!script.empty() && linkDown(n)) {
        scripts_.RunScript(script);
        return;
    }
    for (int c = 1; c <= 4; ++c) {
        if (send_.telnet().state(c).ReconnectScript.empty())
            continue;
        int& silent = receive_.connection(c).InactivityCount;
        silent += 1;
        if (silent > settings_.MaxInactivity)
            restartSilent(c);
    }
}

void ReconnectTimer::restartSilent(int n) {
    const std::string disconnect = {kEsc, 'D'};
    if (send_.isTcp(n)) {
        send_.telnet().runEscCommand(n, disconnect);
        // Waits up to 500 × 10 ms, about 5 s, for the telnet link to report that it is no longer
        // connected.
        for (int i = 0; i < 500 && send_.telnet().state(n).Connected; ++i)
            waiter_.DelayWithEvents(10);
    } else if (settings_.Interface == 0) {
        // Serial and AGW give no disconnect state here, so the disconnect is sent twice with fixed
        // 500 ms waits, about 1 s in all.
        send_.writeSerial(disconnect);
        waiter_.DelayWithEvents(500);
        send_.writeSerial(disconnect);
        waiter_.DelayWithEvents(500);
    } else {
        send_.agw().runEscCommand(disconnect);
        waiter_.DelayWithEvents(500);
        send_.agw().runEscCommand(disconnect);
        waiter_.DelayWithEvents(500);
    }
    // The script may have been cleared by a "B" typed during the waits.
    const std::string script = send_.telnet().state(n).ReconnectScript;
    if (!script.empty())
        scripts_.RunScript(script);
}

} // namespace veluna
