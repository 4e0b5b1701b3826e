/*
 * Reads generated audio back for the tests. soundRuns splits the samples into runs at every pair
 * of consecutive zeros. toneEvents and FixtureSounds::wordEvents turn those runs into text events,
 * and readCapture loads a recorded WAV file. FixtureSounds::write builds a sound set in which each
 * file is a tone whose frequency names the word. frequencyOf and wordEvents both index the list
 * from stems(), so they map to each other: index i is 400 + 25·i Hz.
 */
#include "SoundAnalysis.h"

#include "SoundComposer.h"
#include "SoundSet.h"
#include "TempDir.h"
#include "WavData.h"

#include <cmath>
#include <stdexcept>

namespace veluna::testing {

namespace {

// Exact zeros are skipped, so a zero lying between a positive and a negative sample still counts
// as one crossing. Two crossings make one cycle: for example, 200 crossings over 1600 samples at
// 16 kHz give 100 / 0.1 s = 1000 Hz.
double crossingFrequency(const PcmSound& sound, std::size_t start, std::size_t length) {
    int crossings = 0;
    int lastSign = 0;
    for (std::size_t i = start; i < start + length; ++i) {
        const int s = sound.samples[i];
        const int sign = (s > 0) - (s < 0);
        if (sign == 0)
            continue;
        if (lastSign != 0 && sign != lastSign)
            ++crossings;
        lastSign = sign;
    }
    return crossings / 2.0 * sound.sampleRate / static_cast<double>(length);
}

// Milliseconds, to the nearest: a piece's edge sample may happen to be a zero of its sine.
std::string lengthText(std::size_t samples, int rate) {
    // For example, 2400 samples at 16000 Hz give 150.
    return std::to_string(std::lround(static_cast<double>(samples) * 1000.0 / rate));
}

std::vector<std::string> stems() {
    std::vector<std::string> all;
    // The order is character files, then word files, then common files. Each name's position sets
    // its fixture frequency, so this order must not change.
    for (const auto& list : {SoundSet::characterFiles(), SoundSet::wordFiles(), SoundSet::commonFiles()})
        for (const auto& name : list)
            all.push_back(name.substr(0, name.size() - 4));
    return all;
}

} // namespace

std::vector<SoundRun> soundRuns(const PcmSound& sound) {
    std::vector<SoundRun> runs;
    const auto& s = sound.samples;
    std::size_t i = 0;
    while (i < s.size()) {
        // skip a border: zeros, at least two of them, or the zeros at the very start
        std::size_t zeros = 0;
        // A single zero inside a tone is where its sine crosses, and it does not end a run; the
        // loop here swallows every zero of a border.
        while (i + zeros < s.size() && s[i + zeros] == 0)
            ++zeros;
        i += zeros;
        if (i >= s.size())
            break;
        std::size_t end = i;
        // The run ends at the first zero that is followed by another zero, or at a zero that is
        // the last sample.
        while (end < s.size() && !(s[end] == 0 && (end + 1 >= s.size() || s[end + 1] == 0)))
            ++end;
        runs.push_back({i, end - i, crossingFrequency(sound, i, end - i)});
        i = end;
    }
    return runs;
}

std::vector<std::string> toneEvents(const PcmSound& sound) {
    // A tone of n samples shows as a run of n - 2: its first and last samples are zero.
    std::vector<std::string> events;
    const auto runs = soundRuns(sound);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        if (k > 0) {
            // The first and last samples of each tone are zero and sit in the border, hence the 2.
            // For example, a 2400-sample tone runs from sample 1 to 2399. After 800 samples of
            // silence, the next tone's run starts at 3201, and 3201 − 2399 − 2 = 800.
            const std::size_t gap = runs[k].start - (runs[k - 1].start + runs[k - 1].length) - 2;
            if (gap > 0)
                events.push_back("-" + lengthText(gap, sound.sampleRate));
        }
        // Rounds to the nearest 50 Hz: a measured 987 Hz shows as 1000.
        const long hz = std::lround(runs[k].frequencyHz / 50.0) * 50;
        // Adds back the two zero edge samples to give the tone's full length.
        events.push_back(std::to_string(hz) + "/" + lengthText(runs[k].length + 2, sound.sampleRate));
    }
    return events;
}

int FixtureSounds::frequencyOf(const std::string& stem) {
    const auto all = stems();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == stem)
            return 400 + 25 * static_cast<int>(i);
    throw std::invalid_argument("no fixture word " + stem);
}

void FixtureSounds::write(const std::filesystem::path& dataFolder, const std::string& voice) {
    const auto sounds = dataFolder / "sounds";
    auto writeSet = [&](const std::string& folder, const std::vector<std::string>& files) {
        std::filesystem::create_directories(sounds / folder);
        for (const auto& name : files) {
            SoundComposer c(kRate);
            // Each file is one kWordMs tone at kRate, at the frequency of its stem.
            c.addTone(frequencyOf(name.substr(0, name.size() - 4)), kWordMs);
            writeBytes(sounds / folder / name, encodeWav(c.sound()));
        }
    };
    // The voice folder gets the character files and the word files, CW gets only the character
    // files, and common gets its own list.
    auto voiceFiles = SoundSet::characterFiles();
    for (const auto& w : SoundSet::wordFiles())
        voiceFiles.push_back(w);
    writeSet(voice, voiceFiles);
    writeSet("CW", SoundSet::characterFiles());
    writeSet("common", SoundSet::commonFiles());
}

std::vector<std::string> FixtureSounds::wordEvents(const PcmSound& sound) {
    // A word file of n samples at 8 kHz becomes 2n samples, of which the first one and the last two are
    // zero: its run is 2n - 3 long.
    std::vector<std::string> events;
    const auto all = stems();
    const auto runs = soundRuns(sound);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        if (k > 0) {
            // Three zero samples of each word border belong to the sound, as the comment above
            // works out, so three are taken off rather than two.
            const std::size_t gap = runs[k].start - (runs[k - 1].start + runs[k - 1].length) - 3;
            if (gap > 0)
                events.push_back("-" + lengthText(gap, sound.sampleRate));
        }
        // The reverse of frequencyOf: 450 Hz gives index 2. A frequency outside the list shows as
        // "?" followed by its rounded Hz.
        const long index = std::lround((runs[k].frequencyHz - 400) / 25.0);
        events.push_back(index >= 0 && index < static_cast<long>(all.size())
                             ? all[static_cast<std::size_t>(index)]
                             : "?" + std::to_string(std::lround(runs[k].frequencyHz)));
    }
    return events;
}

PcmSound readCapture(const std::filesystem::path& file) {
    auto sound = decodeWav(readBytes(file));
    if (!sound)
        throw std::runtime_error("not a WAV file: " + file.string());
    return *sound;
}

} // namespace veluna::testing
