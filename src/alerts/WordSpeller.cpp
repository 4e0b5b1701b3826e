/*
 * Turns words and announcement fields into recordings appended to a SoundComposer, looking each
 * one up in a SoundSet. spell plays text one character at a time. frequencyOrBand chooses between
 * spelling the frequency and saying the reason, either as words or as spelled parts.
 */
#include "WordSpeller.h"

#include "TextUtil.h"

namespace veluna {

WordSpeller::WordSpeller(SoundComposer& out, const SoundSet* set, bool speech)
    : out_(out), set_(set), speech_(speech) {}

void WordSpeller::PlayWord(std::string_view word) {
    if (!set_)
        return;
    if (const PcmSound* sound = set_->word(upper(word)))
        out_.addSound(*sound);
}

void WordSpeller::spell(std::string_view text) {
    // Characters without a file, such as a blank or "-", play nothing.
    for (char c : text)
        PlayWord(std::string_view(&c, 1));
}

std::string WordSpeller::spokenFrequency(std::string_view freqText) {
    std::string f = trim(freqText);
    // "7001.0" becomes "7001" and "7001." becomes "7001". "14025.5" stays as it is and is spelled
    // with "." as the point word.
    if (f.ends_with(".0"))
        f.resize(f.size() - 2);
    if (f.ends_with("."))
        f.resize(f.size() - 1);
    return f;
}

void WordSpeller::wordOrSpelled(std::string_view word, std::string_view letters) {
    if (speech_)
        PlayWord(word);
    else
        spell(letters);
}

void WordSpeller::gigahertz() {
    wordOrSpelled("GHZ", "GHZ");
}

void WordSpeller::frequencyOrBand(const TAnnouncement& a, bool speakFrequency) {
    if (speakFrequency) {
        spell(spokenFrequency(a.FreqText));
        return;
    }
    const std::string reason = upper(trim(a.Reason));
    if (reason == "CW" || reason == "SSB" || reason == "RTTY" || reason == "SAT") {
        wordOrSpelled(reason, reason);
    } else if (reason == "LW") {
        wordOrSpelled("LONGWAVE", "LW");
    } else if (reason == "1R8" || reason == "3R5") {
        PlayWord(reason.substr(0, 1));
        PlayWord("POINT");
        PlayWord(reason.substr(2, 1));
    } else if (reason == "1G2" || reason == "2G3" || reason == "3G4" || reason == "5G6") {
        PlayWord(reason.substr(0, 1));
        PlayWord("POINT");
        PlayWord(reason.substr(2, 1));
        gigahertz();
    } else if (reason == "10G" || reason == "24G") {
        spell(reason.substr(0, 2));
        gigahertz();
    } else {
        spell(reason);
    }
}

} // namespace veluna
