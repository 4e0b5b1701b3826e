#pragma once

// What the windows follow of the connections. Every method has a default that does nothing, so a run
// without windows needs no observer of its own.

#include <string>

namespace veluna {

class ConnectionObserver {
public:
    virtual ~ConnectionObserver() = default;

    // Connected or NodeLabel of connection n changed; the main window's connection label shows the
    // current terminal's NodeLabel while it is connected and is cleared when it is not.
    virtual void connectionChanged(int /*connection*/) {}
    // The packet engine's link label of connection 1: two spaces and the station, or empty.
    virtual void packetLabelChanged(const std::string& /*label*/) {}
    // The node directory window: its status text and the caption of its connect button (language
    // entry 39 connect, 40 disconnect).
    virtual void directoryStatus(const std::string& /*status*/, const std::string& /*buttonCaption*/) {}
    // The keyboard focus goes back to terminal n's input line.
    virtual void focusInputLine(int /*terminal*/) {}
    // A script started or ended: the script manager's buttons follow.
    virtual void scriptRunning(bool /*running*/) {}
    // The capture of terminal n was started or stopped (also when a write error stopped it).
    virtual void captureChanged(int /*terminal*/, bool /*active*/) {}
};

} // namespace veluna
