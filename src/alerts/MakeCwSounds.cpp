// Renders the Morse recordings of the sound set: one file per character of the "CW" folder, keyed by the
// program's own keyer at a fixed speed and pitch, each followed by the pause between two characters so
// that files played back to back are spaced as keyed Morse.
//
//   veluna_cw_sounds FOLDER      writes 0.wav .. 9.wav, a.wav .. z.wav, point.wav and stroke.wav

#include "AtomicFile.h"
#include "MorseCode.h"
#include "MorseKeyer.h"
#include "SoundSet.h"
#include "WavData.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {
constexpr int kSampleRate = 8000;
constexpr int kPitchHz = 900; // the keying settings' default: 900 Hz, 140 letters per minute
constexpr int kUnitMs = 45;
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: veluna_cw_sounds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const std::string& name : veluna::SoundSet::characterFiles()) {
        const std::string stem = name.substr(0, name.size() - 4);
        const char c = stem == "point" ? '.' : stem == "stroke" ? '/' : stem[0];
        veluna::SoundComposer sound(kSampleRate);
        veluna::MorseKeyer key(sound, kPitchHz, kUnitMs);
        key.keyPattern(veluna::morsePattern(c));
        key.pause(2 * kUnitMs);
        std::string error;
        if (!veluna::writeFileAtomically(folder / name, veluna::encodeWav(sound.sound()), &error)) {
            std::fprintf(stderr, "veluna_cw_sounds: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
