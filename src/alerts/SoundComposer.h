#pragma once

// Builds one stretch of sound from tones, silences and recorded sounds, back to back, at one sample rate.
// Every piece keeps its length in samples: a tone or pause of ms milliseconds takes samplesForMs(ms, rate)
// samples, a recording takes its own length converted to this rate.

#include "PcmSound.h"

namespace veluna {

class SoundComposer {
public:
    static constexpr double kToneLevel = 0.5; // of full scale: about -6 dB, below the normalised recordings
    static constexpr int kRampMs = 3;         // rise and fall of every tone, so that none of them clicks

    explicit SoundComposer(int sampleRate);

    void addTone(int frequencyHz, int ms);
    void addSilence(int ms);
    // The recording converted to this rate (linear interpolation).
    void addSound(const PcmSound& sound);

    int sampleRate() const { return sound_.sampleRate; }
    bool empty() const { return sound_.samples.empty(); }
    const PcmSound& sound() const { return sound_; }
    // Hands the sound over and starts a new, empty one.
    PcmSound take();

private:
    PcmSound sound_;
};

} // namespace veluna
