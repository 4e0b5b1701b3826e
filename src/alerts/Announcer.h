#pragma once

// What one announcement sounds like: beeps and Morse tones, or recorded words, by grade and options.

#include "SoundComposer.h"
#include "SoundOptions.h"
#include "SoundSet.h"
#include "TAnnouncement.h"

namespace veluna {

class Announcer {
public:
    // set is the loaded sound set (null when none is loaded); only the file modes use it.
    Announcer(SoundComposer& out, const SoundOptions& options, const SoundSet* set);

    // Adds the announcement of a to the composer: nothing when the alarm level is too low for its grade.
    // The master switch and the quiet period are the caller's to check.
    void Announce(const TAnnouncement& a);

private:
    void toneMode(const TAnnouncement& a);
    void morseText(const TAnnouncement& a);
    void fileMode(const TAnnouncement& a);
    void beeps(int grade);

    SoundComposer& out_;
    const SoundOptions& options_;
    const SoundSet* set_;
};

} // namespace veluna
