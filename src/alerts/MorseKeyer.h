#pragma once

// Morse code as generated tones. With u the element length: a dot is a tone of u followed by u of silence,
// a dash a tone of 3u followed by u of silence.

#include "SoundComposer.h"

#include <string_view>

namespace veluna {

class MorseKeyer {
public:
    MorseKeyer(SoundComposer& out, int pitchHz, int unitMs);

    // One character of A-Z, 0-9 or "/"; any other character sends nothing.
    void KeyMorse(char c);
    // A pattern of dots and dashes, whatever character it stands for.
    void keyPattern(std::string_view dotsAndDashes);
    // Each character with KeyMorse, each followed by a pause of 2u.
    void keyText(std::string_view text);
    // Each character with KeyMorse, followed by u after a space and 2u after anything else.
    void keySpaced(std::string_view text);
    void wordGap();
    void pause(int ms);

    int unitMs() const { return unitMs_; }
    // 2.5u rounded to the nearest integer, halves to the even neighbour.
    static int wordGapMs(int unitMs);

private:
    SoundComposer& out_;
    int pitchHz_;
    int unitMs_;
};

} // namespace veluna
