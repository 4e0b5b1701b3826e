/*
 * Drives the DX spot decoder, its layout recognition and SpotAge, either through a StreamHarness
 * or by direct calls. It compares the fixed-column fields, the 79-byte archive line and the short
 * line. Lines fed byte by byte reveal on which byte a layout is chosen, and whole lines show what
 * reaches the seen list. PC11 node records are rebuilt as standard text lines and must give the
 * archive line a received line gives. SpotAge runs against a frozen clock, so every age is exact.
 */
#include "DxSpotDecoder.h"
#include "SpotAge.h"
#include "StreamHarness.h"
#include "TextUtil.h"

#include <gtest/gtest.h>

using namespace veluna;
using veluna::testing::kTestNow;
using veluna::testing::StreamHarness;
using enum veluna::TMessageKind;

namespace {

std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

// In this 75-byte line the frequency fills columns 18 to 24 with its dot in 23 and the call starts
// in column 27. The 31-byte comment fills columns 40 to 70 and the time fills 71 to 75.
const std::string kSpot = "DX de K1ABC:     14025.0  JA1XYZ       CQ DX up 2                     1225Z";
// The compact form puts the dot in column 24, the time in columns 40 to 44 and the comment from
// column 46.
const std::string kCompact = "DX de W3LPL:      14025.0 JA1XYZ       1225Z CQ DX up 2";
// Eleven frequency bytes, a 12-byte call, the date and the time take 39 bytes. The comment and the
// spotter share the remaining 40: here 33 comment bytes plus "<K1ABC>" make 79.
const std::string kSpotArchive = "  14025.0  JA1XYZ      12-Dec-26 1225Z CQ DX up 2" + blanks(23) + "<K1ABC>";

// Feeds line byte by byte and returns the layout after each byte.
std::string layoutsWhileReceiving(StreamHarness& h, const std::string& line) {
    std::string layouts;
    // Each byte goes in on its own, so one layout letter is recorded per byte, '?' while none has
    // been chosen.
    for (char c : line) {
        h.receive(1, std::string(1, c));
        layouts += h.rx(1).Layout;
    }
    return layouts;
}

} // namespace

TEST(DxLayout, StandardLineIsRecognisedOnItsSeventyFifthByte) {
    ASSERT_EQ(kSpot.size(), 75u);
    StreamHarness h;
    const std::string layouts = layoutsWhileReceiving(h, kSpot);
    // Index 74 is the last byte, so the standard layout 'P' is chosen only when the time's "Z"
    // arrives.
    EXPECT_EQ(layouts.find_first_not_of('?'), 74u);
    EXPECT_EQ(layouts.back(), 'P');
    h.receive(1, "\r\n");
    ASSERT_EQ(h.seen().size(), 1u);
    const TDxSpot& s = h.seen()[0].spot;
    EXPECT_EQ(s.Spotter, "K1ABC");
    EXPECT_EQ(s.FreqText, "  14025.0  ");
    EXPECT_EQ(s.Call, "JA1XYZ      ");
    EXPECT_EQ(s.Comment, "CQ DX up 2" + blanks(21));
    EXPECT_TRUE(s.Fresh);
    EXPECT_EQ(s.ArchiveLine, kSpotArchive);
    EXPECT_EQ(s.ShortLine, "DX de K1ABC 14025 JA1XYZ       CQ DX up 2" + blanks(12) + " 1225Z");
}

TEST(DxLayout, LineOneColumnTooFarRightIsRecognisedOnItsSeventySixthByteWithColumn17Deleted) {
    // A blank inserted at index 16 pushes everything from column 17 one column right, giving 76
    // bytes.
    const std::string shifted = kSpot.substr(0, 16) + " " + kSpot.substr(16);
    ASSERT_EQ(shifted.size(), 76u);
    StreamHarness h;
    const std::string layouts = layoutsWhileReceiving(h, shifted);
    EXPECT_EQ(layouts.find_first_not_of('?'), 75u);
    h.receive(1, "\r\n");
    StreamHarness standard;
    standard.receive(1, kSpot + "\r\n");
    ASSERT_EQ(h.seen().size(), 1u);
    // The delivered message has the extra column removed, so it equals kSpot and both derived
    // lines match the standard ones.
    EXPECT_EQ(h.seen()[0].message, kSpot);
    EXPECT_EQ(h.seen()[0].spot.ArchiveLine, standard.seen()[0].spot.ArchiveLine);
    EXPECT_EQ(h.seen()[0].spot.ShortLine, standard.seen()[0].spot.ShortLine);
}

TEST(DxLayout, CompactLineIsRecognisedOnItsFortyFourthByteWithTheCommentFromColumn46) {
    ASSERT_EQ(kCompact.substr(23, 1), ".");
    ASSERT_EQ(kCompact.substr(39, 5), "1225Z");
    StreamHarness h;
    const std::string layouts = layoutsWhileReceiving(h, kCompact);
    // Index 43 is the "Z" of the time in column 44, where the compact layout 'C' is chosen.
    EXPECT_EQ(layouts.find_first_not_of('?'), 43u);
    EXPECT_EQ(layouts.back(), 'C');
    h.receive(1, "\r\n");
    ASSERT_EQ(h.seen().size(), 1u);
    const TDxSpot& s = h.seen()[0].spot;
    EXPECT_EQ(s.FreqText, "  14025.0 ");
    EXPECT_EQ(s.Call, "JA1XYZ      ");
    EXPECT_EQ(s.Comment, "CQ DX up 2" + blanks(21));
    EXPECT_EQ(s.ArchiveLine, "  14025.0  JA1XYZ      12-Dec-26 1225Z CQ DX up 2" + blanks(23) + "<W3LPL>");
    EXPECT_EQ(s.ShortLine, "DX de W3LPL 14025 JA1XYZ       CQ DX up 2" + blanks(12) + " 1225Z");
}

TEST(DxLayout, LineFittingNeitherLayoutIsDroppedAtSeventySixBytesTogetherWithTheNextLine) {
    StreamHarness h;
    h.receive(1, "DX de K1ABC: 14025.0 JA1XYZ short\r\n");
    // No layout fits these 33 bytes, so the kind stays mkDx and the next line is appended. Once
    // the text passes 76 bytes it is dropped, and only the spot after it is delivered.
    EXPECT_EQ(h.rx(1).Kind, mkDx) << "no layout yet: collecting on into the next line";
    h.receive(1, "a second line that pushes the message past seventy-six bytes\r\n" + kSpot + "\r\n");
    ASSERT_EQ(h.seen().size(), 1u);
    EXPECT_EQ(h.seen()[0].message, kSpot);
}

TEST(DxLayout, ColourResetBeforeColumnThirtyIsRemoved) {
    // The reset goes in after byte 24. The delivered message equals kSpot, so neither the reset
    // nor the leading bell is left in it.
    const std::string coloured = kSpot.substr(0, 24) + "\x1b[0m" + kSpot.substr(24);
    StreamHarness h;
    h.receive(1, "\a" + coloured + "\r\n");
    ASSERT_EQ(h.seen().size(), 1u);
    EXPECT_EQ(h.seen()[0].message, kSpot);
}

TEST(DxSpotDecoder, StandardFrequencyTextIsElevenBytesWithItsDotNormallyEighth) {
    struct Case {
        std::string message;
        std::string freq;
    };
    // For kSpot the eleven bytes are columns 16 to 26, which puts the dot in column 23 at the
    // eighth position.
    const Case cases[] = {
        {kSpot, "  14025.0  "},                               // "." in 23, column 15 blank
        {"DX de K1ABC:      14025.00 JA1XYZ", "  14025.00 "}, // "." in 24, column 16 blank
        {"DX de DL1ABC-12:1296100.0 DL0XX", " 1296100.  "},   // "." in 24, ":" in 16
        {"DX de DL1ABC: 10368100.0  DB0XYZ", "10368100.  "},  // ten digits from column 15
        {"DX de DL1ABC-2:  14025.0  JA1XYZ", "   14025.  "},  // ":" in 15
    };
    for (const Case& c : cases)
        EXPECT_EQ(DxSpotDecoder::standardFreqText(c.message), c.freq) << c.message;
}

TEST(DxSpotDecoder, TwelveByteSpotterLeavesTwentySixCommentBytesInTheArchive) {
    StreamHarness h;
    std::string m = "DX de EA8ABCDE-123:";
    // Padding to 26 bytes leaves the frequency columns blank and starts the call in column 27, as
    // in kSpot.
    m.resize(26, ' ');
    m += "JA1XYZ       ABCDEFGHIJKLMNOPQRSTUVWXYZ012341225Z";
    ASSERT_EQ(m.size(), 75u);
    TDxSpot s;
    h.decoders.dx().decodeStandardLine(m, s);
    EXPECT_EQ(s.Spotter, "EA8ABCDE-123");
    // 39 fixed bytes plus 26 comment bytes put "<" at index 65. The 14-byte "<EA8ABCDE-123>" fills
    // the line up to 79.
    ASSERT_EQ(s.ArchiveLine.size(), 79u);
    EXPECT_EQ(s.ArchiveLine.substr(39), "ABCDEFGHIJKLMNOPQRSTUVWXYZ<EA8ABCDE-123>");
    EXPECT_EQ(s.ArchiveLine[65], '<') << "column 66";
}

TEST(DxSpotDecoder, SpotterCaseAndMissingColon) {
    StreamHarness h;
    TDxSpot s;
    // The Spotter field keeps the received case, while only the standard layout uppercases the
    // archive's spotter.
    h.decoders.dx().decodeStandardLine("DX de k1abc" + kSpot.substr(11), s);
    EXPECT_EQ(s.Spotter, "k1abc");
    EXPECT_TRUE(s.ArchiveLine.ends_with("<K1ABC>")) << "standard layout: upper case in the archive";
    h.decoders.dx().decodeCompactLine("DX de w3lpl" + kCompact.substr(11), s);
    EXPECT_TRUE(s.ArchiveLine.ends_with("<w3lpl>")) << "compact layout keeps the case";
    // Without ":" after the spotter no spotter is read. The archive then closes with an empty "<>"
    // and the short line has an empty spotter field.
    h.decoders.dx().decodeStandardLine("DX de K1ABC " + kSpot.substr(12), s);
    EXPECT_EQ(s.Spotter, "");
    EXPECT_TRUE(s.ArchiveLine.ends_with(blanks(10) + "<>"));
    EXPECT_EQ(s.ShortLine.substr(0, 13), "DX de  14025 ");
}

TEST(DxSpotDecoder, SignalReportLeavesTheShortLineOnly) {
    StreamHarness h;
    TDxSpot s;
    std::string m = kSpot;
    // Index 39 is column 40, where the comment starts. Comment keeps the report, but the short
    // line blanks it in place: 7 blanks plus the 5 blanked bytes leave "tropo" twelve bytes after
    // the call.
    m.replace(39, 10, "+5dB tropo");
    h.decoders.dx().decodeStandardLine(m, s);
    EXPECT_EQ(s.Comment.substr(0, 10), "+5dB tropo");
    EXPECT_EQ(s.ShortLine, "DX de K1ABC 14025 JA1XYZ" + blanks(12) + "tropo" + blanks(12) + " 1225Z");
    m.replace(39, 10, "+10dBm x  ");
    h.decoders.dx().decodeStandardLine(m, s);
    // Index 31 is where the comment starts in the short line. Only "+10dB" is blanked, and the "m"
    // stays.
    EXPECT_EQ(s.ShortLine.substr(31, 8), "     m x") << "at most five bytes go";
    EXPECT_EQ(h.decoders.dx().standardFreqText(m), "  14025.0  ");
}

TEST(SpotAge, TimeOnlyChecksAgainstTodayAtTheClocksTime) {
    TSettings settings;
    settings.DeltaTime = 10;
    const Clock clock = Clock::frozenAt(kTestNow); // 12:34:30
    const SpotAge age(settings, clock);
    // At 12:34:30 with a 10-minute window, 1225Z is 9.5 minutes old and 1244Z 9.5 ahead, so both
    // are fresh. 1223Z (11.5 old) and 1245Z (10.5 ahead) are not. 2359Z is read as the current
    // day's and so lies far ahead.
    const std::pair<const char*, bool> cases[] = {
        {"1225Z", true},  {"1223Z", false}, {"1244Z", true},  {"1245Z", false}, {"2359Z", false},
        {"12x5Z", false}, {"2500Z", false}, {"1260Z", false}, {"", false},      {" 925Z", false},
    };
    for (const auto& [time, fresh] : cases)
        EXPECT_EQ(age.freshByTime(time), fresh) << time;

    // With DeltaTime 0 every row counts as fresh, the malformed ones included.
    settings.DeltaTime = 0;
    for (const auto& [time, fresh] : cases)
        EXPECT_TRUE(age.freshByTime(time)) << time;
}

TEST(SpotAge, SpotJustBeforeMidnightCheckedJustAfterIsAlmostADayOld) {
    TSettings settings;
    settings.DeltaTime = 10;
    const Clock clock = Clock::frozenAt(*Clock::parseUtc("2026-12-13T00:00:30Z"));
    // At 00:00:30 a bare 2359Z is taken as the current day's 23:59, far from now, whereas 0000Z is
    // 30 seconds old.
    EXPECT_FALSE(SpotAge(settings, clock).freshByTime("2359Z"));
    EXPECT_TRUE(SpotAge(settings, clock).freshByTime("0000Z"));
}

TEST(SpotAge, NodeRecordsCarryTheirOwnDate) {
    TSettings settings;
    settings.DeltaTime = 10;
    const Clock clock = Clock::frozenAt(kTestNow);
    const SpotAge age(settings, clock);
    struct Case {
        const char* date;
        const char* time;
        bool fresh;
    };
    // Only day, capitalised English month and four-digit year pass, and a leading blank before the
    // day is allowed. A day the month lacks, such as 31 in February, fails.
    const Case cases[] = {
        {"12-Dec-2026", "1225Z", true},  {" 12-Dec-2026", "1225Z", true},
        {"12-Dec-2026", "1223Z", false}, {"11-Dec-2026", "1230Z", false},
        {"12-dec-2026", "1230Z", false}, {"12-Dec-26", "1230Z", false},
        {"31-Feb-2026", "1230Z", false}, {"12-Dec-2026", "2500Z", false},
        {"12/Dec/2026", "1230Z", false}, {"", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(age.freshByDateAndTime(c.date, c.time), c.fresh) << c.date << " " << c.time;
    // Across midnight the date counts: a spot of 23:59 yesterday, seen at 00:04 today, is five minutes old.
    const Clock afterMidnight = Clock::frozenAt(*Clock::parseUtc("2026-12-13T00:04:00Z"));
    EXPECT_TRUE(SpotAge(settings, afterMidnight).freshByDateAndTime("12-Dec-2026", "2359Z"));
}

TEST(SpotAge, FreshnessReachesTheSpotThroughTheStream) {
    StreamHarness h;
    h.settings.DeltaTime = 10;
    std::string stale = kSpot;
    // Columns 71 to 75 hold the time. 1223Z is 11.5 minutes before the frozen 12:34:30, outside
    // the 10-minute window set above.
    stale.replace(70, 5, "1223Z");
    h.receive(1,
              kSpot + "\r\n" + stale + "\r\nPC11^14025.0^JA1XYZ^12-Dec-2026^1225Z^CQ^K1ABC^GB7DJK^H96^~\r\n");
    ASSERT_EQ(h.seen().size(), 3u);
    EXPECT_TRUE(h.seen()[0].spot.Fresh);
    EXPECT_FALSE(h.seen()[1].spot.Fresh);
    // The PC11 record is judged by its own date with 1225Z and is fresh as well.
    EXPECT_TRUE(h.seen()[2].spot.Fresh);
}

TEST(decodeNodeRecord, NodeRecordBecomesAStandardLineWithItsArchiveAndShortLines) {
    StreamHarness h;
    h.receive(2, "PC11^14025.0^JA1XYZ^12-Dec-2026^1225Z^CQ DX up 2^K1ABC^GB7DJK^H96^~\r\n");
    ASSERT_EQ(h.seen().size(), 1u);
    const auto& line = h.seen()[0];
    EXPECT_EQ(line.kind, mkPc11);
    EXPECT_EQ(line.message, kSpot);
    // The record's frequency is kept unpadded and unrounded, so the short line shows "14025.0"
    // where a received line gives "14025".
    EXPECT_EQ(line.spot.FreqText, "14025.0");
    EXPECT_EQ(line.spot.Call, "JA1XYZ      ");
    EXPECT_EQ(line.spot.Spotter, "K1ABC");
    EXPECT_EQ(line.spot.ArchiveLine, kSpotArchive);
    EXPECT_EQ(line.spot.ShortLine, "DX de K1ABC 14025.0 JA1XYZ       CQ DX up 2 1225Z");
}

TEST(decodeNodeRecord, DatesFrequenciesAndSpottersOfEveryLength) {
    struct Case {
        std::string record;
        std::string message;
        std::string archive;
    };
    // tail fills the 31-byte comment field of a rebuilt message whose comment is the two bytes
    // "CQ".
    const std::string tail = "CQ" + blanks(29);
    const Case cases[] = {
        // A ten-byte date gets a blank in front: the day takes two columns.
        {"PC11^14025.0^JA1XYZ^5-Dec-2026^1225Z^CQ^K1ABC^",
         "DX de K1ABC:     14025.0  JA1XYZ       " + tail + "1225Z",
         "  14025.0  JA1XYZ       5-Dec-26 1225Z CQ" + blanks(31) + "<K1ABC>"},
        {"PC11^14025.0^JA1XYZ^ 5-Dec-2026^1225Z^CQ^K1ABC^",
         "DX de K1ABC:     14025.0  JA1XYZ       " + tail + "1225Z",
         "  14025.0  JA1XYZ       5-Dec-26 1225Z CQ" + blanks(31) + "<K1ABC>"},
        // Spotter and frequency longer than 17 bytes: no blanks in front of the frequency.
        {"PC11^1296100.0^DL0XX^12-Dec-2026^1225Z^EME^DL1ABC-12^",
         "DX de DL1ABC-12:1296100.0  DL0XX        EME" + blanks(28) + "1225Z",
         "1296100.0  DL0XX       12-Dec-26 1225Z EME" + blanks(26) + "<DL1ABC-12>"},
        // Ten digits: the call still starts in column 12 of the archive line.
        {"PC11^10368100.0^DB0XYZ^12-Dec-2026^1225Z^EME^DL1ABC^",
         "DX de DL1ABC: 10368100.0  DB0XYZ       EME" + blanks(28) + "1225Z",
         "10368100.0 DB0XYZ      12-Dec-26 1225Z EME" + blanks(29) + "<DL1ABC>"},
        // A long spotter shortens the comment; the time follows the comment as it was cut.
        {"PC11^14025.0^JA1XYZ^12-Dec-2026^1225Z^ABCDEFGHIJKLMNOPQRSTUVWXYZ01234^DL0ABCD-11^",
         "DX de DL0ABCD-11:14025.0  JA1XYZ       ABCDEFGHIJKLMNOPQRSTUVWXYZ011225Z",
         "  14025.0  JA1XYZ      12-Dec-26 1225Z ABCDEFGHIJKLMNOPQRSTUVWXYZ01<DL0ABCD-11>"},
        // The spotter keeps 11 bytes and its case.
        {"PC11^7003.5^vk9xx^12-Dec-2026^1225Z^^dl0abcdef-12^",
         "DX de dl0abcdef-1:7003.5  vk9xx        " + blanks(31) + "1225Z",
         "   7003.5  vk9xx       12-Dec-26 1225Z " + blanks(27) + "<dl0abcdef-1>"},
    };
    StreamHarness h;
    for (const Case& c : cases) {
        std::string message = c.record;
        TDxSpot s;
        h.decoders.dx().decodeNodeRecord(message, s);
        EXPECT_EQ(message, c.message) << c.record;
        EXPECT_EQ(s.ArchiveLine, c.archive) << c.record;
        // Every rebuilt archive line is 79 bytes, whatever the lengths of the fields.
        EXPECT_EQ(s.ArchiveLine.size(), 79u);
    }
}

TEST(decodeNodeRecord, RecordsWithMissingFieldsDecodeWithoutHarm) {
    StreamHarness h;
    h.receive(1, "PC11^14025.0^JA1XYZ~\r\nPC11^~\r\nPC11^^^^^^^^^^^^^^^^^^^^^^^^^~\r\n");
    ASSERT_EQ(h.seen().size(), 3u);
    for (const auto& line : h.seen()) {
        EXPECT_EQ(line.kind, mkPc11);
        // Missing fields may leave the archive line shorter but never longer than 79 bytes, and
        // each record still becomes a "DX de " message.
        EXPECT_LE(line.spot.ArchiveLine.size(), 79u);
        EXPECT_TRUE(line.message.starts_with("DX de "));
    }
    EXPECT_EQ(h.seen()[0].spot.FreqText, "14025.0");
}

TEST(DxLayout, AStrayByteInColumn17OfALineOneColumnRightStillGivesAWholeRecord) {
    // Recognised as a standard line one column too far right; its columns then disagree with its fields
    // (another time follows), and with column 17 back in place (as sent) it has no readable fields at all.
    const std::string line =
        "DX de VE7CC:    \xfd 14026.3  S56VZ        cq contest                     0000Z 1230Z";
    StreamHarness h;
    h.receive(1, line + "\r\n");
    ASSERT_EQ(h.seen().size(), 1u);
    const TDxSpot& s = h.seen()[0].spot;
    EXPECT_EQ(s.ArchiveLine.size(), 79u);
    // Despite the stray byte, the call and the frequency still come out as sent.
    EXPECT_EQ(s.Call, "S56VZ       ");
    EXPECT_EQ(trim(s.FreqText), "14026.3");
}
