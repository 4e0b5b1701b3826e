#include "BulletinDecoder.h"
#include "StreamHarness.h"

#include <gtest/gtest.h>

using namespace veluna;
using veluna::testing::StreamHarness;
using enum veluna::TMessageKind;

namespace {

std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

// The 46-byte remark column of a bulletin record: text, then "<sender>" ending in its last byte.
std::string remark(const std::string& text, const std::string& sender) {
    return text + blanks(46 - text.size() - sender.size() - 2) + "<" + sender + ">";
}

} // namespace

TEST(roundBulletinHour, HourTagIsRoundedDownToAMultipleOfThree) {
    const std::pair<const char*, const char*> cases[] = {
        {"WWV de W0MU <19Z> :   SFI=145", "WWV de W0MU <18Z> :   SFI=145"},
        {"WWV de W0MU <19>:", "WWV de W0MU <18>:"},
        {"WWV de W0MU <1912Z> : x", "WWV de W0MU <18Z> : x"}, // minutes go first
        {"WWV de W0MU <02Z>", "WWV de W0MU <00Z>"},
        {"WWV de W0MU <23Z>", "WWV de W0MU <21Z>"},
        {"WWV de W0MU <xxZ> : x", "WWV de W0MU <xxZ> : x"},
        {"WWV de W0MU: SFI=145, A=8, K=2, quiet 1800Z", "WWV de W0MU: SFI=145, A=8, K=2, quiet 1800Z"},
        {"WWV de W0MU: K=2 -> quiet", "WWV de W0MU: K=2 -> quiet"}, // a ">" without "<" is not a tag
        {"WWV de W0MU <1", "WWV de W0MU <1"},
    };
    for (const auto& [in, out] : cases) {
        std::string m = in;
        BulletinDecoder::roundBulletinHour(m);
        EXPECT_EQ(m, out) << in;
    }
}

TEST(decodeWwvLine, UserBulletinsBecomeTheFixedColumnRecord) {
    struct Case {
        const char* message;
        std::string archive;
    };
    const Case cases[] = {
        {"WWV de W0MU <18Z> :   SFI=145, A=8, K=2, No Storms -> No Storms",
         " 12-Dec-2026  18   145   8   2  " + remark("No Storms -> No Storms", "W0MU")},
        // A two-digit flux followed by a comma is right-aligned.
        {"WWV de VE7CC <18Z> :   SFI=95, A=4, K=1, No Storms -> No Storms",
         " 12-Dec-2026  18    95   4   1  " + remark("No Storms -> No Storms", "VE7CC")},
        // No tag: the hour comes from the time at the end of the line, which leaves the remark.
        {"WWV de w1aw:   SFI=145, A=12, K=3, Minor storm 1800Z",
         " 12-Dec-2026  18   145  12   3  " + remark("Minor storm", "W1AW")},
        // The sender stops at "@"; a K index after a blank; a three-digit A index.
        {"WWV de W1AW@K1TTT <15Z> : SFI=210, A=100, K= 7, Severe storm",
         " 12-Dec-2026  15   210 100   7  " + remark("Severe storm", "W1AW")},
        // A long remark is overwritten by the sender at its end; the sender keeps 9 bytes.
        {"WWV de DL0ABCDEFGH <18Z> : SFI=145, A=8, K=2, abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMN",
         " 12-Dec-2026  18   145   8   2  abcdefghijklmnopqrstuvwxyz012345678<DL0ABCDEF>"},
    };
    StreamHarness h;
    for (const Case& c : cases) {
        TDxSpot s;
        h.decoders.bulletins().decodeWwvLine(c.message, s);
        EXPECT_EQ(s.ArchiveLine, c.archive) << c.message;
        EXPECT_EQ(s.ArchiveLine.size(), 78u);
    }
}

TEST(decodeWcyLine, FieldsAreTakenFromTheirMarkers) {
    struct Case {
        const char* message;
        std::string archive;
    };
    const Case cases[] = {
        {"WCY de DK0WCY-1 <12> : K=2 expK=3 A=9 R=34 SFI=81 SA=qui GMF=qui Au=no",
         " 12-Dec-2026  12    81   9   2  " + remark("expK=3 R=34 SA=qui GMF=qui Au=no", "DK0WCY-1")},
        {"WCY de DK0WCY-1 <09> : K=5 expK=6 A=123 R=178 SFI=210 SA=eru GMF=maj Au=aur",
         " 12-Dec-2026  09   210 123   5  " + remark("expK=6 R=178 SA=eru GMF=maj Au=aur", "DK0WCY-1")},
        // Without a tag the hour is the current one and the expected K is written "ExpK=".
        {"WCY de DK0WCY-1: K=3 ExpK=4 A=12 R=56 SFI=101 SA=act GMF=uns Au=no",
         " 12-Dec-2026  12   101  12   3  " + remark("ExpK=4 R=56 SA=act GMF=uns Au=no", "DK0WCY-1")},
    };
    StreamHarness h;
    for (const Case& c : cases) {
        TDxSpot s;
        h.decoders.bulletins().decodeWcyLine(c.message, s);
        EXPECT_EQ(s.ArchiveLine, c.archive) << c.message;
    }
}

TEST(decodeNodeRecord, NodeRecordGivesTheUserFormAndTheRecord) {
    struct Case {
        const char* record;
        const char* message;
        std::string archive;
    };
    const Case cases[] = {
        {"PC23^12-Dec-2026^18^145^8^2^No Storms -> No Storms^W1AW^GB7DJK^H96^~",
         "WWV de W1AW <18> :   SFI=145, A=  8, K= 2, No Storms -> No Storms",
         " 12-Dec-2026  18   145   8   2  " + remark("No Storms -> No Storms", "W1AW")},
        // A ten-byte date gets a blank in front of the day.
        {"PC23^5-Dec-2026^06^95^12^3^Minor storm^W1AW^GB7DJK^H96^~",
         "WWV de W1AW <06> :   SFI= 95, A= 12, K= 3, Minor storm",
         "  5-Dec-2026  06    95  12   3  " + remark("Minor storm", "W1AW")},
        // Empty fields keep the record's columns.
        {"PC23^^^^^^^^~", "WWV de  <> :   SFI=   , A=   , K= , ",
         "            " + blanks(20) + remark("", "")},
    };
    for (const Case& c : cases) {
        std::string m = c.record;
        TDxSpot s;
        BulletinDecoder::decodeNodeRecord(m, s);
        EXPECT_EQ(m, c.message) << c.record;
        EXPECT_EQ(s.ArchiveLine, c.archive) << c.record;
        EXPECT_EQ(s.ArchiveLine.size(), 78u);
    }
}

TEST(Bulletins, EveryFormThroughTheStream) {
    StreamHarness h;
    h.receive(1, "\aWWV de W0MU <19Z> :   SFI=145, A=8, K=2, No Storms -> No Storms\r\n"
                 "WWV de VE7CC <1912Z> :   SFI=95, A=4, K=1, No Storms -> No Storms\r\n"
                 "WCY de DK0WCY-1 <12> : K=2 expK=3 A=9 R=34 SFI=81 SA=qui GMF=qui Au=no\r\n"
                 "PC23^12-Dec-2026^18^145^8^2^No Storms -> No Storms^W1AW^GB7DJK^H96^~\r\n");
    ASSERT_EQ(h.seen().size(), 4u);
    EXPECT_EQ(h.seen()[0].kind, mkBellWwv);
    EXPECT_EQ(h.seen()[0].spot.ArchiveLine,
              " 12-Dec-2026  18   145   8   2  " + remark("No Storms -> No Storms", "W0MU"));
    EXPECT_EQ(h.seen()[1].kind, mkWwv);
    EXPECT_EQ(h.seen()[1].message, "WWV de VE7CC <18Z> :   SFI=95, A=4, K=1, No Storms -> No Storms");
    EXPECT_EQ(h.seen()[2].kind, mkWcy);
    EXPECT_EQ(h.seen()[2].message, "WCY de DK0WCY-1 <12> : K=2 expK=3 A=9 R=34 SFI=81 SA=qui GMF=qui Au=no");
    EXPECT_EQ(h.seen()[3].kind, mkPc23);
    EXPECT_EQ(h.seen()[3].message, "WWV de W1AW <18> :   SFI=145, A=  8, K= 2, No Storms -> No Storms");
}

TEST(Bulletins, ShortWwvAndWcyLinesKeepCollecting) {
    StreamHarness h;
    h.receive(1, "WWV de W0MU: SFI=145\r\n"); // not longer than 38 bytes
    EXPECT_EQ(h.rx(1).Kind, mkWwv);
    h.receive(2, "WCY de DK0WCY-1 <12> : K=2 expK=3 A=9\r\n"); // three "=" only
    EXPECT_EQ(h.rx(2).Kind, mkWcy);
    h.receive(2, "R=34 SFI=81 SA=qui GMF=qui Au=no\r\n");
    ASSERT_EQ(h.seen().size(), 1u);
    EXPECT_EQ(h.seen()[0].message, "WCY de DK0WCY-1 <12> : K=2 expK=3 A=9R=34 SFI=81 SA=qui GMF=qui Au=no");
}
