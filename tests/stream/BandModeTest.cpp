/*
 * Runs determineBandAndMode on spot lines built in the column layout it reads. It checks the band
 * number, the mode letter and the separate accept flags for band, mode, self spot and spotter
 * zone. The spotter's zone comes from a stub, so zone filtering is tested without any country
 * lookup.
 */
#include "BandMode.h"
#include "TextUtil.h"

#include <gtest/gtest.h>

using namespace veluna;

namespace {

BandModeInput spot(const std::string& freq, const std::string& comment = "",
                   const std::string& call = "JA1XYZ", const std::string& spotter = "K1ABC") {
    // The spotter prefix is padded to 24 minus the frequency length, so the frequency always ends
    // at byte 24. For "14025.0" the prefix is padded to 17 bytes. The call takes 13 bytes in the
    // line but 12 in the input's call field.
    std::string line =
        padRight("DX de " + spotter + ":", 24 - freq.size()) + freq + "  " + padRight(call, 13);
    return {line + comment, padRight(call, 12), spotter, comment};
}

BandModeResult run(const BandModeInput& in, const TSettings& s, int spotterZone = 5) {
    // The lookup ignores the spotter and returns the chosen zone, 5 unless a test passes another.
    return determineBandAndMode(in, s, [spotterZone](const std::string&) { return spotterZone; });
}

} // namespace

TEST(BandMode, BandAndModeFromFrequencyAndComment) {
    struct Case {
        const char* freq;
        const char* comment;
        bool rttyByFrequency;
        int band;
        char mode;
        bool accepted;
    };
    const Case cases[] = {
        {"14075.0", "", false, 14, 'C', true},
        {"14075.0", "", true, 14, 'R', true},
        {"14100.0", "", true, 14, 'S', true},
        {"3599.0", "", true, 3, 'R', true},
        {"3600.0", "", true, 3, 'S', true},
        {"145825.0", "", false, 145, 'N', true},
        {"145500.0", "", false, 144, 'N', true},
        {"146500.0", "", false, 146, ' ', false}, // valid frequency, no band
        {"29400.0", "", false, 29, 'S', true},
        {"29360.0", "", false, 145, 'N', true}, // satellite sub-band
        {"137.8", "", false, 0, ' ', false},    // band edges are excluded
        {"1800.0", "", false, 1, ' ', false},
        {"1800.1", "", false, 1, 'C', true},
        {"14005.0", "RY", false, 14, 'R', true},
        {"14005.0", "RY RY", false, 14, 'C', true},
        {"14005.0", "tnx psk31 qso", false, 14, 'R', true},
        {"5357.0", "", false, 5, 'N', true},
        {"10145.0", "", true, 10, 'R', true},
        {"1296200.0", "", false, 1296, 'N', true},
        {"junk", "", false, 0, ' ', false},
    };
    for (const auto& c : cases) {
        TSettings s;
        // RTTYnoQRG is the inverse of the row's flag. Only when it is false does 14075.0 read as
        // 'R' instead of 'C'.
        s.RTTYnoQRG = !c.rttyByFrequency;
        const auto r = run(spot(c.freq, c.comment), s);
        EXPECT_EQ(r.band, c.band) << c.freq << " " << c.comment;
        EXPECT_EQ(r.mode, c.mode) << c.freq << " " << c.comment;
        // A row counts as accepted only if both band and mode pass. The 146500.0 row gets a band
        // number yet fails.
        EXPECT_EQ(r.bandOk && r.modeOk, c.accepted) << c.freq << " " << c.comment;
    }
}

TEST(BandMode, BandAndModeFilters) {
    TSettings s;
    // Index 4 of AcceptBandHF covers the 14025.0 spot but not 7025.0, as the next two checks show.
    s.AcceptBandHF[4] = false;
    EXPECT_FALSE(run(spot("14025.0"), s).bandOk);
    EXPECT_TRUE(run(spot("7025.0"), s).bandOk);
    s.AcceptMode[1] = false;
    EXPECT_FALSE(run(spot("7150.0"), s).modeOk);
    EXPECT_TRUE(run(spot("144300.0"), s).modeOk); // no mode to judge
}

TEST(BandMode, SelfSpots) {
    TSettings s;
    s.RejectSelfSpots = true;
    // The first two rows count as self spots although the spotted call differs by a letter or by a
    // "/P" suffix, and the spotter carries a "-2" or "-5" suffix. W1XYA spotted by W1XYZ-5 does
    // not count.
    EXPECT_FALSE(run(spot("14025.0", "", "EH4XYZ", "EA4XYZ-2"), s).notSelf);
    EXPECT_FALSE(run(spot("14025.0", "", "W1XYZ/P", "W1XYZ-5"), s).notSelf);
    EXPECT_TRUE(run(spot("14025.0", "", "W1XYA", "W1XYZ-5"), s).notSelf);
    s.RejectSelfSpots = false;
    EXPECT_TRUE(run(spot("14025.0", "", "W1XYZ", "W1XYZ"), s).notSelf);
}

TEST(BandMode, SpotterZones) {
    TSettings s;
    s.RejectZone[14] = true;
    s.AnyZoneRejected = true;
    // The stub returns 14, 15 and 0 in turn, so only the spotter's zone changes between the three
    // checks.
    EXPECT_FALSE(run(spot("14025.0"), s, 14).zoneOk);
    EXPECT_TRUE(run(spot("14025.0"), s, 15).zoneOk);
    EXPECT_FALSE(run(spot("14025.0"), s, 0).zoneOk); // a spotter that cannot be resolved
}

TEST(BandMode, ThingsThatAreNoCallsigns) {
    const std::pair<const char*, bool> cases[] = {
        {"CQ2M", false}, {"CQ4SAT", false}, {"CQ7ABC", true}, {"1A0KM", true},  {"1S1XX", true},
        {"1ST", false},  {"6M", false},     {"6MA", false},   {"6M0A", true},   {"DXPED", false},
        {"123", false},  {"JT65", false},   {"CQ/W1", false}, {"2M0ABC", true},
    };
    TSettings s;
    // The callsign judgment shows up through bandOk, so a rejected token fails the band check on
    // an otherwise valid 14025.0 spot.
    for (const auto& [call, accepted] : cases)
        EXPECT_EQ(run(spot("14025.0", "", call), s).bandOk, accepted) << call;
}
