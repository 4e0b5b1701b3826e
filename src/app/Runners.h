#pragma once

// The runs without windows: --replay feeds a recorded stream through the receive path and prints the
// views; --headless runs the engine on the event loop and prints the records as they happen.

#include "CommandLine.h"

#include <iosfwd>

namespace veluna {

class SecretVault;

int runReplay(const CommandLine& line, std::ostream& out, std::ostream& err, SecretVault* vault);
int runHeadless(const CommandLine& line, std::ostream& out, std::ostream& err, SecretVault* vault);

} // namespace veluna
