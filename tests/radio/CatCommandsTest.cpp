/*
 * Checks the planning side of CAT tuning, where no port is opened and everything is computed from
 * strings and settings. CatModeForFrequency picks a mode from the band plan. CatModeCommand and
 * CatFrequencyCommand turn a mode and a parsed CatFrequency into bytes for one transceiver family.
 * planCatTuning reads a spot line, picks the radio whose MHz range holds the frequency, and
 * returns either a tuning with its ordered commands or a refusal. The local helpers build a
 * one-radio TSettings and render a plan as hex text, so whole command sequences are compared as
 * strings.
 */
#include "CatCommands.h"
#include "CatMode.h"
#include "CatTuning.h"
#include "RadioTestSupport.h"

#include <gtest/gtest.h>
#include <optional>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Only slot 0 is set, with a 0-30 MHz range that holds every HF spot below, so the range check
// refuses nothing unless a test raises CATmaxMHz. The civ value matters only to the Icom type.
TSettings oneRadio(TransceiverType type, std::int32_t civ = 0) {
    TSettings s;
    s.Cat[0].CATTxvr = static_cast<std::int32_t>(type);
    s.Cat[0].CATciv = civ;
    s.Cat[0].CATminMHz = 0;
    s.Cat[0].CATmaxMHz = 30;
    return s;
}

// Commands are joined by " | " through hex(), so a mismatch shows which command differs. A refused
// plan becomes "(nothing)", which hex() can never produce because its output holds only hex
// digits, blanks and bars.
std::string tuneHex(const TSettings& s, const std::string& frequency) {
    const auto plan = planCatTuning(spotLine("K1AB", frequency, "DL1ABC"), s);
    return plan.tuning ? hex(plan.tuning->commands) : "(nothing)";
}

} // namespace

// The pairs sit on both sides of band edges, which shows that the bounds belong to their segment.
// For example, 137.8 kHz is still Cw while 137.9 is None, and 1839.9 is Cw while 1840 is Lsb.
TEST(CatModeForFrequency, FollowsTheBandPlanWithItsBoundsIncluded) {
    const struct {
        double kHz;
        CatMode mode;
    } cases[] = {
        {135.7, CatMode::Cw},    {137.8, CatMode::Cw},     {137.9, CatMode::None}, {1800, CatMode::Cw},
        {1839.9, CatMode::Cw},   {1840, CatMode::Lsb},     {2000, CatMode::Lsb},   {3599.9, CatMode::Cw},
        {3600, CatMode::Lsb},    {5357, CatMode::Usb},     {7039.9, CatMode::Cw},  {7040, CatMode::Lsb},
        {10125, CatMode::Cw},    {10150.1, CatMode::None}, {14099.9, CatMode::Cw}, {14100, CatMode::Usb},
        {18110, CatMode::Usb},   {21149, CatMode::Cw},     {24930, CatMode::Usb},  {28224.9, CatMode::Cw},
        {29700, CatMode::Usb},   {50109, CatMode::Cw},     {50110, CatMode::Usb},  {70100, CatMode::Usb},
        {144149, CatMode::Cw},   {144300, CatMode::Usb},   {148000, CatMode::Usb}, {148000.1, CatMode::None},
        {432100, CatMode::None}, {0, CatMode::None},
    };
    // The streamed kHz value names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(CatModeForFrequency(c.kHz), c.mode) << c.kHz;
}

// Each family gets the mode command first and the frequency command second. The YaesuFt847 entry
// also has a leading command whose bytes equal CatOnCommand, checked further down.
TEST(CatCommands, FrequencyOf14025InTheCwPartForEveryFamily) {
    const struct {
        TransceiverType type;
        std::string bytes;
    } cases[] = {
        {TransceiverType::Kenwood, hex(std::string("MD3;")) + " | " + hex(std::string("FA00014025000;"))},
        {TransceiverType::YaesuFt847, "00 00 00 00 00 | 02 00 00 00 07 | 01 40 25 00 01"},
        {TransceiverType::YaesuFt817, "02 00 00 00 07 | 01 40 25 00 01"},
        {TransceiverType::YaesuFt990, "00 00 00 02 0C | 00 25 40 01 0A"},
        {TransceiverType::Icom, "FE FE 5C E0 06 03 FD | FE FE 5C E0 05 00 50 02 14 00 FD"},
        {TransceiverType::TenTec, hex(std::string("*RMM2\r")) + " | " + hex(std::string("*AF14.0250\r"))},
        {TransceiverType::Rigctld, hex(std::string("M CW 0\n")) + " | " + hex(std::string("F 14025000\n"))},
    };
    // 0x5C is passed to every type, but only the Icom bytes carry it, as the third byte of each
    // frame.
    for (const auto& c : cases)
        EXPECT_EQ(tuneHex(oneRadio(c.type, 0x5C), "14025.0"), c.bytes) << static_cast<int>(c.type);
}

// The Kenwood frequency is the frequency in Hz padded to eleven digits. For example, 3750.55 kHz
// becomes 3750550 Hz and so FA00003750550;. Outside the band plan the mode command is dropped, but
// the YaesuFt847 keeps its leading command.
TEST(CatCommands, ModesAndFrequenciesOfOtherSpots) {
    const struct {
        TransceiverType type;
        std::int32_t civ;
        std::string frequency;
        std::string bytes;
    } cases[] = {
        {TransceiverType::Kenwood, 0, "10125.0",
         hex(std::string("MD3;")) + " | " + hex(std::string("FA00010125000;"))},
        {TransceiverType::Kenwood, 0, "5357.0",
         hex(std::string("MD2;")) + " | " + hex(std::string("FA00005357000;"))},
        {TransceiverType::Kenwood, 0, "3750.55",
         hex(std::string("MD1;")) + " | " + hex(std::string("FA00003750550;"))},
        {TransceiverType::Icom, 0x5C, "5357.0", "FE FE 5C E0 06 01 FD | FE FE 5C E0 05 00 70 35 05 00 FD"},
        // Address 04 takes four frequency bytes, every other address five.
        {TransceiverType::Icom, 0x04, "14025.0", "FE FE 04 E0 06 03 FD | FE FE 04 E0 05 00 50 02 14 FD"},
        {TransceiverType::Icom, 0x05, "14025.0", "FE FE 05 E0 06 03 FD | FE FE 05 E0 05 00 50 02 14 00 FD"},
        {TransceiverType::YaesuFt817, 0, "7085.5", "00 00 00 00 07 | 00 70 85 50 01"},
        {TransceiverType::YaesuFt990, 0, "21295.0", "00 00 00 01 0C | 00 95 12 02 0A"},
        {TransceiverType::TenTec, 0, "7085",
         hex(std::string("*RMM1\r")) + " | " + hex(std::string("*AF7.085\r"))},
        {TransceiverType::TenTec, 0, "136.5",
         hex(std::string("*RMM2\r")) + " | " + hex(std::string("*AF0.1365\r"))},
        {TransceiverType::Rigctld, 0, "3750.55",
         hex(std::string("M LSB 0\n")) + " | " + hex(std::string("F 3750550\n"))},
        {TransceiverType::Rigctld, 0, "50150",
         hex(std::string("M USB 0\n")) + " | " + hex(std::string("F 50150000\n"))},
        {TransceiverType::Rigctld, 0, "136.5",
         hex(std::string("M CW 0\n")) + " | " + hex(std::string("F 136500\n"))},
        // Outside the band plan only the frequency is sent.
        {TransceiverType::Kenwood, 0, "10160.0", hex(std::string("FA00010160000;"))},
        {TransceiverType::Rigctld, 0, "432100.125", hex(std::string("F 432100125\n"))},
        {TransceiverType::YaesuFt847, 0, "11000.0", "00 00 00 00 00 | 01 10 00 00 01"},
    };
    for (const auto& c : cases) {
        TSettings s = oneRadio(c.type, c.civ);
        // Without this the 50150 and 432100.125 kHz spots would fail oneRadio's 30 MHz ceiling,
        // and range rather than the band plan would decide the result.
        s.Cat[0].CATmaxMHz = 450;
        EXPECT_EQ(tuneHex(s, c.frequency), c.bytes) << c.frequency << " on type " << static_cast<int>(c.type);
    }
}

// CatFrequency::parse keeps the sub-kHz digits, so 1296250.5 kHz gives 1296250500 Hz, which fills
// the Kenwood field to exactly eleven digits. ".5" with no whole part parses to 500 Hz.
// transceiverType maps 7 to Rigctld and 8 to None, and a None type yields an empty mode command.
TEST(CatCommands, FrequencyDigitsAboveOneHundredMegahertzAndCatOnOff) {
    const auto f = CatFrequency::parse("1296250.5").value();
    EXPECT_EQ(hex(CatFrequencyCommand(TransceiverType::Icom, f, 0x5C)), "FE FE 5C E0 05 00 05 25 96 12 FD");
    EXPECT_EQ(hex(CatFrequencyCommand(TransceiverType::YaesuFt847, f, 0)), "29 62 50 50 01");
    EXPECT_EQ(CatFrequencyCommand(TransceiverType::Kenwood, f, 0), "FA01296250500;");
    EXPECT_EQ(CatFrequencyCommand(TransceiverType::Rigctld, f, 0), "F 1296250500\n");
    EXPECT_EQ(CatFrequencyCommand(TransceiverType::Rigctld, CatFrequency::parse(".5").value(), 0), "F 500\n");
    EXPECT_EQ(transceiverType(7), TransceiverType::Rigctld);
    EXPECT_EQ(transceiverType(8), TransceiverType::None);
    EXPECT_EQ(hex(CatOnCommand()), "00 00 00 00 00");
    EXPECT_EQ(hex(CatOffCommand()), "00 00 00 00 80");
    EXPECT_EQ(CatModeCommand(TransceiverType::None, CatMode::Usb, 0), "");
}

// validCivAddress accepts only 0x00 to 0x7F. For any other value, including negatives and 0x194,
// both builders return an empty string rather than a byte cut down to its low bits.
TEST(CatCommands, CivAddressesUpTo7FReachTheRadioAndNoOtherIsSent) {
    const auto f = CatFrequency::parse("14025.0").value();
    const struct {
        std::int32_t civ;
        std::string mode, frequency; // empty: nothing may be sent
    } cases[] = {
        {0x00, "FE FE 00 E0 06 01 FD", "FE FE 00 E0 05 00 50 02 14 00 FD"},
        {0x7F, "FE FE 7F E0 06 01 FD", "FE FE 7F E0 05 00 50 02 14 00 FD"},
        {0x80, "", ""},
        {0x94, "", ""}, // never cut to 0x14
        {0xDF, "", ""},
        {0xE0, "", ""},
        {0xFD, "", ""},
        {0x194, "", ""},
        {-1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.civ);
        EXPECT_EQ(validCivAddress(c.civ), !c.mode.empty());
        EXPECT_EQ(hex(CatModeCommand(TransceiverType::Icom, CatMode::Usb, c.civ)), c.mode);
        EXPECT_EQ(hex(CatFrequencyCommand(TransceiverType::Icom, f, c.civ)), c.frequency);

        // A tuning is refused whole rather than sent to some other address.
        const auto plan =
            planCatTuning(spotLine("K1AB", "14025.0", "DL1ABC"), oneRadio(TransceiverType::Icom, c.civ));
        // The refusal is all or nothing: neither command is planned, and plan.radio still names
        // slot 0, whose range held the frequency.
        EXPECT_EQ(plan.tuning.has_value(), !c.mode.empty());
        if (!plan.tuning) {
            EXPECT_EQ(plan.refusal, CatTuningRefusal::InvalidCivAddress);
            EXPECT_EQ(plan.radio, 0);
        }
    }
    // The address is shown as upper-case hex with the accepted span in the same text.
    EXPECT_EQ(invalidCivAddressText(0xE5),
              "the CI-V address 0xE5 is outside the addresses VELUNA sends to (0x00 to 0x7F)");
    // Only an Icom has an address to check.
    EXPECT_TRUE(planCatTuning(spotLine("K1AB", "14025.0", "DL1ABC"), oneRadio(TransceiverType::Kenwood, 0xFD))
                    .tuning);
}

TEST(CatTuning, TheRangesChooseTheRadio) {
    TSettings s;
    s.Cat[0].CATTxvr = 1; // Kenwood, 1-30 MHz
    s.Cat[0].CATminMHz = 1;
    s.Cat[0].CATmaxMHz = 30;
    s.Cat[1].CATTxvr = 4; // Icom, 50-450 MHz
    s.Cat[1].CATciv = 0x5C;
    s.Cat[1].CATminMHz = 50;
    s.Cat[1].CATmaxMHz = 450;

    auto plan = planCatTuning(spotLine("K1AB", "144300.0", "DL1ABC"), s);
    ASSERT_TRUE(plan.tuning);
    EXPECT_EQ(plan.tuning->radio, 1);
    EXPECT_EQ(hex(plan.tuning->commands), "FE FE 5C E0 06 01 FD | FE FE 5C E0 05 00 00 30 44 01 FD");

    plan = planCatTuning(spotLine("K1AB", "7005.0", "DL1ABC"), s);
    ASSERT_TRUE(plan.tuning);
    EXPECT_EQ(plan.tuning->radio, 0);
    EXPECT_EQ(plan.tuning->commands.front(), "MD3;");

    for (const char* outside : {"900.0", "30000.1", "49999.9", "1296000.0"}) {
        plan = planCatTuning(spotLine("K1AB", outside, "DL1ABC"), s);
        EXPECT_FALSE(plan.tuning) << outside;
        EXPECT_EQ(plan.refusal, CatTuningRefusal::OutOfRange) << outside;
    }
}

// A slot whose range holds the frequency is chosen even without a type, and the tuning is then
// refused with NoTransceiver rather than passed on to slot 1, whose 0-450 MHz range would also
// hold it. With slot 0 on 1-30 MHz, 7005 kHz stops at slot 0; with slot 0 on 50-54 MHz, it reaches
// slot 1.
TEST(CatTuning, TheRangeChoosesTheRadioBeforeItsTypeIsLookedAt) {
    // Radio 2, an Icom, covers everything; radio 1 has no type and covers 1-30 MHz or 50-54 MHz.
    const struct {
        double radio1Min, radio1Max;
        const char* frequency;
        int radio; // whose range holds the frequency, -1 for none
        std::optional<CatTuningRefusal> refusal;
    } cases[] = {
        {1, 30, "7005.0", 0, CatTuningRefusal::NoTransceiver},
        {1, 30, "144300.0", 1, std::nullopt},
        {50, 54, "7005.0", 1, std::nullopt},
        {50, 54, "50090.0", 0, CatTuningRefusal::NoTransceiver},
    };
    for (const auto& c : cases) {
        TSettings s;
        s.Cat[0].CATTxvr = 0;
        s.Cat[0].CATminMHz = c.radio1Min;
        s.Cat[0].CATmaxMHz = c.radio1Max;
        s.Cat[1].CATTxvr = 4;
        s.Cat[1].CATciv = 0x5C;
        s.Cat[1].CATminMHz = 0;
        s.Cat[1].CATmaxMHz = 450;
        const auto plan = planCatTuning(spotLine("K1AB", c.frequency, "DL1ABC"), s);
        SCOPED_TRACE(::testing::Message()
                     << c.frequency << " with radio 1 on " << c.radio1Min << "-" << c.radio1Max);
        EXPECT_EQ(plan.radio, c.radio);
        // Each case expects exactly one of a tuning or a refusal.
        EXPECT_EQ(plan.tuning.has_value(), !c.refusal.has_value());
        if (plan.tuning) {
            EXPECT_EQ(plan.tuning->radio, c.radio);
        } else if (c.refusal) {
            EXPECT_EQ(plan.refusal, *c.refusal);
        }
    }
}

// Each line lacks a frequency for a different reason. The first has a spotter call that pushes ':'
// past the first 25 characters, the second is text that is not a number, the third is empty, the
// fourth has a letter O among the digits, and the last has a blank frequency field.
TEST(CatTuning, LinesWithoutAFrequencySendNothing) {
    const TSettings s = oneRadio(TransceiverType::Kenwood);
    for (const std::string& line : {std::string("DX de K1AB-very-long-spotter: 14025.0  DL1ABC"),
                                    std::string("WWV de W0MU <18>:   SFI=70, A=5"), std::string(""),
                                    std::string("DX de K1AB:      14O25.0  DL1ABC"),
                                    std::string("DX de K1AB:                DL1ABC")}) {
        const auto plan = planCatTuning(line, s);
        EXPECT_FALSE(plan.tuning) << line;
        EXPECT_EQ(plan.refusal, CatTuningRefusal::NoFrequency) << line;
    }
    // The frequency is whatever follows the first ":" within the first 25 characters.
    EXPECT_EQ(hex(planCatTuning("DX de K1AB: 7005", s).tuning.value().commands.back()),
              hex(std::string("FA00007005000;")));
}
