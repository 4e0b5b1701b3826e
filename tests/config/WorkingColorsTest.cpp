/*
 * Tests WorkingColors, an editable copy of the TColors settings together with one transparent flag
 * per line kind. Each dialog row reads and writes its own text and background colour values, and
 * some rows have no background or no text colour to edit. Rows 7 to 20 are the fourteen line
 * kinds. Ticking Transparent makes such a row show terminal 1's background and keeps its own for
 * when the flag is cleared. The tests also cover restoring the defaults and the row captions built
 * from language entries.
 */
#include "WorkingColors.h"

#include "LanguageFile.h"
#include "LanguageText.h"
#include "SettingsCodec.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace veluna;

namespace {

// Every colour value of the settings a different colour, so that a row showing the wrong value shows.
TColors distinctColors() {
    TColors colors;
    // The first colour value gets 0x010101, the second 0x020304 and the third 0x030507, each
    // adding 0x010203.
    std::int32_t next = 0x010101;
    for (const auto& value : codec::colorValues()) {
        // colorValues pairs each setting name with a pointer to its TColors member, so this writes
        // whichever field the entry names.
        colors.*value.field = next;
        next += 0x010203;
    }
    return colors;
}

// Finds a colour value by its settings name through the same table.
std::int32_t valueNamed(const TColors& colors, const char* name) {
    for (const auto& value : codec::colorValues())
        if (std::strcmp(value.name, name) == 0)
            return colors.*value.field;
    // An unknown name fails the test but still returns, and -1 then fails the comparison.
    ADD_FAILURE() << "no colour value " << name;
    return -1;
}

// The value-initialised array has every flag false.
WorkingColors::TransparentFlags noTransparency() {
    return {};
}

struct RowCase {
    int row;
    const char* text;
    const char* background; // nullptr: the row has no background of its own
};

} // namespace

// The cases skip some rows but include both rows without a background, 21 and 30. A new
// WorkingColors is made for each case, so the setter of one row cannot leak into the next row's
// check. A text or background written through a row must land in exactly the named TColors field.
TEST(WorkingColorsTest, EachRowShowsAndEditsItsOwnColourValues) {
    const RowCase cases[] = {
        {0, "ColMon", "ColBkMon"},
        {3, "ColMon4", "ColBkMon4"},
        {4, "ColDX", "ColBkDX"},
        {5, "ColAlarm", "ColBkAlarm"},
        {6, "ColLOTW", "ColBkLOTW"},
        {7, "ColDXCCW", "ColBkDXCCW"},
        {10, "ColLOTWW", "ColBkLOTWW"},
        {12, "ColLOTWnew", "ColBkLOTWnew"},
        {15, "ColSeekCall", "ColBkSeekCall"},
        {16, "ColWWV", "ColBkWWV"},
        {20, "ColEcho", "ColBkEcho"},
        {21, "ColTX", nullptr},
        {22, "ColShow", "ColBkShow"},
        {23, "ColSearchRes", "ColBkSearchRes"},
        {24, "ColDXCC", "ColBkDXCC"},
        {27, "ColDXCCedit", "ColBkDXCCedit"},
        {29, "ColDXCClist", "ColBkDXCClist"},
        {30, "ColConn", nullptr},
    };
    const TColors colors = distinctColors();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        WorkingColors working(colors, noTransparency());
        EXPECT_EQ(working.text(c.row), valueNamed(colors, c.text));
        working.setText(c.row, 0x123456);
        EXPECT_EQ(valueNamed(working.colors(), c.text), 0x123456);
        if (c.background) {
            EXPECT_EQ(working.background(c.row), valueNamed(colors, c.background));
            working.setBackground(c.row, 0x654321);
            EXPECT_EQ(valueNamed(working.colors(), c.background), 0x654321);
        } else {
            EXPECT_FALSE(working.background(c.row).has_value());
            const TColors before = working.colors();
            working.setBackground(c.row, 0x654321);
            // Comparing the raw bytes shows that setBackground on a row without a background
            // changes no field at all.
            EXPECT_EQ(std::memcmp(&before, &working.colors(), sizeof before), 0)
                << "a row without background";
        }
    }
}

// shownBackground differs from background: the input lines row 21 is drawn on ColBkMon, the
// connection label row 30 has none, and row 8 is drawn on its own ColBkDXCCM.
TEST(WorkingColorsTest, TheInputLinesAreShownOnTerminalOnesBackgroundAndTheConnectionLabelOnNone) {
    const TColors colors = distinctColors();
    const WorkingColors working(colors, noTransparency());
    EXPECT_EQ(working.shownBackground(21), colors.ColBkMon);
    EXPECT_FALSE(working.shownBackground(30).has_value());
    EXPECT_EQ(working.shownBackground(8), colors.ColBkDXCCM);
}

// lineKind maps rows 7 to 20 onto kinds 0 to 13, for example row 12 to kind 5. Row 4 has no kind,
// so ticking it changes neither the flags nor any colour.
TEST(WorkingColorsTest, OnlyTheFourteenLineKindRowsHaveATransparentFlag) {
    for (int row = 0; row < WorkingColors::kRows; ++row) {
        SCOPED_TRACE(row);
        const auto kind = WorkingColors::lineKind(row);
        if (row >= 7 && row <= 20) {
            ASSERT_TRUE(kind.has_value());
            EXPECT_EQ(*kind, row - 7);
        } else {
            EXPECT_FALSE(kind.has_value());
        }
    }
    WorkingColors working(distinctColors(), noTransparency());
    const TColors before = working.colors();
    working.setTransparent(4, true);
    EXPECT_FALSE(working.isTransparent(4));
    EXPECT_EQ(working.transparent(), noTransparency());
    EXPECT_EQ(std::memcmp(&before, &working.colors(), sizeof before), 0);
}

// While the flag is set, background reports terminal 1's ColBkMon, and the row's own ColBkDXCCW
// waits in keptBackground until the flag is cleared.
TEST(WorkingColorsTest, TransparentKeepsTheBackgroundAndUntickingRestoresIt) {
    TColors colors = distinctColors();
    WorkingColors working(colors, noTransparency());
    working.setTransparent(7, true); // DXCC worked
    EXPECT_TRUE(working.isTransparent(7));
    EXPECT_TRUE(working.transparent()[tkDxccWorked]);
    EXPECT_EQ(working.background(7), colors.ColBkMon);
    EXPECT_EQ(working.keptBackground(tkDxccWorked), colors.ColBkDXCCW);
    working.setTransparent(7, false);
    EXPECT_FALSE(working.transparent()[tkDxccWorked]);
    EXPECT_EQ(working.background(7), colors.ColBkDXCCW);
}

// The ColBkMon value set just before ticking is not stored as the kept background. The value the
// row had when the working copy was made stays kept instead.
TEST(WorkingColorsTest, ABackgroundEqualToTerminalOnesIsNotKeptAndUntickingRestoresTheShownOne) {
    const TColors colors = distinctColors();
    WorkingColors working(colors, noTransparency());
    // The operator gives the row terminal 1's background before ticking Transparent.
    working.setBackground(7, colors.ColBkMon);
    working.setTransparent(7, true);
    EXPECT_EQ(working.keptBackground(tkDxccWorked), colors.ColBkDXCCW);
    working.setTransparent(7, false);
    EXPECT_EQ(working.background(7), colors.ColBkDXCCW) << "the background the row had when shown";
}

// The text colour can be edited on every row except the Alarm window row 5. The background is
// refused on rows 21 and 30, which have none, and on row 16, whose kind is transparent here.
TEST(WorkingColorsTest, ButtonsAreRefusedWhereTheRowHasNoSuchColour) {
    WorkingColors::TransparentFlags flags{};
    flags[tkWwv] = true;
    const WorkingColors working(distinctColors(), flags);
    for (int row = 0; row < WorkingColors::kRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(WorkingColors::textEditable(row), row != 5) << "the Alarm window row";
        const bool background = row != 21 && row != 30 && row != 16; // input lines, label, transparent WWV
        EXPECT_EQ(working.backgroundEditable(row), background);
    }
}

// restoreDefaults puts back a default-constructed TColors, with only ColBkWWV set to white, and
// sets the WWV, announcement, chat and echo flags.
TEST(WorkingColorsTest, DefaultsRestoreEveryColourButAWhiteWwvBackground) {
    WorkingColors working(distinctColors(), noTransparency());
    working.restoreDefaults();
    TColors expected;
    expected.ColBkWWV = 0xFFFFFF;
    EXPECT_EQ(std::memcmp(&expected, &working.colors(), sizeof expected), 0);
    WorkingColors::TransparentFlags flags{};
    for (auto kind : {tkWwv, tkAnnouncement, tkChat, tkEcho})
        flags[kind] = true;
    EXPECT_EQ(working.transparent(), flags);
    // Unticking a row the defaults made transparent gives its default background back.
    working.setTransparent(16, false);
    EXPECT_EQ(working.background(16), 0xFFFFFF);
    working.setTransparent(18, false); // chat
    EXPECT_EQ(working.background(18), TColors{}.ColBkChat);
}

// Rows 0 to 3 share entry 284 with the terminal number row+1 added. Rows 4 to 9 use entry 281+row,
// and rows 13 and above use 278+row. The LoTW rows reuse the caption three rows above them, for
// example row 12 gives "LoTW: " plus row 9's entry 290.
TEST(WorkingColorsTest, RowCaptionsComposeTheLanguageEntries) {
    LanguageText texts;
    // The shipped English file must parse, or every expected caption would compare against empty
    // entries.
    ASSERT_TRUE(
        readLanguageEntries(veluna::testing::readBytes(std::string(VELUNA_DATA) + "/VLNMSG83.ENU"), texts));
    const std::pair<int, std::string> cases[] = {
        {0, texts[284] + " (1)"},
        {3, texts[284] + " (4)"},
        {4, texts[285]},
        {5, texts[286]},
        {6, texts[287]},
        {7, texts[288]},
        {9, texts[290]},
        {10, "LoTW: " + texts[288]},
        {12, "LoTW: " + texts[290]},
        {13, texts[291]},
        {21, texts[299]},
        {30, texts[308]},
    };
    for (const auto& [row, caption] : cases)
        EXPECT_EQ(WorkingColors::rowCaption(row, texts), caption) << row;
    // This pins the actual English word of entry 284.
    EXPECT_EQ(WorkingColors::rowCaption(0, texts), "Terminal (1)");
}
