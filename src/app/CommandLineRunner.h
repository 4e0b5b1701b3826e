#pragma once

#include "CommandLine.h"

#include <iosfwd>

namespace veluna {

class SecretVault;

// Exit statuses of the executable.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitFatal = 3;

// Runs one mode of the command line; returns the exit status. vault may be empty (secrets stay in the store).
int runCommandLine(const CommandLine& line, std::ostream& out, std::ostream& err, SecretVault* vault);

} // namespace veluna
