#pragma once

// Recorded words one after the other, with no pause between them, from one sound set.

#include "SoundComposer.h"
#include "SoundSet.h"
#include "TAnnouncement.h"

#include <string_view>

namespace veluna {

class WordSpeller {
public:
    // set may be null (nothing loaded): every word then plays nothing. With speech, words such as GHZ or
    // LONGWAVE are said as words; otherwise they are spelled.
    WordSpeller(SoundComposer& out, const SoundSet* set, bool speech);

    // One character or word of the set, upper-cased first; anything the set has no file for plays nothing.
    void PlayWord(std::string_view word);
    // PlayWord of each character in turn.
    void spell(std::string_view text);
    // The frequency in kHz ("7001.0" says 7 0 0 1) or the band or mode that made the spot needed.
    void frequencyOrBand(const TAnnouncement& a, bool speakFrequency);

    // The frequency text as it is spelled: trimmed, without a final ".0", then without a final ".".
    static std::string spokenFrequency(std::string_view freqText);

private:
    void wordOrSpelled(std::string_view word, std::string_view letters);
    void gigahertz();

    SoundComposer& out_;
    const SoundSet* set_;
    bool speech_;
};

} // namespace veluna
