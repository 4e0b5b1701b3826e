/*
 * Tests how a simulated spot line is built: frequencyText normalizes the typed frequency, build
 * places logger, frequency, call, comment and time in fixed columns, and complete tells whether
 * the fields needed for sending are filled.
 */
#include "SpotSimulatorLine.h"

#include <gtest/gtest.h>

using namespace veluna;

TEST(SpotSimulatorLineTest, FrequencyKeepsOneDecimal) {
    // A comma becomes a point and digits after the first decimal are cut, not rounded (14025.35
    // gives 14025.3); a whole number gains .0, a trailing point stays, and with two commas only
    // 1.2 is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"14025,3", "14025.3"}, {"7010", "7010.0"}, {"14025.35", "14025.3"},
        {"14025.", "14025."},   {"1,2,3", "1.2"},   {"3505.123", "3505.1"},
    };
    for (const auto& [typed, sent] : cases)
        EXPECT_EQ(SpotSimulatorLine::frequencyText(typed), sent) << typed;
}

TEST(SpotSimulatorLineTest, LineHasTheStandardColumns) {
    // The call is upper-cased, and hour 9 with minute 5 becomes 0905Z.
    SimulatedSpotFields f{"14025", "ja1xyz", "CQ DX", "F5XY", 9, 5};
    const std::string line = SpotSimulatorLine::build(f);
    // 4-character logger, 7-character frequency: six blanks, the frequency ends in column 24.
    EXPECT_EQ(line, "DX de F5XY:      14025.0  JA1XYZ       CQ DX                          0905Z T");
    EXPECT_EQ(line.substr(10, 7), std::string(1, ':') + "      ");
    EXPECT_EQ(line.substr(17, 7), "14025.0");
    EXPECT_EQ(line.substr(26, 12), "JA1XYZ      ");
    EXPECT_EQ(line.substr(39, 31), "CQ DX                          ");
    EXPECT_EQ(line.substr(70, 5), "0905Z");
}

TEST(SpotSimulatorLineTest, LongLoggerAndFrequencyLeaveNoBlank) {
    SimulatedSpotFields f{"10368000.1", "OH0X", "", "DL1ABCDEF", 23, 59};
    const std::string line = SpotSimulatorLine::build(f);
    // 9 + 10 characters: no blank after the colon, and the frequency ends in column 26.
    EXPECT_EQ(line.substr(0, 26), "DX de DL1ABCDEF:10368000.1");
    EXPECT_EQ(line.substr(26, 2), "  ");
    // With no room left the call moves right: it starts at column 28 instead of 26, two blanks
    // after the frequency.
    EXPECT_EQ(line.substr(28, 12), "OH0X        ");
    EXPECT_EQ(line.substr(line.size() - 7), "2359Z T");
}

TEST(SpotSimulatorLineTest, FieldsAreCutToTheirCapacity) {
    // Logger, call and comment are cut to 9, 12 and 30 characters.
    SimulatedSpotFields f{"14025", "VERYLONGCALLSIGN", std::string(40, 'c'), "LOGGERNAMEXX", 0, 0};
    const std::string line = SpotSimulatorLine::build(f);
    EXPECT_NE(line.find("VERYLONGCALL "), std::string::npos);
    EXPECT_EQ(line.find("VERYLONGCALLS"), std::string::npos);
    EXPECT_EQ(line.substr(0, 16), "DX de LOGGERNAM:");
    EXPECT_NE(line.find(std::string(30, 'c') + " 0000Z T"), std::string::npos);
}

TEST(SpotSimulatorLineTest, SendNeedsFrequencyCallAndLogger) {
    // The comment is the only field that may be empty.
    EXPECT_TRUE(SpotSimulatorLine::complete({"14025", "K1A", "", "F5XY", 0, 0}));
    EXPECT_FALSE(SpotSimulatorLine::complete({"14025", "K1A", "comment", "", 0, 0}));
    EXPECT_FALSE(SpotSimulatorLine::complete({"", "K1A", "", "F5XY", 0, 0}));
    EXPECT_FALSE(SpotSimulatorLine::complete({"14025", "", "", "F5XY", 0, 0}));
}
