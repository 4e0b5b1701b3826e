#pragma once

#include <atomic>

namespace veluna {

// The two flags shared by the user-interface thread and the announcement thread. QuietActive is written by
// the clock once a second (QuietActiveAt) and read by the pipeline and the announcement thread; the busy
// count is raised while a sound plays, from whichever thread plays it, and the exit sequence waits for it.
struct SoundFlags {
    std::atomic<bool> QuietActive{false};
    std::atomic<int> playing{0};

    bool SoundBusy() const { return playing.load() > 0; }
};

} // namespace veluna
