#pragma once

#include "PcmSound.h"

namespace veluna {

// Where announcements are heard: the sound device, or a WAV file that records them.
// Play may be called from the announcement thread and from the user-interface thread (the options
// dialog's test); implementations play one sound at a time.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // The sample rate sounds are made at for this output.
    virtual int sampleRate() const = 0;
    // Plays sound to its end and only then returns; returns at once when it cannot be played.
    virtual void Play(const PcmSound& sound) = 0;
};

} // namespace veluna
