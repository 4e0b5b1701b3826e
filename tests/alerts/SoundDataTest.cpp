// The sound set shipped in data/sounds/.

#include "MorseCode.h"
#include "SoundAnalysis.h"
#include "SoundSet.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {
const std::filesystem::path kSounds = std::filesystem::path(VELUNA_DATA) / "sounds";

std::vector<std::string> allWords(bool withWords) {
    std::vector<std::string> words;
    for (char c = '0'; c <= '9'; ++c)
        words.emplace_back(1, c);
    for (char c = 'A'; c <= 'Z'; ++c)
        words.emplace_back(1, c);
    for (const char* w : {".", "/", "POINT", "NEW", "NONEED", "NOQSL", "NOQSO", "TALK"})
        words.emplace_back(w);
    if (withWords)
        for (const char* w :
             {"CW", "DXCC", "GHZ", "IOTA", "LOGBOOK", "LONGWAVE", "RTTY", "SAT", "SEEKED", "SSB"})
            words.emplace_back(w);
    return words;
}
} // namespace

TEST(SoundData, EveryVoiceHasEveryWord) {
    for (const char* voice : {"ENUM", "ENUF"}) {
        SCOPED_TRACE(voice);
        const auto set = SoundSet::Load(kSounds, voice);
        EXPECT_TRUE(set->missingFiles().empty());
        for (const std::string& w : allWords(true)) {
            const PcmSound* sound = set->word(w);
            ASSERT_NE(sound, nullptr) << w;
            EXPECT_EQ(sound->sampleRate, 8000) << w;
            EXPECT_GT(sound->durationMs(), 150) << w;
            EXPECT_LT(sound->durationMs(), 1500) << w;
        }
    }
}

TEST(SoundData, TheMorseRecordingsAreKeyedCharacters) {
    const auto set = SoundSet::Load(kSounds, "CW");
    EXPECT_TRUE(set->missingFiles().empty());
    EXPECT_EQ(set->word("LOGBOOK"), nullptr);
    for (const std::string& w : allWords(false)) {
        if (w.size() > 1 && w != "POINT")
            continue; // the common words are spoken
        SCOPED_TRACE(w);
        const PcmSound* sound = set->word(w);
        ASSERT_NE(sound, nullptr);
        // 900 Hz, 45 ms elements, and the 90 ms between two characters at the end.
        std::vector<std::string> expected;
        long long ms = 90;
        for (char e : morsePattern(w == "POINT" ? '.' : w[0])) {
            if (!expected.empty())
                expected.push_back("-45");
            expected.push_back(e == '-' ? "900/135" : "900/45");
            ms += (e == '-' ? 135 : 45) + 45;
        }
        EXPECT_EQ(toneEvents(*sound), expected);
        EXPECT_EQ(sound->samples.size(), static_cast<std::size_t>(ms * 8));
    }
}
