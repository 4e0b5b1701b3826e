#include "IotaCommentCheck.h"
#include "AwardsTestSupport.h"
#include "IotaDatabase.h"
#include "TSettings.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

struct IotaCheckFixture : ::testing::Test {
    IotaDatabase db;
    IotaLastReferences last;
    IotaCommentCheck check{db, last};

    void SetUp() override {
        db.assign(rawRecords());
        db.setStatus(IotaBlocks::indexOf("EU-007"), 'W');
        db.setStatus(IotaBlocks::indexOf("EU-008"), 'C');
        db.setStatus(IotaBlocks::indexOf("EU-009"), 'A');
        db.setStatus(IotaBlocks::indexOf("EU-010"), 'R');
        db.setStatus(IotaBlocks::indexOf("EU-011"), 'X');
    }
    IotaCheckOutput run(std::string_view comment, std::string_view call = "VK9XX       ", int grade = 1) {
        return check.CheckIotaComment({comment, call, grade, {"info", "VK9X", "VK9X", 14, ""}});
    }
};

} // namespace

TEST_F(IotaCheckFixture, CommentExamples) {
    struct Case {
        std::string comment;
        std::string call;
        std::string ref;
        int grade;
        int index;
    };
    const Case cases[] = {
        {"OC-112 QSL VIA EA5XX", "VK9XX", "OC112", 11, 1062},
        {"EU 005", "G3XYZ", "EU5", 11, 5},
        {"EU005", "G3XYZ", "EU5", 11, 5},
        {"EU-05", "G3XYZ", "EU5", 11, 5},
        {"EU05", "G3XYZ", "EU5", 11, 5},
        {"eu-005 tnx", "G3XYZ", "EU5", 11, 5},
        {"EU-5", "G3XYZ", "", 1, 0},
        {"EU-221", "G3XYZ", "", 1, 0}, // beyond the 220 references of EU
        {"EU-000", "G3XYZ", "", 1, 0},
        {"NOT OC-112", "VK9XX", "", 1, 0},
        {"NEW IOTA", "VK9XX", "NEW", 11, 0},
        {"IOTA NEW OC-112", "VK9XX", "NEW", 11, 0},
        {"TNX NEW IOTA", "VK9XX", "", 1, 0},
        {"TKS NEW IOTA", "VK9XX", "", 1, 0},
        {"NOT NEW IOTA OC-112", "VK9XX", "OC112", 11, 1062},
        {"OC-NEW", "VK9XX", "OCNEW", 11, 0},
        {"EASY", "VK9XX", "", 1, 0},
        {"SA-001", "R1ANC", "SA1", 1, 0}, // dropped for a Russian call; the text stays
        {"SA-001", "UA0XX", "SA1", 1, 0},
        {"SA-001", "LU1XX", "SA1", 11, 1281},
        {"AF-001 EU-005", "G3XYZ", "EU5", 11, 5},
        {"OC-112", "IK1ABC", "OC112", 1, 0},   // an Italian call is not in Oceania
        {"AF-018", "IH9ABC", "AF18", 11, 238}, // but may be in Africa
        {"AF-004", "EA8XX", "AF4", 1, 0},      // a Spanish call only counts in Europe
        {"EU-004 AF-004", "EA8XX", "EU4", 11, 4},
        {"NAC123", "K1XX", "", 1, 0}, // would read as NA-123 if NAC stayed
        {"SSA-112 NAC EU-001", "G3XYZ", "EU1", 11, 1},
        {"XEU-005 EU-006", "G3XYZ", "EU6", 11, 6}, // the first EU follows a letter
        {"EU-1234", "G3XYZ", "", 1, 0},
        {"EUX005", "G3XYZ", "EU5", 11, 5}, // three digits one place after the code
    };
    for (const auto& c : cases) {
        last = {};
        const auto out = run(c.comment, c.call);
        EXPECT_EQ(out.IotaRef, c.ref) << c.comment << " / " << c.call;
        EXPECT_EQ(out.Grade, c.grade) << c.comment << " / " << c.call;
        EXPECT_EQ(out.index, c.index) << c.comment << " / " << c.call;
        EXPECT_EQ(last.found, c.index) << c.comment;
    }
}

TEST_F(IotaCheckFixture, TheStatusDecidesTheGrade) {
    struct Case {
        std::string comment;
        int gradeIn;
        int gradeOut;
    };
    const Case cases[] = {
        {"EU-005", 1, 11}, {"EU-005", 3, 11},                   // not worked: any grade below 4 becomes 11
        {"EU-010", 2, 11},                                      // R counts as not worked
        {"EU-007", 1, 10}, {"EU-007", 2, 2},  {"EU-007", 3, 3}, // worked: only grade 1 is raised
        {"EU-011", 1, 10},                                      // X counts as worked
        {"EU-008", 1, 1},  {"EU-009", 3, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.comment, "G3XYZ", c.gradeIn).Grade, c.gradeOut) << c.comment << " " << c.gradeIn;
}

TEST_F(IotaCheckFixture, AnAlarmMakesTheSpotTheAlarmWindowsLastSpot) {
    auto out = run("EU-005");
    ASSERT_TRUE(out.alarmContext);
    EXPECT_EQ(out.alarmContext->infoText, "info");
    EXPECT_EQ(out.alarmContext->band, 14);
    EXPECT_EQ(last.found, 5);
    EXPECT_EQ(last.alarm, 5);

    out = run("EU-008"); // confirmed: found, but no alarm
    EXPECT_FALSE(out.alarmContext);
    EXPECT_EQ(last.found, 8);
    EXPECT_EQ(last.alarm, 5);

    out = run("NEW IOTA"); // no reference: neither index moves
    EXPECT_FALSE(out.alarmContext);
    EXPECT_EQ(last.found, 8);
}

TEST_F(IotaCheckFixture, OnlyTheFirstThirtyOneBytesAreRead) {
    EXPECT_EQ(run(std::string(24, 'X') + " EU-005").index, 5);
    EXPECT_EQ(run(std::string(25, 'X') + " EU-005").index, 0); // "EU-00" is left, and 0 is no number
    EXPECT_EQ(run(std::string(25, 'X') + " EU-005").IotaRef, "");
}

TEST(IotaCommentCheck, RunsOnlyWhenWanted) {
    TSettings s;
    EXPECT_TRUE(IotaCommentCheck::wanted(s, "EU-005", 3));
    EXPECT_FALSE(IotaCommentCheck::wanted(s, "EU-005", 4));
    EXPECT_FALSE(IotaCommentCheck::wanted(s, "", 1));
    s.IOTA = false;
    EXPECT_FALSE(IotaCommentCheck::wanted(s, "EU-005", 1));
}
