// "DX de " lines as today's nodes and skimmers send them, next to the classic layouts: each is decoded into
// the same spot fields, graded, shown and archived like a classic line.

#include "PipelineRig.h"

#include "CaseName.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

struct SpotCase {
    const char* name;
    std::string line; // as the node sends it, without its line end
    const char* spotter;
    const char* freqText;
    const char* call;
    const char* comment; // without trailing blanks
    const char* time;
    int band;
    char mode;
    const char* archive; // the DX archive record
};

std::string pad(std::string s, std::size_t width) {
    s.resize(std::max(width, s.size()), ' ');
    return s;
}

const std::string kClassic = "DX de K1ABC:     14025.0  JA1XYZ       CQ DX up 2                     1225Z";
const std::string kCompact = "DX de W3LPL:      14025.0 JA1XYZ       1225Z CQ DX up 2";

const std::vector<SpotCase> kCases = {
    {"classic standard", kClassic, "K1ABC", "  14025.0  ", "JA1XYZ", "CQ DX up 2", "1225Z", 14, 'C',
     "  14025.0  JA1XYZ      12-Dec-26 1225Z CQ DX up 2                       <K1ABC>"},
    {"classic compact", kCompact, "W3LPL", "  14025.0 ", "JA1XYZ", "CQ DX up 2", "1225Z", 14, 'C',
     "  14025.0  JA1XYZ      12-Dec-26 1225Z CQ DX up 2                       <W3LPL>"},
    // Grids on: the locator after the time, the comment shortened to keep the page width.
    {"locator after the time", pad("DX de XE1TS:      1851.4  XE1RCS       comment here", 65) + "0333Z DL80",
     "XE1TS", "   1851.4  ", "XE1RCS", "comment here", "0333Z", 1, 'S',
     "   1851.4  XE1RCS      12-Dec-26 0333Z comment here                     <XE1TS>"},
    {"six-character locator, full width",
     pad("DX de XE1TS:     14195.0  JA1XYZ       big signal", 68) + "0333Z EK09mm", "XE1TS", "  14195.0  ",
     "JA1XYZ", "big signal", "0333Z", 14, 'S',
     "  14195.0  JA1XYZ      12-Dec-26 0333Z big signal                       <XE1TS>"},
    // Skimmers: the spotter runs past the classic spotter column.
    {"skimmer spotter", "DX de ON5KQ-1-#:   7019.0  IZ5CPK       CW 12 dB 22 WPM CQ             0915Z",
     "ON5KQ-1-#", "   7019.0  ", "IZ5CPK", "CW 12 dB 22 WPM CQ", "0915Z", 7, 'C',
     "   7019.0  IZ5CPK      12-Dec-26 0915Z CW 12 dB 22 WPM CQ           <ON5KQ-1-#>"},
    {"skimmer spotter, 20 m", "DX de W1NT-6-#:  14045.0  K1ABC        CW 14 dB 22 WPM CQ             1200Z",
     "W1NT-6-#", "  14045.0  ", "K1ABC", "CW 14 dB 22 WPM CQ", "1200Z", 14, 'C',
     "  14045.0  K1ABC       12-Dec-26 1200Z CW 14 dB 22 WPM CQ            <W1NT-6-#>"},
    // 10 GHz and above: the frequency needs ten digits and its decimal.
    {"10 GHz", "DX de SP7ABC1:10368000.0  SP7XYZ       JO91 tropo                     0915Z", "SP7ABC1",
     "10368000.0 ", "SP7XYZ", "JO91 tropo", "0915Z", 10368, 'N',
     "10368000.0 SP7XYZ      12-Dec-26 0915Z JO91 tropo                     <SP7ABC1>"},
    // A page 100 characters wide (set/width 100): the time moves to the end of the wider page.
    {"page width 100",
     pad("DX de K1ABC:     14025.0  JA1XYZ       CQ DX up 2, listening for EU and AS", 94) + "1225Z", "K1ABC",
     "  14025.0  ", "JA1XYZ", "CQ DX up 2, listening for EU an", "1225Z", 14, 'C',
     "  14025.0  JA1XYZ      12-Dec-26 1225Z CQ DX up 2, listening for EU an  <K1ABC>"},
    // A narrow page: the line ends before either layout can be recognised.
    {"page width 60", "DX de K1ABC:  14025.0 JA1XYZ  CQ DX   1225Z", "K1ABC", "  14025.0  ", "JA1XYZ",
     "CQ DX", "1225Z", 14, 'C',
     "  14025.0  JA1XYZ      12-Dec-26 1225Z CQ DX                            <K1ABC>"},
};

class SpotLinesTest : public PipelineRig {
protected:
    void SetUp() override {
        PipelineRig::SetUp();
        // Entities never worked: every spot of them is a new one.
        for (const char* prefix : {"JA", "XE", "I", "K", "SP"})
            parts->dxcc().append(dxccEntity(prefix, "---------------"));
    }
};

class TodaysSpotLines : public SpotLinesTest, public ::testing::WithParamInterface<SpotCase> {};

} // namespace

TEST_P(TodaysSpotLines, AreDecodedGradedShownAndArchived) {
    const SpotCase& c = GetParam();
    // Nodes with grids on end the spot with two bells.
    parts->receivePath().feedChunk(1, c.line + "\a\a\r\n");
    // The DX view shows the line as sent, wrapped into rows when it is longer than a row, each row in the
    // colour of the spot's grade (every entity is new to an empty DXCC record).
    const LineView& dxView = parts->view(ViewId::DX);
    std::string shown;
    for (std::size_t row = 0; row < dxView.rowCount(); ++row) {
        shown += dxView.text(row);
        EXPECT_EQ(dxView.code(row), 4) << "row " << row;
    }
    EXPECT_EQ(shown, c.line);
    const TDxSpot& spot = parts->spot();
    EXPECT_EQ(spot.Spotter, c.spotter);
    EXPECT_EQ(spot.FreqText, c.freqText);
    EXPECT_EQ(spot.Call, pad(c.call, 12));
    EXPECT_EQ(spot.Comment, pad(c.comment, 31));
    EXPECT_EQ(spot.Band, c.band);
    EXPECT_EQ(spot.Mode, c.mode);
    ASSERT_EQ(archived(ArchiveKind::Dx), 1u);
    const ArchiveFile archive(dir.path(), ArchiveKind::Dx);
    EXPECT_EQ(archive.read(0), std::string(c.archive));
    EXPECT_NE(std::string(c.archive).find(c.time), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Lines, TodaysSpotLines, ::testing::ValuesIn(kCases), CaseName());

TEST_F(SpotLinesTest, WrappedAnnouncementsAndTabsAreShownAsInTheTerminal) {
    settings.AlarmTalk = true;
    const std::string announcement =
        "To ALL de G0ABC <1234Z>: " + std::string(120, 'x') + " and the rest of a long announcement";
    parts->receivePath().feedChunk(1, announcement + "\r\n");
    parts->receivePath().feedChunk(1, "F5XYZ de G0ABC:\tmeet at 14025\r\n");
    const LineView& dxView = parts->view(ViewId::DX);
    ASSERT_EQ(dxView.rowCount(), 4u) << "three rows of announcement, one of talk";
    for (std::size_t row = 0; row < 3; ++row)
        EXPECT_EQ(dxView.code(row), 21) << "every row of the wrapped announcement, row " << row;
    EXPECT_EQ(dxView.text(3), "G0ABC:        meet at 14025") << "a TAB is 8 blanks, as in the terminal";
}
