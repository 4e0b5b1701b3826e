/*
 * Tests the colours page. It has a grid of rows, each drawn in its own text and background colour,
 * buttons that open a colour picker, a Transparent box for some rows, a Defaults button, and the
 * picker's custom colours. Colours are stored as 0xBBGGRR integers and converted with qColorOf.
 * Picked colours go into a working copy that take() returns, while the settings stay unchanged.
 * beginShowing starts again from the settings.
 */
#include "ColorsPage.h"

#include "PageFixture.h"
#include "SettingsCodec.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QPushButton>
#include <QTableWidget>

#include <cstring>

using namespace veluna;

namespace {

// The low byte is red, so 0x0000FF gives red and 0x563412 gives (0x12, 0x34, 0x56).
QColor qColorOf(std::int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Compares the structs byte for byte, so every colour field has to match.
bool sameColors(const TColors& a, const TColors& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The grid row whose transparency is stored under tkDxccWorked.
constexpr int kDxccWorkedRow = 7;

class ColorsPageTest : public veluna::testing::PageFixture {
protected:
    std::unique_ptr<ColorsPage> page;

    void open() { page = makePage<ColorsPage>(); }
    QTableWidget* grid() { return child<QTableWidget>(*page, "colorGrid"); }
    QCheckBox* transparent() { return child<QCheckBox>(*page, "transparent"); }
    QPushButton* button(const char* name) { return child<QPushButton>(*page, name); }
    void selectRow(int row) { grid()->setCurrentCell(row, 0); }
    QColor shownBackground(int row) { return grid()->item(row, 0)->background().color(); }
    QColor shownText(int row) { return grid()->item(row, 0)->foreground().color(); }
    // The operator picks color in the colour picker the button opened.
    void pick(const char* buttonName, const QColor& color) {
        button(buttonName)->click();
        auto* picker = page->findChild<QColorDialog*>(QStringLiteral("colorPicker"));
        ASSERT_NE(picker, nullptr);
        picker->setCurrentColor(color);
        picker->accept();
    }
};

} // namespace

// 0x0000FF is red text on row 0, and 0x00FF00 is a green background on row 4. Row 30 has no
// background of its own and shows the grid's base colour.
TEST_F(ColorsPageTest, EachRowIsDrawnInItsWorkingColours) {
    settings.Colors.ColMon = 0x0000FF;
    settings.Colors.ColBkDX = 0x00FF00;
    open();
    ASSERT_EQ(grid()->rowCount(), 31);
    EXPECT_EQ(grid()->item(0, 0)->text().toStdString(), texts[284] + " (1)");
    EXPECT_EQ(grid()->item(11, 0)->text().toStdString(), "LoTW: " + texts[289]);
    EXPECT_EQ(shownText(0), QColor(Qt::red));
    EXPECT_EQ(shownBackground(0), qColorOf(settings.Colors.ColBkMon));
    EXPECT_EQ(shownBackground(4), QColor(Qt::green));
    EXPECT_EQ(shownText(30), qColorOf(settings.Colors.ColConn));
    EXPECT_EQ(shownBackground(30), grid()->palette().color(QPalette::Base)) << "the grid's own background";
}

// Only tkWwv is set, which is the flag shown on row 16. That row's ticked Transparent box is also
// why its background button is off.
TEST_F(ColorsPageTest, TheRowDecidesWhichControlsAct) {
    settings.BkTransparent = {};
    settings.BkTransparent[tkWwv] = true;
    struct Case {
        int row;
        bool transparentShown, textButton, backgroundButton;
    };
    const Case cases[] = {
        {0, false, true, true},   {5, false, false, true}, {6, false, true, true},
        {7, true, true, true},    {16, true, true, false}, {20, true, true, true},
        {21, false, true, false}, {22, false, true, true}, {30, false, true, false},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        selectRow(c.row);
        EXPECT_EQ(!transparent()->isHidden(), c.transparentShown);
        EXPECT_EQ(button("textColor")->isEnabled(), c.textButton);
        EXPECT_EQ(button("backgroundColor")->isEnabled(), c.backgroundButton);
        if (c.transparentShown) {
            EXPECT_EQ(transparent()->isChecked(), c.row == 16);
        }
    }
}

// Ticking shows terminal 1's background and disables the background button. Unticking brings back
// 0x0080FF, the colour from the settings.
TEST_F(ColorsPageTest, TransparentKeepsAndRestoresTheBackground) {
    settings.BkTransparent = {};
    settings.Colors.ColBkDXCCW = 0x0080FF;
    open();
    selectRow(kDxccWorkedRow);
    transparent()->click();
    EXPECT_EQ(shownBackground(kDxccWorkedRow), qColorOf(settings.Colors.ColBkMon));
    EXPECT_FALSE(button("backgroundColor")->isEnabled());
    EXPECT_TRUE(taken(*page).values.BkTransparent[tkDxccWorked]);
    transparent()->click();
    EXPECT_EQ(shownBackground(kDxccWorkedRow), qColorOf(0x0080FF));
    EXPECT_TRUE(button("backgroundColor")->isEnabled());
    const OptionsForm form = taken(*page);
    EXPECT_FALSE(form.values.BkTransparent[tkDxccWorked]);
    EXPECT_EQ(form.values.Colors.ColBkDXCCW, 0x0080FF);
}

// Unticking restores the colour the row had when the page was shown, not the just-picked one equal
// to terminal 1's background.
TEST_F(ColorsPageTest, ABackgroundLikeTerminalOnesIsNotKept) {
    settings.BkTransparent = {};
    settings.Colors.ColBkDXCCW = 0x0080FF;
    open();
    selectRow(kDxccWorkedRow);
    // The operator first gives the row terminal 1's background, then ticks and unticks Transparent.
    pick("backgroundColor", qColorOf(settings.Colors.ColBkMon));
    EXPECT_EQ(shownBackground(kDxccWorkedRow), qColorOf(settings.Colors.ColBkMon));
    transparent()->click();
    transparent()->click();
    EXPECT_EQ(shownBackground(kDxccWorkedRow), qColorOf(0x0080FF)) << "the background it had when shown";
    EXPECT_EQ(taken(*page).values.Colors.ColBkDXCCW, 0x0080FF);
}

TEST_F(ColorsPageTest, PickedColoursGoIntoTheWorkingCopyOnly) {
    open();
    selectRow(4);
    // The picked (0x12, 0x34, 0x56) is stored as 0x563412.
    pick("textColor", QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(shownText(4), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(taken(*page).values.Colors.ColDX, 0x563412);
    EXPECT_EQ(settings.Colors.ColDX, TColors{}.ColDX);
    // The next showing starts again from the settings.
    page->beginShowing();
    EXPECT_EQ(taken(*page).values.Colors.ColDX, TColors{}.ColDX);
}

TEST_F(ColorsPageTest, DefaultsRestoreTheDefaultColoursAndTransparency) {
    // The codec's member pointers reach every colour field, so all of them start away from their
    // defaults.
    for (const auto& value : codec::colorValues())
        settings.Colors.*value.field = 0x102030;
    settings.BkTransparent = {};
    open();
    button("colorDefaults")->click();
    const OptionsForm form = taken(*page);
    TColors expected;
    // The default colours equal a value-initialised TColors except for this field.
    expected.ColBkWWV = 0xFFFFFF;
    EXPECT_TRUE(sameColors(form.values.Colors, expected));
    std::array<bool, kTransparentKinds> flags{};
    // The default transparency is the flag set that this packed value decodes to.
    codec::decodeFlags(11776, flags);
    EXPECT_EQ(form.values.BkTransparent, flags);
    EXPECT_EQ(shownBackground(16), QColor(Qt::white));
}

TEST_F(ColorsPageTest, FillThenTakeGivesTheSettingsBack) {
    settings.Colors.ColMon3 = 0x010203;
    settings.Colors.ColBkSeekCall = 0x0A0B0C;
    settings.Colors.ColConn = 0x00FF00;
    settings.BkTransparent = {};
    settings.BkTransparent[tkLotwNew] = true;
    // Custom colours are kept as strings and must come back unchanged.
    settings.CustomColors[3] = "ColorD=00123456";
    open();
    OptionsForm form;
    page->take(form);
    EXPECT_TRUE(sameColors(form.values.Colors, settings.Colors));
    EXPECT_EQ(form.values.BkTransparent, settings.BkTransparent);
    EXPECT_EQ(form.values.CustomColors, settings.CustomColors);
}

// The picker's slots are loaded from the custom colour strings. Slots changed in the picker are
// written back even when it is cancelled.
TEST_F(ColorsPageTest, ThePickerOffersTheCustomColoursAndKeepsTheirChanges) {
    settings.CustomColors[0] = "ColorA=00FF8000";
    open();
    selectRow(0);
    button("textColor")->click();
    auto* picker = page->findChild<QColorDialog*>(QStringLiteral("colorPicker"));
    ASSERT_NE(picker, nullptr);
    // "ColorA=00FF8000" holds 0xFF8000 in BGR order, so red 0x00, green 0x80, blue 0xFF.
    EXPECT_EQ(QColorDialog::customColor(0), QColor(0x00, 0x80, 0xFF));
    EXPECT_EQ(QColorDialog::customColor(1), QColor(Qt::white)) << "an empty slot";
    // The operator adds a custom colour in the picker, then closes it.
    QColorDialog::setCustomColor(2, QColor(0x11, 0x22, 0x33));
    picker->reject();
    const OptionsForm form = taken(*page);
    EXPECT_EQ(form.values.CustomColors[0], "ColorA=00FF8000");
    // An empty slot shows white and is written back in that form.
    EXPECT_EQ(form.values.CustomColors[1], "ColorB=FFFFFFFF");
    // (0x11, 0x22, 0x33) is written in BGR order, as 00332211.
    EXPECT_EQ(form.values.CustomColors[2], "ColorC=00332211");
    EXPECT_EQ(form.values.Colors.ColMon, settings.Colors.ColMon) << "nothing picked";
}
