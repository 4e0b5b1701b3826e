/*
 * Feeds byte chunks for connections 1 to 4 through StreamHarness and checks the receive path's two
 * outputs: the rows each terminal view shows, and the completed lines handed over for decoding.
 * seen() records each handed-over line with its connection, kind, layout, message and spot.
 * Between chunks, rx(n) exposes a connection's receive state (Kind, Layout and its buffers), so a
 * test can see a line still being collected or already dropped. Settings are changed on the
 * harness before bytes arrive, and hooks record capture writes and focus requests. While
 * state.Busy is set, received input stays pending.
 */
#include "StreamHarness.h"

#include <gtest/gtest.h>

using namespace veluna;
using veluna::testing::StreamHarness;
using enum veluna::TMessageKind;

namespace {

// A standard-layout spot of 75 bytes without its line end; tests append CR LF to complete it and
// split it at byte 30, 40 or 50.
const std::string kSpot = "DX de K1ABC:     14025.0  JA1XYZ       CQ DX up 2                     1225Z";

} // namespace

TEST(ReceivePath, SpotSplitOverTwoChunksIsOneRowAndOneLineOnEveryTerminal) {
    // The chunk splits below and the row comparisons rely on this exact length.
    ASSERT_EQ(kSpot.size(), 75u);
    for (int terminal = 1; terminal <= 4; ++terminal) {
        StreamHarness h;
        // The first 30 bytes show as a row at once, but nothing is handed over until the line end
        // arrives.
        h.receive(terminal, kSpot.substr(0, 30));
        EXPECT_EQ(h.rows(terminal), std::vector<std::string>{kSpot.substr(0, 30)})
            << "partial line shown at once";
        EXPECT_TRUE(h.seen().empty());
        // The rest plus CR LF completes that same row instead of adding one, and the whole line is
        // handed over once, tagged with its connection.
        h.receive(terminal, kSpot.substr(30) + "\r\n");
        EXPECT_EQ(h.rows(terminal), std::vector<std::string>{kSpot}) << terminal;
        ASSERT_EQ(h.seen().size(), 1u) << terminal;
        EXPECT_EQ(h.seen()[0].connection, terminal);
        EXPECT_EQ(h.seen()[0].kind, mkDx);
        EXPECT_EQ(h.seen()[0].layout, 'P');
        EXPECT_EQ(h.seen()[0].message, kSpot);
    }
}

TEST(ReceivePath, TabIsEightBlanksAndBackspaceTakesBackTheLastShownByte) {
    StreamHarness h;
    // Traced: "ab", the tab as eight blanks, "c", then "X" taken back by the backspace, then "d",
    // giving "ab        cd". The two backspaces after the line end find nothing shown on the new
    // row, so "kept" stands alone.
    h.receive(1, "ab\tcX\bd\r\n\b\bkept\r\n");
    EXPECT_EQ(h.rows(1), (std::vector<std::string>{"ab        cd", "kept"}));
}

TEST(ReceivePath, NulBelAndCarriageReturnShowNothing) {
    StreamHarness h;
    // The explicit length 10 keeps the bytes after the NUL. The lone carriage returns in mid-line
    // neither show nor end the line, so the four letters make one row.
    h.receive(1, std::string("a\0b\ac\r\rd\r\n", 10));
    EXPECT_EQ(h.rows(1), std::vector<std::string>{"abcd"});
}

TEST(ReceivePath, PartialChunksContinueTheRowOnTerminalOneAndStartNewRowsElsewhere) {
    for (int terminal : {1, 2, 3, 4}) {
        StreamHarness h;
        h.receive(terminal, "first ");
        h.receive(terminal, "second ");
        h.receive(terminal, "third\r\n");
        h.receive(terminal, "next\r\n");
        // Terminal 1 extends one row across partial chunks. On terminals 2 to 4, a chunk that
        // arrives while a partial row is open leaves that row as it is and opens a new one. The
        // line end completes only the newest row, which gives "first " and then "second third".
        if (terminal == 1)
            EXPECT_EQ(h.rows(1), (std::vector<std::string>{"first second third", "next"}));
        else
            EXPECT_EQ(h.rows(terminal), (std::vector<std::string>{"first ", "second third", "next"}))
                << terminal;
    }
}

TEST(ReceivePath, ChunkEndingInCarriageReturnWaitsForTheLineFeed) {
    StreamHarness h;
    // A trailing CR alone does not end the line: until the LF arrives, the view holds one empty
    // row.
    h.receive(2, "line\r");
    EXPECT_EQ(h.rows(2), std::vector<std::string>{""});
    h.receive(2, "\n");
    EXPECT_EQ(h.rows(2), std::vector<std::string>{"line"});
}

TEST(ReceivePath, BellBeforeWwvIsTheBellFormAndNeedsMoreThanTwoCommas) {
    StreamHarness h;
    // Even after its CR LF, the bell form with only two commas is still being collected, and
    // nothing is handed over.
    h.receive(1, "\aWWV de W0MU <19Z> :   SFI=145, A=8\r\n");
    EXPECT_EQ(h.rx(1).Kind, mkBellWwv) << "two commas are not enough: still collecting";
    EXPECT_TRUE(h.seen().empty());

    StreamHarness g;
    g.receive(1, "\aWWV de W0MU <19Z> :   SFI=145, A=8, K=2, No Storms -> No Storms\r\n");
    ASSERT_EQ(g.seen().size(), 1u);
    EXPECT_EQ(g.seen()[0].kind, mkBellWwv);
    // The bell is stripped, and the hour tag reads 18Z where the line said 19Z. The plain form
    // below yields the same message; only its kind differs.
    EXPECT_EQ(g.seen()[0].message, "WWV de W0MU <18Z> :   SFI=145, A=8, K=2, No Storms -> No Storms");

    StreamHarness plain;
    plain.receive(1, "WWV de W0MU <19Z> :   SFI=145, A=8, K=2, No Storms -> No Storms\r\n");
    ASSERT_EQ(plain.seen().size(), 1u);
    EXPECT_EQ(plain.seen()[0].kind, mkWwv);
    EXPECT_EQ(plain.seen()[0].message, g.seen()[0].message);
}

TEST(ReceivePath, LocalAnnouncementEndedByLineFeedAloneIsNeverCompleted) {
    StreamHarness h;
    // A LOCAL line ended by LF alone starts collecting as mkLocal, but only CR LF completes it.
    h.receive(1, "LOCAL de G0XYZ: club net tonight\n");
    EXPECT_EQ(h.rx(1).Kind, mkLocal);
    // Ten more 36-byte lines take the collected text far past 250 bytes, so the line is dropped.
    // Each LF still ends a shown row, giving 1 + 10 = 11 rows.
    for (int i = 0; i < 10; ++i)
        h.receive(1, "more text without a carriage return\n");
    EXPECT_TRUE(h.seen().empty());
    EXPECT_EQ(h.rx(1).Kind, mkNone) << "dropped once the line passed 250 bytes";
    EXPECT_EQ(h.rows(1).size(), 11u) << "every line is still shown";

    StreamHarness g;
    g.receive(1, "LOCAL de G0XYZ: club net tonight\r\n");
    ASSERT_EQ(g.seen().size(), 1u);
    EXPECT_EQ(g.seen()[0].kind, mkLocal);
    EXPECT_EQ(g.seen()[0].message, "LOCAL de G0XYZ: club net tonight");
}

TEST(ReceivePath, TalkLinesLoseTheOperatorsCallAndPromptsAreDropped) {
    struct Case {
        const char* bytes;
        const char* message; // nullptr: dropped
    };
    // Both operator forms match whatever their letter case, and a <time> tag after the sender is
    // removed along with the call. The two node prompts are not handed over and leave Kind at
    // mkNone.
    const Case cases[] = {
        {"F5XYZ de W1AW: are you QRV on 20m?\r\n", "W1AW: are you QRV on 20m?"},
        {"f5xyz de w1aw: lower case works too\r\n", "w1aw: lower case works too"},
        {"F5XYZ de W1AW <1234Z>: with a time tag\r\n", "W1AW: with a time tag"},
        {"F5XYZ de GB7DJK 12:34Z dxspider >\r\n", nullptr},
        {"F5XYZ de GB7DJK 12-Dec-2026 1234Z dxspider >\r\n", nullptr}, // no ":" within 18 bytes
    };
    for (const Case& c : cases) {
        StreamHarness h;
        h.receive(1, c.bytes);
        if (!c.message) {
            EXPECT_TRUE(h.seen().empty()) << c.bytes;
            EXPECT_EQ(h.rx(1).Kind, mkNone);
            continue;
        }
        ASSERT_EQ(h.seen().size(), 1u) << c.bytes;
        EXPECT_EQ(h.seen()[0].kind, mkTalk);
        EXPECT_EQ(h.seen()[0].message, c.message);
    }
}

TEST(ReceivePath, BlankCallsignRecognisesNoTalk) {
    StreamHarness h;
    // With MyCall blank, even a line of the "X de Y:" form is not taken as talk.
    h.settings.MyCall = "";
    h.receive(1, "G0ABC de W1AW: hello\r\n");
    EXPECT_TRUE(h.seen().empty());
}

TEST(ReceivePath, ChatGroupsAreRecognisedAndLoseTheirName) {
    StreamHarness h;
    // The blank first entry does not stop the other groups from matching. Each chat keeps its
    // group in chatGroup, while its message loses the group name and the time tag.
    h.settings.ChatGroupList = {"", "JAPAN", "QRP"};
    h.receive(1, "JAPAN de JA1ABC <1234Z>: konnichiwa\r\nQRP de G3XYZ: 5 W here\r\n");
    ASSERT_EQ(h.seen().size(), 2u);
    EXPECT_EQ(h.seen()[0].kind, mkChat);
    EXPECT_EQ(h.seen()[0].chatGroup, "JAPAN");
    EXPECT_EQ(h.seen()[0].message, "JA1ABC: konnichiwa");
    EXPECT_EQ(h.seen()[1].chatGroup, "QRP");
    EXPECT_EQ(h.seen()[1].message, "G3XYZ: 5 W here");
}

TEST(ReceivePath, UnwantedFamiliesAreShownButNeverDecoded) {
    const std::string stream = "To ALL de F5AB: Contest this weekend\r\n"
                               "PC12^F5AB^*^Meeting tonight^ ^GB7DJK^0^H97^~\r\n"
                               "LOCAL de G0XYZ: club net tonight\r\n" +
                               kSpot + "\r\n";
    StreamHarness h;
    // With ShowANN off, the To ALL, PC12 and LOCAL lines are all held back. All four lines are
    // still shown, and only the spot is handed over.
    h.settings.ShowANN = false;
    h.receive(1, stream);
    ASSERT_EQ(h.seen().size(), 1u);
    EXPECT_EQ(h.seen()[0].kind, mkDx);
    EXPECT_EQ(h.rows(1).size(), 4u);
    EXPECT_EQ(h.rows(1)[0], "To ALL de F5AB: Contest this weekend");

    struct Family {
        // Member pointer to the flag that governs the family, so one loop can switch each flag off
        // in turn.
        bool TSettings::*show;
        const char* line;
    };
    const Family families[] = {
        {&TSettings::ShowDX, "PC11^21025.0^ZS6XX^12-Dec-2026^1230Z^CQ^G4ABC^GB7DJK^H96^~\r\n"},
        {&TSettings::ShowWWV, "WCY de DK0WCY-1 <12> : K=2 expK=3 A=9 R=34 SFI=81 SA=qui GMF=qui Au=no\r\n"},
        {&TSettings::ShowTalk, "F5XYZ de W1AW: hello\r\n"},
        {&TSettings::ShowChat, "QRP de G3XYZ: 5 W here\r\n"},
    };
    for (const Family& f : families) {
        StreamHarness on;
        // Set in both harnesses so that the chat line counts as a chat when its flag is on.
        on.settings.ChatGroupList = {"QRP"};
        on.receive(1, f.line);
        EXPECT_EQ(on.seen().size(), 1u) << f.line;
        StreamHarness off;
        off.settings.ChatGroupList = {"QRP"};
        off.settings.*f.show = false;
        off.receive(1, f.line);
        EXPECT_TRUE(off.seen().empty()) << f.line;
        // A suppressed line still shows as one row.
        EXPECT_EQ(off.rows(1).size(), 1u);
    }
}

TEST(ReceivePath, CompletedLineIsHandedOverBusyAndResetAfterwards) {
    StreamHarness h;
    h.receive(1, kSpot + "\r\n");
    ASSERT_EQ(h.seen().size(), 1u);
    // The line is handed over with busy set. Once it returns, the pipeline state, the spot and the
    // connection state are cleared (Kind mkNone, Layout '?'), so the next line is classified from
    // scratch.
    EXPECT_TRUE(h.seen()[0].busy);
    EXPECT_FALSE(h.state.Busy);
    EXPECT_EQ(h.seen()[0].spot.ArchiveLine.size(), 79u);
    EXPECT_TRUE(h.spot.ArchiveLine.empty());
    EXPECT_TRUE(h.state.CurrentMessage.empty());
    EXPECT_EQ(h.rx(1).Kind, mkNone);
    EXPECT_EQ(h.rx(1).Layout, '?');
    EXPECT_TRUE(h.rx(1).ClassifyBuffer.empty());
}

TEST(ReceivePath, DrainWaitsWhileALineIsProcessed) {
    StreamHarness h;
    // While Busy is set, received bytes wait unprocessed in RxBuffer; a drain after Busy is
    // cleared shows them.
    h.state.Busy = true;
    h.receive(3, "hello\r\n");
    EXPECT_EQ(h.rx(3).RxBuffer, "hello\r\n");
    EXPECT_TRUE(h.path.hasPendingInput());
    h.state.Busy = false;
    h.path.drain();
    EXPECT_FALSE(h.path.hasPendingInput());
    EXPECT_EQ(h.rows(3), std::vector<std::string>{"hello"});
}

TEST(ReceivePath, DirectFeedFollowsTheSameContract) {
    StreamHarness h;
    // Calling feedChunk directly, split at byte 40, gives the same row and the same hand-over as
    // the harness.
    h.path.feedChunk(1, kSpot.substr(0, 40));
    h.path.feedChunk(1, kSpot.substr(40) + "\r\n");
    EXPECT_EQ(h.rows(1), std::vector<std::string>{kSpot});
    ASSERT_EQ(h.seen().size(), 1u);
    EXPECT_EQ(h.seen()[0].message, kSpot);
}

// Each connection keeps its own line while another connection's chunk is fed in between.
TEST(ReceivePath, ConnectionsInterleavingBetweenChunksKeepTheirOwnLines) {
    StreamHarness h;
    const std::string pc11 = "PC11^21025.0^ZS6XX^12-Dec-2026^1230Z^CQ^G4ABC^GB7DJK^H96^~\r\n";
    const std::size_t head = 16;
    h.receive(1, kSpot.substr(0, 50));
    // The PC11 record follows junk on the same line and is split 16 bytes in, so connection 3
    // holds a partial line while connections 2 and 1 complete theirs.
    h.receive(3, "junk before " + pc11.substr(0, head));
    h.receive(2, "To ALL de F5AB: Contest this weekend\r\nWCY de DK0WCY-1 <12> : K=2 expK=3 A=9 R=34 SFI=81 "
                 "SA=qui GMF=qui Au=no\r\n");
    h.receive(1, kSpot.substr(50) + "\r\n");
    h.receive(3, pc11.substr(head));
    // Hand-overs follow completion order: connection 2's announcement and WCY, then connection 1's
    // spot, then connection 3's PC11, whose call is padded to 12 bytes.
    ASSERT_EQ(h.seen().size(), 4u);
    EXPECT_EQ(h.seen()[0].kind, mkAll);
    EXPECT_EQ(h.seen()[1].kind, mkWcy);
    EXPECT_EQ(h.seen()[2].connection, 1);
    EXPECT_EQ(h.seen()[2].message, kSpot);
    EXPECT_EQ(h.seen()[3].connection, 3);
    EXPECT_EQ(h.seen()[3].kind, mkPc11);
    EXPECT_EQ(h.seen()[3].spot.Call, "ZS6XX       ");
}

TEST(ReceivePath, OverlongLinesAreDroppedWithoutHarm) {
    StreamHarness h;
    h.settings.MaxLineLength = 80;
    h.receive(1, std::string(300, 'x') + "\r\n" + kSpot + "\r\n");
    // At 80 bytes per row, the 300 x's wrap into 80 + 80 + 80 + 60, and the spot adds a fifth row.
    // The overlong line itself is never handed over.
    EXPECT_EQ(h.rows(1).size(), 5u) << "300 bytes wrap into 4 rows of 80";
    ASSERT_EQ(h.seen().size(), 1u);
    EXPECT_EQ(h.seen()[0].message, kSpot);

    // A prefix late in an overlong line starts a line that the limit then drops.
    StreamHarness g;
    // The spot prefix starts at byte 240, so the length limit drops that line before its end, and
    // only the next spot is handed over.
    g.receive(1, std::string(240, 'y') + "DX de K1ABC: and the limit comes first\r\n" + kSpot + "\r\n");
    ASSERT_EQ(g.seen().size(), 1u);
    EXPECT_EQ(g.seen()[0].message, kSpot);
}

TEST(ReceivePath, LayoutOfADroppedSpotDoesNotCarryOverToTheNextOne) {
    StreamHarness h;
    // A standard spot whose line feed never comes before the limit drops it...
    h.receive(1, kSpot + std::string(200, ' '));
    EXPECT_EQ(h.rx(1).Kind, mkNone);
    // ...and the next spot, in the compact layout, is recognised afresh.
    const std::string compact = "DX de W3LPL:      14025.0 JA1XYZ       1225Z CQ DX up 2";
    // The CR LF ends the dropped line. The compact spot, with the time right after the call, must
    // come out as layout 'C', not the 'P' of the dropped spot.
    h.receive(1, "\r\n" + compact + "\r\n");
    ASSERT_EQ(h.seen().size(), 1u);
    EXPECT_EQ(h.seen()[0].layout, 'C');
}

TEST(ReceivePath, LinesWrapAtTheLineLengthWithTheKindsColourOnTheExtraRows) {
    StreamHarness h;
    h.settings.MaxLineLength = 20;
    h.settings.ChatGroupList = {"QRP"};
    h.receive(1, "To ALL de F5AB: Contest this weekend, please QRX\r\n");
    h.receive(1, "F5XYZ de W1AW: are you QRV on 20 metres?\r\n");
    h.receive(1, "QRP de G3XYZ: 5 W here with a long text\r\n");
    h.receive(1, "a plain line that is longer than twenty\r\n");
    std::vector<int> codes;
    for (std::size_t i = 0; i < h.views[0].rowCount(); ++i)
        codes.push_back(h.views[0].code(i));
    EXPECT_EQ(h.rows(1)[0], "To ALL de F5AB: Cont");
    EXPECT_EQ(h.rows(1)[1], "est this weekend, pl");
    // Traced at 20 bytes per row: the 48-byte announcement takes 3 rows, and the 40-byte talk and
    // the 39-byte chat take 2 each. The 39-byte plain line takes 2 rows with code 0. The full talk
    // and chat text is shown, not the stripped message.
    EXPECT_EQ(codes, (std::vector<int>{21, 21, 21, 23, 23, 22, 22, 0, 0}));
}

TEST(ReceivePath, TerminalsOverTheirLimitLoseExactlyTenRows) {
    StreamHarness h;
    h.settings.MaxLinesMonitor = 20;
    for (int i = 0; i < 20; ++i)
        h.receive(2, "row " + std::to_string(i) + "\r\n");
    // At 20 rows the view is at its limit. Row 21 triggers a trim of ten, leaving rows 10 to 20,
    // which is 11 rows.
    EXPECT_EQ(h.rows(2).size(), 20u);
    h.receive(2, "row 20\r\n");
    ASSERT_EQ(h.rows(2).size(), 11u);
    EXPECT_EQ(h.rows(2)[0], "row 10");
    // A line that wraps into more rows than one trim removes still brings the view under its limit.
    h.settings.MaxLineLength = 10;
    // 300 bytes at 10 per row make 30 rows, more than one trim of ten removes.
    h.receive(2, std::string(300, 'z') + "\r\n");
    EXPECT_LE(h.rows(2).size(), 20u);
}

TEST(ReceivePath, ALineThatNeverEndsKeepsEveryTerminalWithinItsLimits) {
    // A peer sending text without ever a line feed, in small reads and in one large read.
    struct Case {
        std::size_t chunk;
        std::size_t total;
    };
    // A peer that never sends a line feed: 200 reads of 1000 bytes, and then one read of 300,000
    // bytes, on each terminal.
    for (const Case c : {Case{1000, 200'000}, Case{300'000, 300'000}}) {
        for (int terminal = 1; terminal <= 4; ++terminal) {
            StreamHarness h;
            h.settings.MaxLinesMonitor = 100;
            const std::string chunk(c.chunk, 'x');
            for (std::size_t sent = 0; sent < c.total; sent += c.chunk) {
                h.receive(terminal, chunk);
                // Checked after every read, not only at the end, so no intermediate state may
                // exceed the row limit.
                ASSERT_LE(h.rows(terminal).size(), 100u) << "terminal " << terminal << " after " << sent;
            }
            for (const std::string& row : h.rows(terminal))
                ASSERT_LE(row.size(), static_cast<std::size_t>(h.settings.MaxLineLength));
            // The open partial line on the connection is bounded as well.
            EXPECT_LE(h.rx(terminal).DisplayLine.size(), TerminalDisplay::kPartialLineLimit);
        }
    }
}

TEST(ReceivePath, LinesLongerThanThePartialLimitStillWrapAsOneLine) {
    std::string line;
    // The line has 3 × limit + 17 letters cycling through a to z, so a row taken from the wrong
    // offset shows up in the comparison.
    for (std::size_t i = 0; i < 3 * TerminalDisplay::kPartialLineLimit + 17; ++i)
        line.push_back(static_cast<char>('a' + i % 26));
    for (int terminal : {1, 2}) {
        StreamHarness h;
        h.settings.MaxLinesMonitor = 1000;
        h.receive(terminal, line + "\r\n" + "next\r\n");
        const auto rows = h.rows(terminal);
        const std::size_t width = static_cast<std::size_t>(h.settings.MaxLineLength);
        // Ceiling division gives the wrapped rows, plus one row for "next". Terminals 1 and 2
        // cover both partial-row behaviours.
        ASSERT_EQ(rows.size(), (line.size() + width - 1) / width + 1) << terminal;
        for (std::size_t r = 0; r + 1 < rows.size(); ++r)
            EXPECT_EQ(rows[r], line.substr(r * width, width)) << terminal << " row " << r;
        EXPECT_EQ(rows.back(), "next");
    }
}

TEST(ReceivePath, CaptureGetsEveryShownLineUntilAWriteFails) {
    StreamHarness h;
    h.rx(2).CaptureActive = true;
    h.receive(2, "first\tline\r\n" + kSpot + "\r\n");
    // Each shown line goes to capture prefixed with its connection number, with the tab already
    // expanded.
    EXPECT_EQ(h.hooks.captured,
              (std::vector<std::string>{"2:first" + std::string(8, ' ') + "line", "2:" + kSpot}));
    h.hooks.failCapture = true;
    h.receive(2, "fails\r\nnot written\r\n");
    EXPECT_FALSE(h.rx(2).CaptureActive);
    // Only one more entry reaches the hook after failCapture is set. Capture turns off at the
    // failed write, so "not written" is never offered.
    EXPECT_EQ(h.hooks.captured.size(), 3u);
}

TEST(ReceivePath, ShownTerminalFollowsItsEndAndTakesTheFocusUnlessFrozen) {
    StreamHarness h;
    // hooks.shown names terminal 2, whose view is views[1].
    h.hooks.shown = 2;
    h.views[1].setVisibleRows(5);
    for (int i = 0; i < 12; ++i)
        h.receive(2, "line\r\n");
    // 12 rows with 5 visible: the view follows its end at top row 12 − 5 = 7, and focus is
    // requested once per line.
    EXPECT_EQ(h.views[1].topRow(), 7u);
    EXPECT_EQ(h.hooks.focused.size(), 12u);
    h.receive(1, "other terminal\r\n");
    // A line on a terminal that is not shown requests no focus.
    EXPECT_EQ(h.hooks.focused.size(), 12u);

    // Frozen far from the end: the view stays where the operator put it.
    h.rx(2).ScrollFrozen = true;
    h.views[1].setTopRow(0);
    h.receive(2, "line\r\n");
    EXPECT_EQ(h.views[1].topRow(), 0u);
    EXPECT_TRUE(h.rx(2).ScrollFrozen);
    EXPECT_EQ(h.hooks.focused.size(), 12u);
    // Within three rows of the end (counting the row the next line adds): its line feed unfreezes the view
    // and scrolls to the end.
    h.views[1].setTopRow(h.views[1].rowCount() + 1 - 5 - 3);
    h.receive(2, "line\r\n");
    EXPECT_FALSE(h.rx(2).ScrollFrozen);
    EXPECT_EQ(h.views[1].topRow(), h.views[1].rowCount() - 5);
    EXPECT_EQ(h.hooks.focused.size(), 13u);
}

TEST(ReceivePath, SerialTncBlankLinesAreSuppressedAfterProcessedLines) {
    const std::string stream = kSpot + "\r\n\r\nnext\r\n";
    StreamHarness telnet;
    telnet.receive(1, stream);
    // Over telnet, the blank line between the spot and "next" is shown.
    EXPECT_EQ(telnet.rows(1), (std::vector<std::string>{kSpot, "", "next"}));

    StreamHarness tnc;
    tnc.settings.Interface = 0;
    tnc.receive(1, stream);
    // With the serial TNC (Interface 0), the blank line after a processed line is dropped.
    EXPECT_EQ(tnc.rows(1), (std::vector<std::string>{kSpot, "next"}));

    // The blank line split over two chunks.
    StreamHarness split;
    split.settings.Interface = 0;
    split.receive(1, kSpot + "\r\n");
    // The filter state survives the chunk boundary, so the CR LF that arrives next is still
    // suppressed.
    EXPECT_TRUE(split.path.tncFilter().TnCrLfPending);
    EXPECT_EQ(split.path.tncFilter().TnCrLfCount, 2);
    split.receive(1, "\r\nnext\r\n");
    EXPECT_EQ(split.rows(1), (std::vector<std::string>{kSpot, "next"}));

    // Only connection 1 has the TNC.
    StreamHarness other;
    other.settings.Interface = 0;
    other.receive(2, stream);
    // Connection 2 is not filtered even with Interface 0, so all three rows remain.
    EXPECT_EQ(other.rows(2).size(), 3u);
}
