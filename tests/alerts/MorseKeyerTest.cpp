/*
 * Tests the Morse table lookup and the keyer that turns characters and text into tones in a
 * SoundComposer. The table test checks every letter in both cases, the digits, the stroke and the
 * full stop, and that any other character gives an empty pattern. The keyer tests check how the
 * word gap is rounded and the exact number of samples the keyer produces.
 */
#include "MorseKeyer.h"
#include "MorseCode.h"
#include "SoundAnalysis.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

TEST(MorseCode, InternationalCodeOfLettersDigitsAndStroke) {
    const std::vector<std::pair<char, std::string>> itu = {
        {'A', ".-"},    {'B', "-..."},  {'C', "-.-."},  {'D', "-.."},   {'E', "."},     {'F', "..-."},
        {'G', "--."},   {'H', "...."},  {'I', ".."},    {'J', ".---"},  {'K', "-.-"},   {'L', ".-.."},
        {'M', "--"},    {'N', "-."},    {'O', "---"},   {'P', ".--."},  {'Q', "--.-"},  {'R', ".-."},
        {'S', "..."},   {'T', "-"},     {'U', "..-"},   {'V', "...-"},  {'W', ".--"},   {'X', "-..-"},
        {'Y', "-.--"},  {'Z', "--.."},  {'0', "-----"}, {'1', ".----"}, {'2', "..---"}, {'3', "...--"},
        {'4', "....-"}, {'5', "....."}, {'6', "-...."}, {'7', "--..."}, {'8', "---.."}, {'9', "----."},
        {'/', "-..-."}, {'.', ".-.-.-"}};
    for (const auto& [c, code] : itu) {
        EXPECT_EQ(morsePattern(c), code) << c;
        if (c >= 'A' && c <= 'Z') {
            // Lower-case letters must give the same pattern as their capitals.
            EXPECT_EQ(morsePattern(static_cast<char>(c - 'A' + 'a')), code) << c;
        }
    }
    // Characters outside the table, including a byte above 127, give an empty pattern; the value
    // is printed as a number because it may not be printable.
    for (char c : std::string(" -?,=+@\x80"))
        EXPECT_EQ(morsePattern(c), "") << int(c);
}

TEST(MorseKeyer, WordGapIsTwoAndAHalfUnitsRoundedToEven) {
    struct Case {
        int unit, gap;
    };
    // The gap is 2.5 units, rounded half to even: 45 gives 112.5, which becomes 112; 47 gives
    // 117.5, which becomes 118; 46 gives exactly 115; 1 gives 2.5, which becomes 2; 3 gives 7.5,
    // which becomes 8.
    for (const Case& c :
         std::vector<Case>{{45, 112}, {47, 118}, {46, 115}, {1, 2}, {3, 8}, {24, 60}, {312, 780}})
        EXPECT_EQ(MorseKeyer::wordGapMs(c.unit), c.gap) << c.unit;
}

TEST(MorseKeyer, KeysOnlyLettersDigitsAndStroke) {
    SoundComposer out(16000);
    MorseKeyer key(out, 1000, 50);
    // The full stop is in the table but is still not keyed by KeyMorse, so the composer must stay
    // empty.
    key.KeyMorse('.');
    key.KeyMorse('?');
    key.KeyMorse(' ');
    EXPECT_TRUE(out.empty());
    key.KeyMorse('n'); // dash, dot
    // At 50 ms a unit, the dash lasts 150 ms, then comes a 50 ms gap and a 50 ms dot; the trailing
    // silence does not show as an event.
    EXPECT_EQ(toneEvents(out.sound()), (std::vector<std::string>{"1000/150", "-50", "1000/50"}));
    // 150 + 50 + 50 ms of sound plus 2 units (100 ms) after the character make 300 ms; at 16 kHz
    // that is 16 samples per millisecond.
    EXPECT_EQ(out.sound().samples.size(), 16u * 300u);
    // A text: 2u after every character, and after a space in the spaced form only u.
    SoundComposer text(16000);
    MorseKeyer k2(text, 1000, 50);
    k2.keyText("E E");
    // Each E counts 200 ms here, and the space between them 100 ms.
    EXPECT_EQ(text.sound().samples.size(), 16u * (200 + 100 + 200));
    SoundComposer spaced(16000);
    MorseKeyer k3(spaced, 1000, 50);
    k3.keySpaced("E E");
    // keySpaced gives the space only 50 ms, one unit, against the 100 ms of keyText.
    EXPECT_EQ(spaced.sound().samples.size(), 16u * (200 + 50 + 200));
}
