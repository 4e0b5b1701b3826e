#pragma once

// The settings an announcement is made with: a copy taken from TSettings on the user-interface thread and
// handed to the announcement thread, so that the thread never reads a setting while it is being written.

#include "TSettings.h"

#include <string>

namespace veluna {

struct SoundOptions {
    bool Sound = true;
    int AlarmLevel = 3;
    bool InitialBeep = true;
    bool CwSpelling = true;
    bool CwWavSpelling = false;
    bool SpeechSpelling = false;
    bool SpeakFullCall = false;
    bool SpeakFrequency = false;
    int CwPitchHz = 900;
    int CwUnitMs = 45;
    std::string WavFolder;

    // Spelling from recorded files: a voice or the Morse recordings.
    bool fileMode() const { return SpeechSpelling || CwWavSpelling; }

    static SoundOptions from(const TSettings& settings) {
        SoundOptions o;
        o.Sound = settings.Sound;
        o.AlarmLevel = settings.AlarmLevel;
        o.InitialBeep = settings.InitialBeep;
        o.CwSpelling = settings.CwSpelling;
        o.CwWavSpelling = settings.CwWavSpelling;
        o.SpeechSpelling = settings.SpeechSpelling;
        o.SpeakFullCall = settings.SpeakFullCall;
        o.SpeakFrequency = settings.SpeakFrequency;
        o.CwPitchHz = settings.CwPitchHz;
        o.CwUnitMs = settings.CwUnitMs;
        o.WavFolder = settings.WavFolder;
        return o;
    }
};

} // namespace veluna
