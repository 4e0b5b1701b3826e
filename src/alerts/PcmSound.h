#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace veluna {

// Mono 16-bit sound, the one form in which tones, recorded words and whole announcements are handled.
struct PcmSound {
    int sampleRate = 16000;
    std::vector<std::int16_t> samples;

    bool empty() const { return samples.empty(); }
    // Length in milliseconds, rounded down.
    long long durationMs() const {
        return sampleRate > 0 ? static_cast<long long>(samples.size()) * 1000 / sampleRate : 0;
    }
};

// Number of samples that ms milliseconds take at rate, to the nearest sample.
constexpr std::size_t samplesForMs(long long ms, int rate) {
    if (ms <= 0 || rate <= 0)
        return 0;
    return static_cast<std::size_t>((ms * rate + 500) / 1000);
}

} // namespace veluna
