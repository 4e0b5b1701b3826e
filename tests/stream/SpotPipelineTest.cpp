/*
 * Drives the whole engine through PipelineRig. Spot and talk lines fed on a connection are decoded
 * and graded, then shown in the DX, alarm, LoTW and terminal views with a colour code. They are
 * also archived by kind and queued for announcement. SetUp appends a JA entity never worked on any
 * column, so a JA spot grades as a new entity unless a test replaces the record. Settings, the
 * LoTW user list, the quiet flag and the clock are changed between feeds to steer grading and
 * filtering.
 */
#include "PipelineRig.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Builds a standard spot with the frequency ending at byte 24. With K1ABC and 14025.0, the 12-byte
// head is padded to 17, and 24 + 2 + 13 + 31 + 5 gives a 75-byte line.
std::string spotLine(const std::string& spotter, const std::string& freq, const std::string& call,
                     const std::string& comment, const std::string& time = "1225Z") {
    std::string line = "DX de " + spotter + ":";
    line = padRight(line, 24 - freq.size()) + freq + "  " + padRight(call, 13) + padRight(comment, 31) + time;
    return line + "\r\n";
}

class SpotPipelineTest : public PipelineRig {
protected:
    void SetUp() override {
        PipelineRig::SetUp();
        parts->dxcc().append(dxccEntity("JA", "---------------"));
    }
};

} // namespace

TEST_F(SpotPipelineTest, ANewSpotIsGradedShownArchivedAndAnnounced) {
    feed(1, spotLine("K1ABC", "14025.0", "JA1XYZ", "CQ DX up 2"));
    ASSERT_EQ(view(ViewId::DX).rowCount(), 1u);
    EXPECT_EQ(view(ViewId::DX).text(0).substr(0, 32), "DX de K1ABC:     14025.0  JA1XYZ");
    EXPECT_EQ(view(ViewId::DX).code(0), 4); // a new entity
    EXPECT_EQ(view(ViewId::T1).code(0), 4);
    EXPECT_EQ(view(ViewId::Alarm).text(0), view(ViewId::DX).text(0));
    EXPECT_EQ(archived(ArchiveKind::Dx), 1u);
    ASSERT_EQ(parts->queue().count(), 1);
    EXPECT_EQ(parts->queue().slot(1).Grade, 4);
    EXPECT_EQ(parts->queue().slot(1).Callsign, "JA1XYZ      ");
    EXPECT_EQ(parts->queue().slot(1).Prefix, "JA");
    // The status texts name the entity with bearing, distance and zone.
    EXPECT_EQ(parts->pipeline().state().dxInfo.substr(0, 9), "JA  Japan");
    EXPECT_NE(parts->pipeline().state().dxInfo.find("\xB0  "), std::string::npos);
    EXPECT_NE(parts->pipeline().state().dxInfo.find(" km  WAZ 25"), std::string::npos);
}

TEST_F(SpotPipelineTest, ADuplicateOnItsConnectionOnlyEntersTheHistory) {
    const std::string line = spotLine("K1ABC", "14025.0", "JA1XYZ", "CQ DX up 2");
    feed(1, line);
    // The repeat still gets its own terminal row, uncoloured (code 0), but no DX row, queue entry
    // or archive record.
    feed(1, line);
    EXPECT_EQ(view(ViewId::DX).rowCount(), 1u);
    ASSERT_EQ(view(ViewId::T1).rowCount(), 2u);
    EXPECT_EQ(view(ViewId::T1).code(1), 0);
    EXPECT_EQ(parts->queue().count(), 1);
    EXPECT_EQ(archived(ArchiveKind::Dx), 1u);
}

TEST_F(SpotPipelineTest, TheSameSpotOnASecondConnectionIsColouredThereOnly) {
    const std::string line = spotLine("K1ABC", "14025.0", "JA1XYZ", "CQ DX up 2");
    feed(1, line);
    // On connection 2 the terminal row takes the entity's grade colour, yet the DX view, the queue
    // and the archive each keep one entry.
    feed(2, line);
    EXPECT_EQ(view(ViewId::DX).rowCount(), 1u);
    EXPECT_EQ(view(ViewId::T2).code(0), 4);
    EXPECT_EQ(parts->queue().count(), 1);
    EXPECT_EQ(archived(ArchiveKind::Dx), 1u);
}

TEST_F(SpotPipelineTest, AHigherLotwGradeColoursEveryRowAndIsAnnounced) {
    settings.LotwAlarms = true;
    parts->lotwUsers().assign({"JA1XYZ"});
    // Paper shows every column worked, but LoTW lacks column eight, 20 m, where this spot falls.
    // With LotwAlarms on and the call in the user list, the grade is 103 with reason "14".
    parts->dxcc().record(1) = dxccEntity("JA", "CCCCCCCCCCCCCCC", "CCCCCCC-CCCCCCC");
    feed(1, spotLine("K1ABC", "14025.0", "JA1XYZ", "CQ DX up 2"));
    EXPECT_EQ(view(ViewId::DX).code(0), 103);
    EXPECT_EQ(view(ViewId::Alarm).code(0), 103);
    EXPECT_EQ(view(ViewId::LOTW).code(0), 103);
    EXPECT_EQ(view(ViewId::T1).code(0), 103);
    // The " L" mark may wrap onto its own terminal row, so either form is accepted.
    EXPECT_TRUE(endsWith(view(ViewId::T1).text(0), "1225Z L") || view(ViewId::T1).text(1) == " L");
    EXPECT_EQ(view(ViewId::DX).text(0).substr(view(ViewId::DX).text(0).size() - 2), " L");
    ASSERT_EQ(parts->queue().count(), 1);
    EXPECT_EQ(parts->queue().slot(1).Grade, 103);
    EXPECT_EQ(parts->queue().slot(1).Reason, "14");
}

TEST_F(SpotPipelineTest, RepeatedAlarmsWaitForTheirInterval) {
    settings.DeltaTimeRptAlarms = 5;
    parts->dxcc().record(1) = dxccEntity("JA", "CCCCCCC-CCCCCCC"); // 20 m never worked: grade 3, reason 14
    feed(1, spotLine("K1ABC", "14025.0", "JA1XYZ", "first"));
    // Same call and band within the 5-minute interval, so the spot is shown but not queued.
    feed(1, spotLine("K1ABC", "14026.0", "JA1XYZ", "second"));
    EXPECT_EQ(parts->queue().count(), 1);
    // Five minutes on, the third spot is announced again.
    clock = Clock::frozenAt(*Clock::parseUtc("2026-12-12T12:39:30Z"));
    feed(1, spotLine("K1ABC", "14027.0", "JA1XYZ", "third"));
    EXPECT_EQ(parts->queue().count(), 2);
    EXPECT_EQ(view(ViewId::DX).rowCount(), 3u); // repeats are still shown
}

TEST_F(SpotPipelineTest, TheEleventhAlarmEmptiesTheQueue) {
    for (int i = 0; i < 11; ++i)
        feed(1, spotLine("K1ABC", std::to_string(14001 + i) + ".0", "JA1XY" + std::string(1, 'A' + i), "cq"));
    EXPECT_EQ(parts->queue().count(), 1);
    EXPECT_EQ(parts->queue().slot(1).Callsign, "JA1XYK      ");
}

TEST_F(SpotPipelineTest, TalkIsAnnouncedWithItsGradeAndShownInTheAlarmView) {
    feed(3, "F5XYZ de W1AW: are you QRV on 20m?\r\n");
    ASSERT_EQ(parts->queue().count(), 1);
    EXPECT_EQ(parts->queue().slot(1).Grade, 99);
    EXPECT_EQ(view(ViewId::Alarm).code(0), 23);
    EXPECT_EQ(view(ViewId::T3).code(0), 23);
    EXPECT_EQ(archived(ArchiveKind::Talk), 1u);
    settings.AlarmTalk = false;
    // With AlarmTalk off, the second talk line stays out of the alarm view but is shown in the DX
    // view in the talk colour.
    feed(3, "F5XYZ de W1AW: second question\r\n");
    EXPECT_EQ(view(ViewId::Alarm).rowCount(), 1u);
    EXPECT_EQ(view(ViewId::DX).code(1), 23);
}

TEST_F(SpotPipelineTest, BeaconsAreNotLookedUpExceptTheFrCalls) {
    parts->lotwUsers().assign({"DL0ABC/B", "FR5ZU/B"});
    // Both beacon calls are LoTW users, yet only the FR call gets the " L" mark.
    feed(1, spotLine("K1ABC", "14100.0", "DL0ABC/B", "beacon"));
    feed(1, spotLine("K1ABC", "14026.0", "FR5ZU/B", "cq"));
    EXPECT_FALSE(endsWith(view(ViewId::DX).text(0), " L"));
    EXPECT_TRUE(endsWith(view(ViewId::DX).text(1), " L"));
}

TEST_F(SpotPipelineTest, TheDxViewShowsEveryKindInItsColour) {
    settings.ChatGroupList = {"JAPAN"};
    feed(1, "WWV de VE7CC <19Z> :   SFI=95, A=4, K=1, No Storms -> No Storms\r\n"
            "To ALL de F5AB <1230Z>: Contest this weekend, please QRX\r\n"
            "JAPAN de JA1ABC <1234Z>: konnichiwa, good morning\r\n"
            "F5XYZ de W1AW: are you QRV on 20m?\r\n");
    // WWV, announcement, chat and talk take codes 20, 21, 22 and 23 in that order, and each of the
    // first three is archived under its own kind.
    ASSERT_EQ(view(ViewId::DX).rowCount(), 4u);
    EXPECT_EQ(view(ViewId::DX).code(0), 20);
    EXPECT_EQ(view(ViewId::DX).code(1), 21);
    EXPECT_EQ(view(ViewId::DX).code(2), 22);
    EXPECT_EQ(view(ViewId::DX).code(3), 23);
    EXPECT_EQ(archived(ArchiveKind::Wwv), 1u);
    EXPECT_EQ(archived(ArchiveKind::Ann), 1u);
    EXPECT_EQ(archived(ArchiveKind::Chat), 1u);
}

TEST_F(SpotPipelineTest, NothingIsArchivedWithDiskZero) {
    settings.ArchiveDX = settings.ArchiveWWV = settings.ArchiveANN = settings.ArchiveChat =
        settings.ArchiveTalk = false;
    feed(1, spotLine("K1ABC", "14025.0", "JA1XYZ", "CQ DX up 2"));
    feed(1, "To ALL de F5AB <1230Z>: Contest this weekend, please QRX\r\n");
    for (ArchiveKind kind : kArchiveKinds)
        EXPECT_EQ(archived(kind), 0u);
}

TEST_F(SpotPipelineTest, RejectedSpotsAndQuietNightsStayOutOfTheViewsAndTheQueue) {
    // Clearing index 4 of AcceptBandHF rejects the 14 MHz spot before any view row is written.
    settings.AcceptBandHF[4] = false; // no 20 m spots
    feed(1, spotLine("K1ABC", "14025.0", "JA1XYZ", "CQ DX up 2"));
    EXPECT_FALSE(view(ViewId::DX).firstRowWritten());
    settings.AcceptBandHF[4] = true;
    // With quiet active, the 40 m spot is shown in the DX view but nothing is queued.
    parts->quietActive() = true;
    feed(1, spotLine("K1ABC", "7005.0", "JA1XYZ", "CQ DX up 2"));
    EXPECT_EQ(view(ViewId::DX).rowCount(), 1u);
    EXPECT_EQ(parts->queue().count(), 0);
}
