// Bulletins, announcements, talk and node records as today's nodes send them: each is recognised as its
// kind and decoded into the line shown and the record archived.

#include "StreamHarness.h"

#include "CaseName.h"

#include <gtest/gtest.h>

using namespace veluna;
using veluna::testing::CaseName;
using veluna::testing::StreamHarness;
using enum veluna::TMessageKind;

namespace {

// One line as a node sends it and what the handler must see for it; record is compared only as a
// prefix of the archive line.
struct MessageCase {
    const char* name;
    std::string bytes;
    TMessageKind kind;
    std::string message; // the line as shown and decoded
    std::string record;  // the start of its archive record
};

// 300 bytes of text, more than a line keeps. The long cases expect 241 characters after "ALL de
// G0ABC: " and 234 after "G0ABC: ". The record keeps 134 characters after its 26-character head,
// 160 in all.
const std::string kLongText(300, 'x');

const std::vector<MessageCase> kCases = {
    {"talk to a login with an SSID", "F5XYZ-1 de G0ABC: hello\r\n", mkTalk, "G0ABC: hello",
     "12-Dec-26 1234Z G0ABC     hello"},
    {"talk to a login with an SSID, lower case", "f5xyz-12 de G0ABC: hi\r\n", mkTalk, "G0ABC: hi",
     "12-Dec-26 1234Z G0ABC     hi"},
    {"talk with a time tag after the sender", "F5XYZ de G0ABC <1234Z>: hello\r\n", mkTalk, "G0ABC: hello",
     "12-Dec-26 1234Z G0ABC     hello"},
    {"talk with <...> in its text", "F5XYZ de G0ABC: meet at <14025> kHz\r\n", mkTalk,
     "G0ABC: meet at <14025> kHz", "12-Dec-26 1234Z G0ABC     meet at <14025> kHz"},
    {"WWV with a one-digit hour", "WWV de W0MU <2>:   SFI=145, A=8, K=2, No Storms -> No Storms\r\n", mkWwv,
     "WWV de W0MU <00>:   SFI=145, A=8, K=2, No Storms -> No Storms", " 12-Dec-2026  00   145   8   2  "},
    {"WCY with a one-digit hour",
     "WCY de DK0WCY-1 <5> : K=4 expK=0 A=19 R=26 SFI=124 SA=eru GMF=act Au=no\r\n", mkWcy,
     "WCY de DK0WCY-1 <5> : K=4 expK=0 A=19 R=26 SFI=124 SA=eru GMF=act Au=no",
     " 12-Dec-2026  05   124  19   4  "},
    {"announcement to Local", "To Local de G0ABC: club net tonight\r\n", mkLocal,
     "Local de G0ABC: club net tonight", "12-Dec-26 1234Z G0ABC     club net tonight"},
    {"announcement to All", "To All de G0ABC <1200Z>: contest this weekend\r\n", mkAll,
     "ALL de G0ABC <1200Z>: contest this weekend", "12-Dec-26 1200Z G0ABC     contest this weekend"},
    {"spot record with the spotter's address",
     "PC61^14025.0^JA1XYZ^12-Dec-2026^1225Z^CQ DX^K1ABC^GB7XX^192.0.2.1^H99^~\r\n", mkPc11,
     "DX de K1ABC:     14025.0  JA1XYZ       CQ DX                          1225Z",
     "  14025.0  JA1XYZ      12-Dec-26 1225Z CQ DX"},
    {"announcement longer than the buffer", "To ALL de G0ABC: " + kLongText + "\r\n", mkAll,
     "ALL de G0ABC: " + kLongText.substr(0, 241), "12-Dec-26 1234Z G0ABC     " + kLongText.substr(0, 134)},
    {"talk longer than the buffer", "F5XYZ de G0ABC: " + kLongText + "\r\n", mkTalk,
     "G0ABC: " + kLongText.substr(0, 234), "12-Dec-26 1234Z G0ABC     " + kLongText.substr(0, 134)},
};

class TodaysMessageLines : public ::testing::TestWithParam<MessageCase> {};

} // namespace

TEST_P(TodaysMessageLines, AreRecognisedAndDecoded) {
    const MessageCase& c = GetParam();
    StreamHarness h;
    h.receive(1, c.bytes);
    // Exactly one completed line reaches the handler for each case.
    ASSERT_EQ(h.seen().size(), 1u);
    const auto& seen = h.seen()[0];
    EXPECT_EQ(seen.kind, c.kind);
    EXPECT_EQ(seen.message, c.message);
    // WWV, WCY and PC11 records are read from ArchiveLine; every other kind is read from
    // LongArchiveLine.
    const std::string& record = c.kind == mkWwv || c.kind == mkWcy || c.kind == mkPc11
                                    ? seen.spot.ArchiveLine
                                    : seen.spot.LongArchiveLine;
    EXPECT_EQ(record.substr(0, c.record.size()), c.record);
    // The connection is ready for the next line.
    h.receive(1, "F5XYZ de G0ABC: next\r\n");
    // A plain talk line right after still decodes, so no case leaves a partial line or other state
    // behind on connection 1.
    ASSERT_EQ(h.seen().size(), 2u);
    EXPECT_EQ(h.seen()[1].message, "G0ABC: next");
}

// Each instance is named after the name field of its case.
INSTANTIATE_TEST_SUITE_P(Lines, TodaysMessageLines, ::testing::ValuesIn(kCases), CaseName());

TEST(TodaysMessageLines, AnnouncementHeadsInOtherCasesMustStartAWord) {
    StreamHarness h;
    // Both lines hold the head's letters inside a longer word ("small", "recall"), so neither line
    // reaches the handler.
    h.receive(1, "thanks to the small de G0ABC: x\r\nrecall DE G0ABC: y\r\n");
    EXPECT_TRUE(h.seen().empty());
}

TEST(TodaysMessageLines, AnUnendedLongAnnouncementStaysBounded) {
    StreamHarness h;
    h.receive(1, "To ALL de G0ABC: ");
    // 1000 chunks of 300 bytes, with no line end among them.
    for (int i = 0; i < 1000; ++i)
        h.receive(1, kLongText);
    // However much arrives, the classify buffer stays within 252 bytes, and the line end that
    // follows still completes exactly one announcement.
    EXPECT_LE(h.rx(1).ClassifyBuffer.size(), 252u);
    h.receive(1, "\r\n");
    ASSERT_EQ(h.seen().size(), 1u);
    EXPECT_EQ(h.seen()[0].kind, mkAll);
}
