/*
 * Tests the extras page's three 100-row grids: DXCC links with call and prefix columns, seek calls
 * and no-alarm calls. Fill trims the space-padded settings, and take returns every row, with empty
 * strings for unused ones. Typed letters are upper-cased and cut to the field width.
 * selectLinkCell selects a row's prefix cell and scrolls it into view.
 */
#include "ExtrasPage.h"
#include "OptionsPageRig.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace veluna;

namespace {

class ExtrasPageTest : public veluna::testing::OptionsPageRig<ExtrasPage> {
protected:
    QTableWidget& grid(const char* name) { return control<QTableWidget>(name); }

    // The operator selects a cell, types into it (the first key opens the editor) and presses Return.
    QString typeInto(QTableWidget& table, int row, int column, const QString& keys) {
        table.setFocus();
        table.setCurrentCell(row, column);
        QTest::keyClick(&table, keys.at(0).toLatin1());
        auto* editor = table.viewport()->findChild<QLineEdit*>();
        if (!editor)
            return QStringLiteral("(no editor)");
        QTest::keyClicks(editor, keys.mid(1));
        const QString whileTyping = editor->text();
        QTest::keyClick(editor, Qt::Key_Return);
        // The grid takes the text and drops its editor through the event loop.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return whileTyping;
    }
    // A cell that was never filled has no item and reads as empty.
    static QString cell(const QTableWidget& table, int row, int column) {
        const QTableWidgetItem* item = table.item(row, column);
        return item ? item->text() : QString();
    }
};

TEST_F(ExtrasPageTest, FillThenTakeGivesBackTheLists) {
    // Calls are padded to twelve characters and prefixes to four. The grid shows them without the
    // padding.
    settings.DxccLinks = {{"4U1ITU      ", "HB  "}, {"TO5X        ", "FS  "}};
    settings.SeekCalls = {"3Y0J        ", "P5DX        "};
    settings.NoAlarmCalls = {"DL0ABC      "};
    open();
    EXPECT_EQ(cell(grid("dxccLinks"), 1, 0), "TO5X");
    EXPECT_EQ(cell(grid("dxccLinks"), 1, 1), "FS");
    const OptionsForm form = taken();
    ASSERT_EQ(form.dxccLinkRows.size(), 100u);
    ASSERT_EQ(form.seekCallRows.size(), 100u);
    ASSERT_EQ(form.noAlarmCallRows.size(), 100u);
    EXPECT_EQ(form.dxccLinkRows[0], (std::array<std::string, 2>{"4U1ITU", "HB"}));
    EXPECT_EQ(form.dxccLinkRows[1], (std::array<std::string, 2>{"TO5X", "FS"}));
    EXPECT_EQ(form.dxccLinkRows[2], (std::array<std::string, 2>{"", ""}));
    EXPECT_EQ(form.seekCallRows[0], "3Y0J");
    EXPECT_EQ(form.seekCallRows[1], "P5DX");
    EXPECT_EQ(form.seekCallRows[99], "");
    EXPECT_EQ(form.noAlarmCallRows[0], "DL0ABC");
    EXPECT_EQ(form.noAlarmCallRows[1], "");

    // Shown again: what was typed and not confirmed is gone.
    grid("seekCalls").item(5, 0)->setText("XX1XX");
    settings.SeekCalls = {"VP8PJ       "};
    page->beginShowing();
    EXPECT_EQ(taken().seekCallRows[0], "VP8PJ");
    EXPECT_EQ(taken().seekCallRows[1], "");
    EXPECT_EQ(taken().seekCallRows[5], "");
}

TEST_F(ExtrasPageTest, TypedLettersAreUpperCased) {
    open();
    const struct {
        const char* grid;
        int row, column;
        const char* typed;
        const char* kept;
    } cases[] = {
        {"dxccLinks", 0, 0, "tx5/k1abc", "TX5/K1ABC"},
        {"dxccLinks", 0, 1, "fo/a", "FO/A"},
        // A prefix has four characters, a call twelve.
        {"dxccLinks", 3, 1, "vp2ex", "VP2E"},
        {"seekCalls", 7, 0, "w1aw/kh6xyz90", "W1AW/KH6XYZ9"},
        {"noAlarmCalls", 99, 0, "dl0test", "DL0TEST"},
    };
    for (const auto& c : cases) {
        QTableWidget& table = grid(c.grid);
        EXPECT_EQ(typeInto(table, c.row, c.column, QString::fromLatin1(c.typed)), c.kept) << c.typed;
        EXPECT_EQ(cell(table, c.row, c.column), c.kept) << c.typed;
    }
    const OptionsForm form = taken();
    EXPECT_EQ(form.dxccLinkRows[0], (std::array<std::string, 2>{"TX5/K1ABC", "FO/A"}));
    // Row 3's call column was never typed into, so it stays empty.
    EXPECT_EQ(form.dxccLinkRows[3], (std::array<std::string, 2>{"", "VP2E"}));
    EXPECT_EQ(form.seekCallRows[7], "W1AW/KH6XYZ9");
    EXPECT_EQ(form.noAlarmCallRows[99], "DL0TEST");
}

TEST_F(ExtrasPageTest, RefusedLinkCellIsBroughtForwardAndSelected) {
    open();
    QTableWidget& links = grid("dxccLinks");
    // Row 87 needs scrolling to be seen. In each case the prefix column, 1, is selected.
    for (int row : {87, 0, 99}) {
        page->selectLinkCell(row);
        EXPECT_EQ(links.currentRow(), row);
        EXPECT_EQ(links.currentColumn(), 1);
        EXPECT_TRUE(links.item(row, 1)->isSelected());
        EXPECT_TRUE(links.viewport()->rect().intersects(links.visualItemRect(links.item(row, 1)))) << row;
    }
    // Row 100 is out of range, so the current cell stays on row 99 from the previous call.
    page->selectLinkCell(100);
    EXPECT_EQ(links.currentRow(), 99);
}

TEST_F(ExtrasPageTest, HeadingsAndCaptions) {
    QTableWidget& links = grid("dxccLinks");
    // The call column uses translation 253, while the prefix column is a fixed "DXCC".
    EXPECT_EQ(links.horizontalHeaderItem(0)->text(), caption(253));
    EXPECT_EQ(links.horizontalHeaderItem(1)->text(), "DXCC");
    for (const char* name : {"dxccLinks", "seekCalls", "noAlarmCalls"})
        EXPECT_EQ(grid(name).rowCount(), 100) << name;
}

} // namespace
