#pragma once

// Reading back what the announcement thread recorded. Every generated tone rises from and falls back to an
// exact zero sample, and silence is exact zeros, so two zero samples in a row only ever occur at the border
// between two pieces (or, rarely, where a piece's edge sample is a zero of its sine).

#include "PcmSound.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace veluna::testing {

// A stretch without two zero samples in a row.
struct SoundRun {
    std::size_t start = 0;
    std::size_t length = 0;
    double frequencyHz = 0; // from its zero crossings
};

std::vector<SoundRun> soundRuns(const PcmSound& sound);

// The recording as generated tones: "1200/300" for a tone of 1200 Hz (to the nearest 50) lasting 300 ms,
// "-45" for 45 ms of silence between two of them (lengths to the nearest millisecond; whole recordings are
// checked to the sample by their length).
std::vector<std::string> toneEvents(const PcmSound& sound);

// The word files of a fixture sound set: each plays a tone of its own frequency.
class FixtureSounds {
public:
    static constexpr int kRate = 8000;
    static constexpr int kWordMs = 100;

    // Writes data/sounds/<voice>/ (characters and words), data/sounds/CW/ (characters) and
    // data/sounds/common/ under dataFolder.
    static void write(const std::filesystem::path& dataFolder, const std::string& voice);
    // The recording as words ("7", "point", "logbook", "new" ...) and pauses ("-300") between them.
    static std::vector<std::string> wordEvents(const PcmSound& sound);

    static int frequencyOf(const std::string& stem);
};

PcmSound readCapture(const std::filesystem::path& file);

} // namespace veluna::testing
