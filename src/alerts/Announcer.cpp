/*
 * Turns one alarm into tones, silences and recorded words appended to a SoundComposer. Announce
 * filters by alarm level, then uses toneMode (beep pattern, then optional Morse via MorseKeyer) or
 * fileMode (recorded words via WordSpeller). Grade 99 gets only its beeps or the word "TALK".
 * Grades above 101 are introduced by "L" or "LOGBOOK".
 */
#include "Announcer.h"

#include "AlarmGrades.h"
#include "MorseKeyer.h"
#include "TextUtil.h"
#include "WordSpeller.h"

namespace veluna {

namespace {

// Grades whose text names the band or mode that made the spot needed.
bool isBandGrade(int g) {
    return g == 1 || g == 2 || g == 3 || g == 102 || g == 103;
}

bool isEntityGrade(int g) {
    return g == 4 || g == 104;
}

bool isIotaGrade(int g) {
    return g == 10 || g == 11;
}

// Among the grades tested here, this holds for 102, 103 and 104.
bool fromLogbook(int g) {
    return g > 101;
}

} // namespace

Announcer::Announcer(SoundComposer& out, const SoundOptions& options, const SoundSet* set)
    : out_(out), options_(options), set_(set) {}

void Announcer::Announce(const TAnnouncement& a) {
    if (!gradeIsAnnounced(a.Grade, options_.AlarmLevel))
        return;
    if (options_.fileMode())
        fileMode(a);
    else
        toneMode(a);
}

void Announcer::beeps(int grade) {
    for (const Beep& b : beepPattern(grade)) {
        out_.addTone(b.frequencyHz, b.ms);
        out_.addSilence(b.pauseAfterMs);
    }
}

void Announcer::toneMode(const TAnnouncement& a) {
    // Grade 99 plays its beeps whatever InitialBeep and CwSpelling say, and nothing else.
    if (a.Grade == 99) {
        beeps(a.Grade);
        return;
    }
    if (options_.InitialBeep)
        beeps(a.Grade);
    if (!options_.CwSpelling)
        return;
    if (isBandGrade(a.Grade) && trim(a.Reason).empty())
        return; // nothing to key: no pause either
    // The 500 ms gap separating beeps from Morse is added only when beeps were played.
    if (options_.InitialBeep)
        out_.addSilence(500);
    morseText(a);
}

void Announcer::morseText(const TAnnouncement& a) {
    MorseKeyer key(out_, options_.CwPitchHz, options_.CwUnitMs);
    const int g = a.Grade;
    if (isBandGrade(g) || isEntityGrade(g)) {
        if (fromLogbook(g)) {
            key.KeyMorse('L');
            key.pause(300);
        }
        // The leading "DX" or "DXCC" is keyed only with InitialBeep. For example, grade 104 with
        // InitialBeep keys "L", 300 ms, "DXCC", a word gap, then the prefix, with no band text
        // because 104 is not a band grade.
        if (options_.InitialBeep) {
            key.keyText(isEntityGrade(g) ? "DXCC" : "DX");
            key.wordGap();
        }
        key.keyText(a.Prefix);
        if (isBandGrade(g)) {
            key.wordGap();
            key.keySpaced(a.Reason);
        }
    } else if (g == 5) {
        if (options_.InitialBeep) {
            key.keyText("CALL");
            key.wordGap();
        }
        key.keyText(a.Callsign);
        key.wordGap();
    } else if (isIotaGrade(g)) {
        if (options_.InitialBeep) {
            key.keyText("IOTA");
            key.wordGap();
        }
        key.keySpaced(a.IotaRef);
    }
}

void Announcer::fileMode(const TAnnouncement& a) {
    const bool speech = options_.SpeechSpelling;
    WordSpeller words(out_, set_, speech);
    const int g = a.Grade;
    if (g == 99) {
        words.PlayWord("TALK");
        return;
    }
    if (options_.InitialBeep) {
        words.PlayWord(commonWord(g));
        // Grade 1 gets no 500 ms pause after its common word.
        if (g != 1)
            out_.addSilence(500);
    }
    const auto callOrPrefix = [&] {
        if (options_.SpeakFullCall)
            words.spell(trim(a.Callsign));
        else
            words.spell(a.Prefix);
    };
    if (isBandGrade(g)) {
        if (fromLogbook(g)) {
            // Without a loaded set, the folder name decides: "CW" in any case means the letter "L"
            // is played instead of the word.
            const bool morseFolder = set_ ? set_->isMorseFolder() : equalsNoCase(options_.WavFolder, "CW");
            words.PlayWord(morseFolder ? "L" : "LOGBOOK");
            out_.addSilence(300);
        }
        callOrPrefix();
        out_.addSilence(300);
        // Band grades end with the frequency or band followed by 800 ms of silence.
        words.frequencyOrBand(a, options_.SpeakFrequency);
        out_.addSilence(800);
    } else if (isEntityGrade(g)) {
        if (fromLogbook(g)) {
            words.PlayWord(speech ? "LOGBOOK" : "L");
            out_.addSilence(300);
        }
        if (speech)
            words.PlayWord("DXCC");
        else
            words.spell("DXCC");
        out_.addSilence(300);
        callOrPrefix();
        out_.addSilence(800);
        words.frequencyOrBand(a, options_.SpeakFrequency);
        out_.addSilence(800);
    } else if (g == 5) {
        if (speech)
            words.PlayWord("SEEKED");
        else
            words.spell("CALL");
        out_.addSilence(800);
        words.spell(a.Callsign);
        out_.addSilence(800);
    } else if (isIotaGrade(g)) {
        if (speech)
            words.PlayWord("IOTA");
        else
            words.spell("IOTA");
        out_.addSilence(800);
        words.spell(a.IotaRef);
        out_.addSilence(800);
    }
}

} // namespace veluna
