/*
 * Tests the shortcut picker, a window whose two-column grid lists the nine shortcut texts of
 * TSettings beside their numbers 1 to 9. The fixture builds the picker over its own settings and
 * texts, with a callback that records each shortcut number sent. A test can therefore change
 * settings.Shortcut or settings.Language, show the picker again and see the change. Two helpers
 * open the picker at a chosen row and replay a real double-click on a row.
 */
#include "ShortcutPicker.h"
#include "ByteText.h"
#include "LanguageText.h"
#include "TSettings.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace veluna;

namespace {

class ShortcutPickerTest : public ::testing::Test {
protected:
    TSettings settings;
    LanguageText texts;
    ByteText text;
    std::vector<int> sent;
    std::unique_ptr<ShortcutPicker> picker;

    void SetUp() override {
        texts.set(36, "&Close");
        texts.set(38, "TX");
        texts.set(264, "Shortcuts");
        // Nine entries with blanks among them; a blank entry still gets its own row.
        settings.Shortcut = {"SH/DX", "SH/WWV", "", "SH/DX/20", "", "", "", "", "BYE"};
        picker =
            std::make_unique<ShortcutPicker>(settings, texts, text, [this](int i) { sent.push_back(i); });
    }
    QTableWidget& grid() { return picker->grid(); }
    int textWidth(const std::string& s) {
        // Measured with the grid's own font, so expectations follow whatever font the platform
        // provides.
        return QFontMetrics(grid().font()).horizontalAdvance(QString::fromLatin1(s.c_str()));
    }
    // Opens the picker, selects shortcut n (1..9) and waits until it is shown.
    void openAt(int n) {
        picker->show();
        // Waits until the window is exposed, since selection and item geometry need a shown
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(picker.get()));
        grid().selectRow(n - 1);
        grid().setCurrentCell(n - 1, 1);
    }
    // A real double-click: press and release, then the double-click event and its release.
    void doubleClick(int n) {
        // The centre of the text cell in row n.
        const QPoint at = grid().visualItemRect(grid().item(n - 1, 1)).center();
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(grid().viewport(), Qt::LeftButton, {}, at);
    }
};

} // namespace

TEST_F(ShortcutPickerTest, ShowsTheNineShortcutsWithTheirNumbers) {
    picker->show();
    ASSERT_EQ(grid().rowCount(), 9);
    ASSERT_EQ(grid().columnCount(), 2);
    EXPECT_FALSE(grid().horizontalHeader()->isVisible());
    EXPECT_FALSE(grid().verticalHeader()->isVisible());
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(grid().item(row, 0)->text(), QString::number(row + 1));
        EXPECT_EQ(grid().item(row, 1)->text().toStdString(),
                  settings.Shortcut[static_cast<std::size_t>(row)]);
    }
    EXPECT_EQ(grid().columnWidth(0), 20);
    EXPECT_EQ(picker->windowTitle(), "Shortcuts");
    EXPECT_EQ(picker->txButton().text(), "TX");
}

TEST_F(ShortcutPickerTest, TextColumnFollowsTheLongestShortcut) {
    struct Case {
        const char* what;
        std::string longest;
    };
    const std::string wide(30, 'W'); // wider than 120 pixels, narrower than 388 in any usual font
    const Case cases[] = {
        {"short texts", "SH/DX"}, {"one long text", wide}, {"capped", std::string(80, 'W')}};
    for (const Case& c : cases) {
        // Row 6 gets the text under test; show reads the settings again, which is why the picker
        // is hidden at the end of each round.
        settings.Shortcut[5] = c.longest;
        picker->show();
        const int w = textWidth(c.longest);
        // Short texts keep the 120-pixel minimum; a longer one gets 12 pixels of room up to 400,
        // e.g. 200 gives 212.
        const int expected = w <= 120 ? 120 : std::min(w + 12, 400);
        EXPECT_EQ(grid().columnWidth(1), expected) << c.what;
        // The whole grid shows without scrolling and the window holds it.
        EXPECT_GE(grid().width(), 20 + expected) << c.what;
        EXPECT_GE(picker->width(), grid().width()) << c.what;
        picker->hide();
    }
    // Confirms that with this font the chosen texts really reach the minimum, in-between and
    // capped branches; otherwise the loop could exercise a single branch only.
    ASSERT_GT(textWidth(wide), 120);
    ASSERT_LT(textWidth(wide) + 12, 400);
    ASSERT_GT(textWidth(std::string(80, 'W')) + 12, 400);
    // With no widths the minimum 120 holds; the widest entry decides, so {121, 10} gives 121 + 12
    // = 133.
    EXPECT_EQ(ShortcutPicker::textColumnWidth({}), 120);
    EXPECT_EQ(ShortcutPicker::textColumnWidth({50, 120, 3}), 120);
    EXPECT_EQ(ShortcutPicker::textColumnWidth({121, 10}), 133);
    EXPECT_EQ(ShortcutPicker::textColumnWidth({388}), 400);
    EXPECT_EQ(ShortcutPicker::textColumnWidth({389}), 400);
}

TEST_F(ShortcutPickerTest, ShortcutsAreReadAgainAndRowOneIsSelectedEachTimeItOpens) {
    openAt(4);
    EXPECT_EQ(picker->selectedShortcut(), 4);
    picker->hide();
    settings.Shortcut[2] = "SH/QSL";
    picker->show();
    // Reopening resets the selection to row 1 although row 4 was selected before.
    EXPECT_EQ(picker->selectedShortcut(), 1);
    EXPECT_EQ(grid().item(2, 1)->text(), "SH/QSL");
}

TEST_F(ShortcutPickerTest, EnterDoubleClickAndTxSendTheSelectedShortcutAndClose) {
    const char* ways[] = {"Enter", "Return", "double-click", "TX"};
    // Each way starts at the next row, 2 to 5, so a selection left over from the previous way
    // would send the wrong number.
    int row = 2;
    for (const char* way : ways) {
        sent.clear();
        openAt(row);
        const std::string w = way;
        if (w == "Enter")
            QTest::keyClick(&grid(), Qt::Key_Enter);
        else if (w == "Return")
            QTest::keyClick(&grid(), Qt::Key_Return);
        else if (w == "double-click")
            doubleClick(row);
        else
            QTest::mouseClick(&picker->txButton(), Qt::LeftButton);
        EXPECT_EQ(sent, std::vector<int>{row}) << way;
        EXPECT_FALSE(picker->isVisible()) << way;
        ++row;
    }
}

TEST_F(ShortcutPickerTest, DoubleClickSendsTheRowClicked) {
    openAt(1);
    // Row 1 is selected, yet the number sent is that of the double-clicked row.
    doubleClick(9);
    EXPECT_EQ(sent, std::vector<int>{9});
}

TEST_F(ShortcutPickerTest, CloseButtonAndEscapeSendNothing) {
    openAt(3);
    QTest::mouseClick(&picker->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(picker->isVisible());
    openAt(3);
    QTest::keyClick(&grid(), Qt::Key_Escape);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(sent.empty());
}

TEST_F(ShortcutPickerTest, JapaneseGridIsBoldFixedPitchTenPoint) {
    picker->show();
    const QFont western = grid().font();
    picker->hide();
    // The font is chosen each time the picker is shown, from the current Language.
    settings.Language = "JPN";
    picker->show();
    EXPECT_TRUE(grid().font().bold());
    EXPECT_EQ(grid().font().pointSize(), 10);
    EXPECT_TRUE(QFontInfo(grid().font()).fixedPitch());
    picker->hide();
    settings.Language = "ENU";
    picker->show();
    // Switching back restores exactly the font the grid had before.
    EXPECT_EQ(grid().font(), western);
}
