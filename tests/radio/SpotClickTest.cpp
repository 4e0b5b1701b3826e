/*
 * Checks three radio helpers against fixed inputs. spotClickAction turns a pixel position on a
 * spot line into a country lookup or a tuning action. radioPortConflict and tncPortConflict report
 * a serial port that is claimed twice among the TNC and the two CAT radios. presetCatPort sets the
 * baud and stop-bit indices for a radio type.
 */
#include "SpotClick.h"
#include "PortUseCheck.h"
#include "RadioTestSupport.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

TEST(SpotClick, ThePositionChoosesCountryOrTuning) {
    // The widths of the four samples in a font of 7 pixels per character.
    std::array<int, 4> widths{};
    // With 7 pixels per character, the expected borders at 35, 91, 175 and 273 fall on character
    // counts 5, 13, 25 and 39.
    for (std::size_t i = 0; i < widths.size(); ++i)
        widths[i] = static_cast<int>(std::string(kSpotClickSamples[i]).size()) * 7;
    const std::string line = spotLine("DL1ABC-12", "14025.0", "VP8/G3XYZ");
    const struct {
        int x;
        bool radio;
        SpotClickAction action;
        std::string call;
    } cases[] = {
        {10, true, SpotClickAction::None, ""},
        {35, true, SpotClickAction::SpotterCountry, "DL1ABC"},
        {90, true, SpotClickAction::SpotterCountry, "DL1ABC"},
        {91, true, SpotClickAction::Tune, ""},
        {91, false, SpotClickAction::None, ""},
        {174, true, SpotClickAction::Tune, ""},
        {175, true, SpotClickAction::DxCountry, "VP8/G3XYZ"},
        {272, false, SpotClickAction::DxCountry, "VP8/G3XYZ"},
        {273, true, SpotClickAction::None, ""},
    };
    // The pair of rows at 91 shows that the tuning region depends on the radio flag. Without a
    // radio a click there does nothing, while the DX country region answers either way.
    for (const auto& c : cases) {
        const SpotClick click = spotClickAction(line, c.x, widths, c.radio);
        EXPECT_EQ(click.action, c.action) << c.x;
        EXPECT_EQ(click.callsign, c.call) << c.x;
    }
    // A different spotter proves that the callsign is read from the clicked line itself.
    EXPECT_EQ(spotClickAction(spotLine("K1AB", "7005.0", "DL1ABC"), 35, widths, true).callsign, "K1AB");
    EXPECT_EQ(spotClickAction("WWV de W0MU <18>:   SFI=70", 90, widths, true).action, SpotClickAction::None);
}

TEST(PortUseCheck, APortUsedByTwoDevicesIsNamed) {
    TSettings s;
    s.Interface = 2; // telnet: the TNC port is free
    s.COMPortNr = 1;
    s.Cat[0].CATTxvr = 1;
    s.Cat[0].CATport = 3;
    // With CATTxvr 0 the second radio claims no port, so sharing COM3 is no conflict yet. Type 4
    // makes both radios report the same message.
    s.Cat[1].CATTxvr = 0;
    s.Cat[1].CATport = 3;
    EXPECT_FALSE(radioPortConflict(s, 0));
    s.Cat[1].CATTxvr = 4;
    EXPECT_EQ(radioPortConflict(s, 0).value(), "COM3 is already used for another device!");
    EXPECT_EQ(radioPortConflict(s, 1).value(), "COM3 is already used for another device!");
    s.Cat[1].CATport = 4;
    EXPECT_FALSE(radioPortConflict(s, 0));

    // TNC port 4 is free while Interface is 2 and clashes with the second radio once Interface is
    // 0. The first radio on COM3 stays clear.
    s.COMPortNr = 4;
    EXPECT_FALSE(tncPortConflict(s)); // connection 1 runs over telnet
    s.Interface = 0;
    EXPECT_EQ(tncPortConflict(s).value(), "COM4 is already used for another device!");
    EXPECT_EQ(radioPortConflict(s, 1).value(), "COM4 is already used for another device!");
    EXPECT_FALSE(radioPortConflict(s, 0));
    s.Cat[1].CATTxvr = 0;
    EXPECT_FALSE(tncPortConflict(s));

    // A radio that rigctld serves uses no serial port of this program, whatever number it keeps.
    s.Cat[0].CATport = 4;
    s.Cat[0].CATTxvr = 7;
    EXPECT_FALSE(radioPortConflict(s, 0));
    EXPECT_FALSE(tncPortConflict(s));
    s.Cat[1].CATTxvr = 7;
    s.Cat[1].CATport = 4;
    EXPECT_FALSE(radioPortConflict(s, 1));
}

TEST(PortUseCheck, ATypePresetsItsSerialParameters) {
    const struct {
        std::int32_t type;
        std::int32_t baudIndex;
        std::int32_t stopBitsIndex;
    } cases[] = {{1, 2, 1}, {2, 2, 1}, {3, 2, 1}, {4, 4, 0}, {5, 6, 0}, {6, 7, 0}, {7, 7, 0}, {0, 7, 0}};
    for (const auto& c : cases) {
        TCatRadio radio;
        // Every radio starts at baud index 7 and stop-bits index 0, so the rows for types 6, 7 and
        // 0 expect those starting values back.
        radio.CATBaudIndex = 7;
        radio.CATStopBitsIndex = 0;
        presetCatPort(radio, c.type);
        EXPECT_EQ(radio.CATBaudIndex, c.baudIndex) << c.type;
        EXPECT_EQ(radio.CATStopBitsIndex, c.stopBitsIndex) << c.type;
    }
}
