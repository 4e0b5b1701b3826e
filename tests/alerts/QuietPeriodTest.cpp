/*
 * Checks QuietActiveAt against a table of UTC times and silent windows. The windows are written in
 * minutes after midnight and stored in TSettings as fractions of a day, and at() puts each test
 * time on that same day-count scale. Within one day both ends count as quiet. Across midnight the
 * cases make 22:00:00 and 06:00:00 loud, while the second after 22:00 and the second before 06:00
 * are quiet. Equal start and stop leave only that one second loud, and NoNightSound off makes
 * every time loud.
 */
#include "QuietPeriod.h"
#include "Clock.h"

#include <gtest/gtest.h>

using namespace veluna;

namespace {
// The parse result is dereferenced without a check, so each case's time must be a string
// Clock::parseUtc accepts.
double at(const char* utc) {
    return unixSecondsToDateTime(*Clock::parseUtc(utc));
}
double minutes(int m) {
    // A day has 1440 minutes: for example, 1320 becomes 0.9167 of a day, which is 22:00.
    return m / 1440.0;
}
} // namespace

TEST(QuietPeriod, FollowsTheSilentHours) {
    struct Case {
        const char* time;
        bool noNightSound;
        int start, stop; // minutes after 00:00 UTC
        bool quiet;
    };
    const std::vector<Case> cases = {
        // across midnight, 22:00 to 06:00
        {"2026-12-12T23:00:00Z", true, 1320, 360, true},
        {"2026-12-12T05:59:00Z", true, 1320, 360, true},
        {"2026-12-12T05:59:59Z", true, 1320, 360, true},
        {"2026-12-12T06:00:00Z", true, 1320, 360, false},
        {"2026-12-12T21:59:00Z", true, 1320, 360, false},
        {"2026-12-12T22:00:00Z", true, 1320, 360, false},
        {"2026-12-12T22:00:01Z", true, 1320, 360, true},
        {"2026-12-12T00:00:00Z", true, 1320, 360, true},
        {"2026-12-12T23:00:00Z", false, 1320, 360, false},
        // within one day, both ends included
        {"2026-12-12T08:00:00Z", true, 480, 720, true},
        {"2026-12-12T12:00:00Z", true, 480, 720, true},
        {"2026-12-12T12:00:01Z", true, 480, 720, false},
        {"2026-12-12T07:59:59Z", true, 480, 720, false},
        // start equal to stop: all day but that very second
        {"2026-12-12T00:00:00Z", true, 0, 0, false},
        {"2026-12-12T00:00:01Z", true, 0, 0, true},
        {"2026-12-12T13:00:00Z", true, 0, 0, true},
    };
    for (const Case& c : cases) {
        TSettings s;
        s.NoNightSound = c.noNightSound;
        s.SilenceStart = minutes(c.start);
        s.SilenceStop = minutes(c.stop);
        // The message names the time and the window, so a failing row can be found.
        EXPECT_EQ(QuietActiveAt(at(c.time), s), c.quiet) << c.time << " " << c.start << "-" << c.stop;
    }
}
