/*
 * Appends tones, silences and recordings to one growing PcmSound held in sound_, whose rate is
 * fixed when the composer is made. take hands the result over and leaves an empty sound at the
 * same rate, so one composer can build several sounds in turn.
 */
#include "SoundComposer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace veluna {

SoundComposer::SoundComposer(int sampleRate) {
    // A rate of zero or below would make every length and the tone step meaningless, so it falls
    // back to 16000.
    sound_.sampleRate = sampleRate > 0 ? sampleRate : 16000;
}

void SoundComposer::addTone(int frequencyHz, int ms) {
    const int rate = sound_.sampleRate;
    const std::size_t n = samplesForMs(ms, rate);
    // The ramp is capped at half the tone so the rise and the fall never overlap: a 10-sample tone
    // gets a ramp of 5, rising over its first half and falling over its second.
    const std::size_t ramp = std::min(samplesForMs(kRampMs, rate), n / 2);
    const double step = 2.0 * std::numbers::pi * frequencyHz / rate;
    auto& out = sound_.samples;
    out.reserve(out.size() + n);
    for (std::size_t i = 0; i < n; ++i) {
        double level = kToneLevel;
        // This is the distance to the nearer end. i = 0 and i = n-1 both give 0, so the first and
        // last samples of every ramped tone are silent.
        const std::size_t fromEdge = std::min(i, n - 1 - i);
        if (fromEdge < ramp) // raised cosine from 0 to full level
            level *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(fromEdge) / ramp);
        out.push_back(static_cast<std::int16_t>(std::lround(32767.0 * level * std::sin(step * i))));
    }
}

void SoundComposer::addSilence(int ms) {
    sound_.samples.insert(sound_.samples.end(), samplesForMs(ms, sound_.sampleRate), 0);
}

void SoundComposer::addSound(const PcmSound& sound) {
    if (sound.samples.empty() || sound.sampleRate <= 0)
        return;
    auto& out = sound_.samples;
    if (sound.sampleRate == sound_.sampleRate) {
        out.insert(out.end(), sound.samples.begin(), sound.samples.end());
        return;
    }
    const std::size_t in = sound.samples.size();
    // The output length keeps the recording's duration. For example, 100 samples at 8000 Hz become
    // 200 samples at 16000 Hz, read at steps of ratio 0.5.
    const std::size_t n = static_cast<std::size_t>(
        std::llround(static_cast<double>(in) * sound_.sampleRate / sound.sampleRate));
    const double ratio = static_cast<double>(sound.sampleRate) / sound_.sampleRate;
    out.reserve(out.size() + n);
    for (std::size_t i = 0; i < n; ++i) {
        const double pos = i * ratio;
        const std::size_t k = std::min(static_cast<std::size_t>(pos), in - 1);
        const double frac = pos - static_cast<double>(k);
        const double a = sound.samples[k];
        // Past the last input sample the interpolation runs toward zero, so the tail fades to
        // silence instead of repeating the last value.
        const double b = k + 1 < in ? sound.samples[k + 1] : 0.0;
        out.push_back(static_cast<std::int16_t>(std::lround(a + (b - a) * frac)));
    }
}

PcmSound SoundComposer::take() {
    PcmSound done{sound_.sampleRate, {}};
    // The fresh sound keeps the current rate, so later pieces are still composed at it.
    std::swap(done, sound_);
    return done;
}

} // namespace veluna
