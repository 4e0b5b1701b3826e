#pragma once

// The window run: the splash, the main window over its engine, and the start-up sequence once the event
// loop runs.

#include "CommandLine.h"

#include <iosfwd>

namespace veluna {

class SecretVault;

// True when a window can be shown (an X or Wayland display, or a platform chosen through QT_QPA_PLATFORM).
bool displayAvailable();
// Runs the window until it closes; needs a QApplication. Returns the exit status.
int runWindow(const CommandLine& line, SecretVault* vault, std::ostream& err);

} // namespace veluna
