/*
 * Appends Morse to a SoundComposer as tones and silences at a fixed pitch and unit u. keyPattern
 * leaves u after each element and keyText adds 2u after each character, so two characters are 3u
 * apart.
 */
#include "MorseKeyer.h"

#include "MorseCode.h"

namespace veluna {

MorseKeyer::MorseKeyer(SoundComposer& out, int pitchHz, int unitMs)
    : out_(out), pitchHz_(pitchHz), unitMs_(unitMs) {}

void MorseKeyer::KeyMorse(char c) {
    if (c == '.') // the full stop is only ever heard from the recorded Morse set
        return;
    keyPattern(morsePattern(c));
}

void MorseKeyer::keyPattern(std::string_view dotsAndDashes) {
    for (char element : dotsAndDashes) {
        out_.addTone(pitchHz_, element == '-' ? 3 * unitMs_ : unitMs_);
        out_.addSilence(unitMs_);
    }
}

void MorseKeyer::keyText(std::string_view text) {
    for (char c : text) {
        KeyMorse(c);
        out_.addSilence(2 * unitMs_);
    }
}

void MorseKeyer::keySpaced(std::string_view text) {
    for (char c : text) {
        KeyMorse(c);
        // A space keys nothing itself. The gap there totals 4u: u after the last element, 2u after
        // the character and u for the space.
        out_.addSilence(c == ' ' ? unitMs_ : 2 * unitMs_);
    }
}

void MorseKeyer::wordGap() {
    out_.addSilence(wordGapMs(unitMs_));
}

void MorseKeyer::pause(int ms) {
    out_.addSilence(ms);
}

int MorseKeyer::wordGapMs(int unitMs) {
    // For u = 45: twice is 225 and gap is 112. 112.5 lies exactly half-way and 112 is already
    // even, so it stays. For u = 47: 235 gives 117, which is odd, so the gap becomes 118.
    const int twice = 5 * unitMs; // 2 x 2.5u
    int gap = twice / 2;
    if (twice % 2 != 0 && gap % 2 != 0)
        ++gap; // exactly half-way: to the even neighbour
    return gap;
}

} // namespace veluna
