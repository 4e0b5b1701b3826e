/*
 * Checks how announcements, chat and talk lines and PC12 node records become a delivered message,
 * a 160-byte long archive record and a short line. Direct decoder calls check each field, while
 * harness runs check which lines reach the seen list and with what kind. A line without a time tag
 * takes the harness clock's time, written 1234Z.
 */
#include "MessageDecoder.h"
#include "StreamHarness.h"

#include <gtest/gtest.h>

using namespace veluna;
using veluna::testing::StreamHarness;
using enum veluna::TMessageKind;

namespace {

std::string record(const std::string& text) {
    // Long archive records are blank-padded to 160 bytes, so the text given here must not exceed
    // 160 bytes.
    return text + std::string(160 - text.size(), ' ');
}

} // namespace

TEST(decodeNodeRecord, AnnouncementsToAllAreRebuiltOthersEmptied) {
    struct Case {
        const char* record;
        const char* message;
        const char* shortLine;
    };
    // Only a single blank in the fifth field rebuilds the "ALL de" message, while "*" or two
    // blanks leave it empty. The short line is made in every case. It drops the "-2" suffix, keeps
    // six bytes of a long call and 50 bytes of text, as the 55-digit row shows.
    const Case cases[] = {
        {"PC12^F5AB^*^Meeting tonight^ ^GB7DJK^0^H97^~", "ALL de F5AB : Meeting tonight",
         "ANN de F5AB Meeting tonight"},
        {"PC12^F5AB-2^*^Meeting tonight^ ^GB7DJK^0^H97^~", "ALL de F5AB-2 : Meeting tonight",
         "ANN de F5AB Meeting tonight"},
        {"PC12^DL0ABCDEF^*^Meeting^ ^GB7DJK^0^H97^~", "ALL de DL0ABCDEF : Meeting", "ANN de DL0ABC Meeting"},
        {"PC12^F5AB^*^Sysop note^*^GB7DJK^0^H97^~", "", "ANN de F5AB Sysop note"},
        {"PC12^F5AB^*^Two blanks^  ^GB7DJK^0^H97^~", "", "ANN de F5AB Two blanks"},
        {"PC12^F5AB^*^0123456789012345678901234567890123456789012345678901234^ ^X^~",
         "ALL de F5AB : 0123456789012345678901234567890123456789012345678901234",
         "ANN de F5AB 01234567890123456789012345678901234567890123456789"},
    };
    for (const Case& c : cases) {
        std::string m = c.record;
        TDxSpot s;
        MessageDecoder::decodeNodeRecord(m, s);
        EXPECT_EQ(m, c.message) << c.record;
        EXPECT_EQ(s.ShortLine, c.shortLine) << c.record;
    }
}

TEST(decodeNodeRecord, NodeAnnouncementIsArchivedLikeAUserOne) {
    StreamHarness h;
    h.receive(1, "PC12^F5AB^*^Meeting tonight^ ^GB7DJK^0^H97^~\r\n"
                 "PC12^F5AB^*^Sysop note^*^GB7DJK^0^H97^~\r\n");
    // The second record's message is emptied and not delivered, so only one line is seen.
    ASSERT_EQ(h.seen().size(), 1u);
    EXPECT_EQ(h.seen()[0].kind, mkPc12);
    EXPECT_EQ(h.seen()[0].message, "ALL de F5AB : Meeting tonight");
    EXPECT_EQ(h.seen()[0].spot.ShortLine, "ANN de F5AB Meeting tonight");
    // A node record carries no time, so the archive takes the clock's 1234Z.
    EXPECT_EQ(h.seen()[0].spot.LongArchiveLine, record("12-Dec-26 1234Z F5AB      Meeting tonight"));
}

TEST(decodeAnnouncementLine, SenderTimeAndText) {
    struct Case {
        const char* message;
        const char* record;
        const char* shortLine;
    };
    // The sender is cut at "@" and uppercased, and the text is trimmed. The record keeps nine
    // sender bytes plus a blank and the short line six. "-2" survives only in the record.
    const Case cases[] = {
        {"ALL de F5AB <1230Z>: Contest this weekend", "12-Dec-26 1230Z F5AB      Contest this weekend",
         "ANN de F5AB   Contest this weekend"},
        {"ALL de f5ab@gb7djk <1230Z>:   hi  ", "12-Dec-26 1230Z F5AB      hi", "ANN de F5AB   hi"},
        {"ALL de F5AB (1230Z): round brackets", "12-Dec-26 1230Z F5AB      round brackets",
         "ANN de F5AB   round brackets"},
        {"ALL de F5AB: no tag", "12-Dec-26 1234Z F5AB      no tag", "ANN de F5AB   no tag"},
        {"LOCAL de G0XYZ-2: club net", "12-Dec-26 1234Z G0XYZ-2   club net", "ANN de G0XYZ club net"},
        {"ALL de VERYLONGCALL123: x", "12-Dec-26 1234Z VERYLONGC x", "ANN de VERYLO x"},
    };
    StreamHarness h;
    for (const Case& c : cases) {
        TDxSpot s;
        h.decoders.messages().decodeAnnouncementLine(c.message, s);
        EXPECT_EQ(s.LongArchiveLine, record(c.record)) << c.message;
        EXPECT_EQ(s.ShortLine, c.shortLine) << c.message;
    }
}

TEST(decodeAnnouncementLine, TextIsCutTo134Bytes) {
    StreamHarness h;
    TDxSpot s;
    h.decoders.messages().decodeAnnouncementLine("ALL de F5AB: " + std::string(200, 'x'), s);
    // 26 bytes of date, time and sender field leave 134 for text in the 160-byte record, and the
    // short line keeps 50.
    EXPECT_EQ(s.LongArchiveLine, "12-Dec-26 1234Z F5AB      " + std::string(134, 'x'));
    EXPECT_EQ(s.ShortLine, "ANN de F5AB   " + std::string(50, 'x'));
}

TEST(ChatAndTalk, RecordsThroughTheStream) {
    StreamHarness h;
    // With JAPAN in the chat group list, the first line is read as chat and its group is written
    // into the record.
    h.settings.ChatGroupList = {"JAPAN"};
    h.receive(1, "JAPAN de ja1abc <1234Z>: konnichiwa\r\n"
                 "F5XYZ de w1aw <1233Z>: are you QRV on 20m?\r\n"
                 "To ALL de F5AB <1230Z>: Contest this weekend\r\n"
                 "LOCAL de G0XYZ: club net tonight\r\n");
    ASSERT_EQ(h.seen().size(), 4u);
    EXPECT_EQ(h.seen()[0].spot.LongArchiveLine, record("12-Dec-26 1234Z JA1ABC    JAPAN      konnichiwa"));
    // The talk record takes the clock's 1234Z, not the 1233Z of its tag.
    EXPECT_EQ(h.seen()[1].spot.LongArchiveLine, record("12-Dec-26 1234Z W1AW      are you QRV on 20m?"));
    EXPECT_EQ(h.seen()[2].kind, mkAll);
    // The leading "To " is dropped, leaving a plain mkAll message with its tag.
    EXPECT_EQ(h.seen()[2].message, "ALL de F5AB <1230Z>: Contest this weekend");
    EXPECT_EQ(h.seen()[2].spot.LongArchiveLine, record("12-Dec-26 1230Z F5AB      Contest this weekend"));
    EXPECT_EQ(h.seen()[3].spot.LongArchiveLine, record("12-Dec-26 1234Z G0XYZ     club net tonight"));
}

TEST(ChatAndTalk, ShortAnnouncementsKeepCollecting) {
    StreamHarness h;
    h.receive(1, "ALL de F5AB: hi\r\n"); // not longer than 17 bytes
    // The kind stays mkAll with nothing delivered, so a following line would be appended to it.
    EXPECT_EQ(h.rx(1).Kind, mkAll);
    EXPECT_TRUE(h.seen().empty());
}
