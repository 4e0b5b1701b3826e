#pragma once

#include <string>

namespace veluna {

// The spelling choices of the options dialog, as they stand when its test button is pressed.
struct SpellingChoice {
    enum class Mode { None, CwTone, CwFiles, Voice };
    Mode mode = Mode::None;
    int speedPosition = 24; // 0..48: 20..260 letters per minute
    int pitchPosition = 35; // 0..100: 200..2200 Hz
    std::string voice;      // the voice folder, for Mode::Voice

    // Element length and tone of the CW speed and pitch positions.
    int unitMs() const;
    int pitchHz() const { return 20 * pitchPosition + 200; }
};

} // namespace veluna
