#pragma once

// A test-only trap on the calls a file save is made of (write, fsync, rename). While armed, it counts them
// and kills the process with SIGKILL at the chosen one; a write chosen this way first writes half of its
// bytes, so the file it was writing is left torn. Used in a forked child to interrupt a save at each of
// its steps in turn.

namespace veluna::testing {

// Kill the process at the call numbered `at` (from 0) from now on.
void armSyscallTrap(int at);
void disarmSyscallTrap();

} // namespace veluna::testing
