#pragma once

// The two IOTA references the IOTA window opens on: the last one found in any spot, and the last one that
// raised a spot to an alarm. Both 0 until the first one; they live for the run.

namespace veluna {

struct IotaLastReferences {
    int found = 0;
    int alarm = 0;
};

} // namespace veluna
