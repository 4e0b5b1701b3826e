/*
 * Checks the window that lays a list of texts out in a grid with a given number of columns: the
 * rows and sizes for several item counts, what OK clears, and what Print writes. Each test builds
 * a fresh window over the rig's settings, texts, byte text and printer, then calls showList with a
 * title, the items, the items per row and a database kind before inspecting the window.
 */
#include "CountListWindow.h"
#include "AwardWindowRig.h"

#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

using namespace veluna;
using namespace veluna::testing;

namespace {

class CountListWindowTest : public AwardWindowRig {
protected:
    std::unique_ptr<CountListWindow> list;

    void SetUp() override {
        AwardWindowRig::SetUp();
        list = std::make_unique<CountListWindow>(settings, texts, text, printer);
    }

    // Gives "P1" to "Pn", so each item's text is its 1-based position and the tests can compute
    // where it must land; n = 0 gives an empty list.
    static std::vector<std::string> prefixes(int n) {
        std::vector<std::string> items;
        for (int i = 1; i <= n; ++i)
            items.push_back("P" + std::to_string(i));
        return items;
    }
};

TEST_F(CountListWindowTest, FifteenToARowAndTheHeightFollowsTheRows) {
    const struct {
        int items;
        int rows;
    } cases[] = {{1, 1}, {15, 1}, {16, 2}, {30, 2}, {31, 3}, {100, 7}};
    for (const auto& c : cases) {
        list->showList("CW - W", prefixes(c.items), 15, PrintedDatabase::Dxcc);
        QTableWidget& grid = list->grid();
        ASSERT_EQ(grid.rowCount(), c.rows) << c.items;
        EXPECT_EQ(grid.columnCount(), 15);
        const int last = c.items - 1;
        // The last item lies at row (n-1)/15, column (n-1)%15: for 31 items that is row 2, column
        // 0, the only cell of the third row.
        EXPECT_EQ(grid.item(last / 15, last % 15)->text(), QString("P%1").arg(c.items));
        EXPECT_EQ(grid.item(0, 0)->text(), "P1");
        const int rowHeight = grid.verticalHeader()->defaultSectionSize();
        // The grid is its rows times the default row height plus 5, and the window 72 more; with 7
        // rows of 30 that is 215 and 287.
        EXPECT_EQ(grid.height(), c.rows * rowHeight + 5) << c.items;
        EXPECT_EQ(list->height(), grid.height() + 72) << c.items;
        // The buttons lie below the grid, inside the window.
        EXPECT_GE(list->okButton().y(), grid.geometry().bottom()) << c.items;
        EXPECT_LE(list->printButton().geometry().bottom(), list->height()) << c.items;
        EXPECT_EQ(list->windowTitle(), "CW - W");
    }
    EXPECT_EQ(list->printButton().text(), caption(88));
}

TEST_F(CountListWindowTest, OkClosesAndEmptiesTheCellsAndTheTitle) {
    list->showList("20 m - C", prefixes(20), 15, PrintedDatabase::Dxcc);
    list->okButton().click();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->windowTitle(), "");
    EXPECT_EQ(list->grid().rowCount(), 0);
    EXPECT_TRUE(list->items().empty());
}

TEST_F(CountListWindowTest, PrintPrintsTheListShown) {
    // The rig's printer choice reads outputFile only when a print happens, so changing it after
    // SetUp still sends this print to list.txt.
    outputFile = folder.filePath(QStringLiteral("list.txt"));
    list->showList("CW - W", prefixes(12), 10, PrintedDatabase::Dxcc);
    list->printButton().click();
    QFile file(outputFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString printed = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(printed.contains("CW - W")) << printed.toStdString();
    // With 10 per row the 12 items make a line of ten and a line of two; each item but a line's
    // last is padded to the widest item (3 characters) plus one space, and each line ends in CR
    // LF.
    EXPECT_TRUE(printed.contains("P1  P2  P3  P4  P5  P6  P7  P8  P9  P10\r\nP11 P12\r\n"))
        << printed.toStdString();
}

} // namespace
