/*
 * Tests the DXCC statistics window: a grid of counts, one row per mode, band or sum, one column
 * per status, filled from a small DXCC database. Each count row reads "QSO QSL - W C A". QSO
 * counts entities with any status, QSL those at C or A, and "-" those not worked. The group
 * buttons pick the current entities, the deleted ones (in the fixture, the two whose names start
 * with '*') or all of them. The display chosen at construction picks paper, LoTW or both.
 * Double-clicking a count, or pressing Enter on it, fills a count-list window with the prefixes
 * behind that count. Other tests check retranslation, recounting, placement on screen and
 * printing.
 */
#include "DxccStatisticsWindow.h"
#include "AwardTitles.h"
#include "AwardWindowRig.h"
#include "CountListWindow.h"
#include "DxccDatabase.h"
#include "StatisticsGrid.h"
#include "WindowShot.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Grid column indices, in the order of the "QSO QSL - W C A" strings below.
constexpr int kQso = 0, kQsl = 1, kNotWorked = 2, kWorked = 3, kConfirmed = 4, kHighest = 5;

class DxccStatisticsWindowTest : public AwardWindowRig {
protected:
    DxccDatabase database;

    // The five records give each group and display distinct counts. DL, F and K are current. Y2
    // and OK are deleted, and OK has only a LoTW status, so it counts as not worked on paper.
    void SetUp() override {
        AwardWindowRig::SetUp();
        // K: CW C, SSB A, DI W (mixed counts it once as A); 20 m paper W but LoTW C.
        TDxccRec k{"K", "United States"};
        k.Paper[dcCW] = 'C';
        k.Paper[dcSSB] = 'A';
        k.Paper[dcDI] = 'W';
        k.Paper[dc20] = 'W';
        k.Lotw[dc20] = 'C';
        TDxccRec dl{"DL", "Germany"};
        dl.Paper[dcCW] = 'W';
        dl.Paper[dc20] = 'C';
        dl.Paper[dc40] = 'C';
        TDxccRec f{"F", "France"};
        TDxccRec y2{"Y2", "*German Dem. Rep."};
        y2.Paper[dcCW] = 'C';
        y2.Paper[dc20] = 'C';
        TDxccRec ok{"OK", "*Czechoslovakia"};
        ok.Lotw[dc20] = 'W';
        for (const TDxccRec& rec : {dl, f, k, ok, y2})
            ASSERT_TRUE(database.append(rec));
    }

    // Counts are taken when the window is shown, so `open` shows the window before returning it.
    std::unique_ptr<DxccStatisticsWindow> open(DxccDisplay display = DxccDisplay::Paper) {
        auto window =
            std::make_unique<DxccStatisticsWindow>(database, display, settings, texts, text, printer);
        window->show();
        return window;
    }

    // Joins one grid row with single spaces so that it can be compared with a count string such as
    // "2 1 1 1 0 1".
    static QString rowText(StatisticsGrid& grid, int row) {
        QStringList cells;
        for (int c = 0; c < grid.columnCount(); ++c)
            cells << grid.item(row, c)->text();
        return cells.join(' ');
    }

    static void doubleClick(StatisticsGrid& grid, int row, int column) {
        // A double-click begins with a click.
        const QPoint at = grid.visualRect(grid.model()->index(row, column)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
    }
};

// The sum row's header is the band range "160-6 m", and every count must fit without scrolling.
TEST_F(DxccStatisticsWindowTest, OpensOnTheCurrentEntitiesWithTheNotWorkedColumnSelected) {
    auto window = open();
    EXPECT_TRUE(window->groupButton(DxccGroup::Current).isChecked());
    EXPECT_EQ(window->group(), DxccGroup::Current);
    StatisticsGrid& grid = window->grid();
    ASSERT_EQ(grid.rowCount(), kDxccStatRows);
    ASSERT_EQ(grid.columnCount(), 6);
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.currentColumn(), kNotWorked);
    EXPECT_EQ(grid.horizontalHeaderItem(kNotWorked)->text(), "-");
    EXPECT_EQ(grid.verticalHeaderItem(dsMixed)->text(), caption(100));
    EXPECT_EQ(grid.verticalHeaderItem(dsSSB)->text(), caption(101));
    EXPECT_EQ(grid.verticalHeaderItem(dsBands)->text(), "160-6 m");
    EXPECT_EQ(window->groupButton(DxccGroup::Deleted).text(), caption(98));
    EXPECT_EQ(window->printButton().text(), caption(88));
    // Every count is on screen without scrolling.
    EXPECT_GE(grid.size().width(), grid.fullSize().width());
    EXPECT_GE(grid.size().height(), grid.fullSize().height());
}

TEST_F(DxccStatisticsWindowTest, TheGroupChoiceRefillsTheTable) {
    auto window = open();
    StatisticsGrid& grid = window->grid();
    const struct {
        DxccGroup group;
        int row;
        const char* counts; // QSO QSL - W C A
    } cases[] = {
        {DxccGroup::Current, dsMixed, "2 1 1 1 0 1"}, // DL by its CW W (bands do not count), K A
        {DxccGroup::Current, dsCW, "2 1 1 1 1 0"},
        {DxccGroup::Current, ds160 + 4, "2 1 1 1 1 0"}, // 20 m: DL C, K W on paper
        {DxccGroup::Current, dsBands, "3 2 27 1 2 0"},
        {DxccGroup::Deleted, dsMixed, "1 1 1 0 1 0"},
        {DxccGroup::Deleted, ds160 + 4, "1 1 1 0 1 0"},
        {DxccGroup::All, dsCW, "3 2 2 1 2 0"},
        {DxccGroup::All, ds160 + 4, "3 2 2 1 2 0"},
    };
    // Clicking a group button must both set `group()` and refill the same grid object that
    // `grid()` returned before.
    for (const auto& c : cases) {
        window->groupButton(c.group).click();
        EXPECT_EQ(window->group(), c.group);
        EXPECT_EQ(rowText(grid, c.row), c.counts) << static_cast<int>(c.group) << " row " << c.row;
    }
}

// Under Both, each cell takes the higher of its paper and LoTW status. K's 20 m is W on paper and
// C in LoTW, so it counts as C, and with DL's paper C that gives "2 2 1 0 2 0".
TEST_F(DxccStatisticsWindowTest, TheTitleAndTheCountsFollowTheDisplay) {
    const struct {
        DxccDisplay display;
        const char* title;
        const char* twenty; // 20 m in Current
    } cases[] = {
        {DxccDisplay::Paper, "DXCC statistics   (Paper QSLs)", "2 1 1 1 1 0"},
        {DxccDisplay::Lotw, "DXCC statistics   (LoTW)", "1 1 2 0 1 0"},
        {DxccDisplay::Both, "DXCC statistics   (Paper QSLs + LoTW)", "2 2 1 0 2 0"},
    };
    for (const auto& c : cases) {
        auto window = open(c.display);
        EXPECT_EQ(window->windowTitle(), c.title);
        EXPECT_EQ(rowText(window->grid(), ds160 + 4), c.twenty) << c.title;
    }
}

// The title is built from text 95, three spaces and the display name in parentheses, so
// "DXCC-Statistik   (Papier)". Retranslation must also reach the count list's print button, while
// the counts and the chosen group stay as they were.
TEST_F(DxccStatisticsWindowTest, ANewLanguageRecaptionsTheWindowAndKeepsTheCounts) {
    auto window = open();
    window->groupButton(DxccGroup::All).click();
    const QString cw = window->grid().item(dsCW, kQso)->text();
    texts.set(95, "DXCC-Statistik");
    texts.set(84, "Papier");
    texts.set(97, "&Aktuell");
    texts.set(100, "Gemischt");
    texts.set(88, "&Drucken");
    window->retranslate();
    EXPECT_EQ(window->windowTitle(), "DXCC-Statistik   (Papier)");
    EXPECT_EQ(window->groupButton(DxccGroup::Current).text(), "&Aktuell");
    EXPECT_EQ(window->grid().verticalHeaderItem(dsMixed)->text(), "Gemischt");
    EXPECT_EQ(window->printButton().text(), "&Drucken");
    EXPECT_EQ(window->countList().printButton().text(), "&Drucken");
    EXPECT_EQ(window->grid().item(dsCW, kQso)->text(), cw);
    EXPECT_EQ(window->group(), DxccGroup::All);
}

// Hiding and showing the window recounts from the database. `showCounts` does the same while the
// window stays open.
TEST_F(DxccStatisticsWindowTest, CountsAreTakenAfreshAtEveryOpening) {
    auto window = open();
    EXPECT_EQ(window->grid().item(dsCW, kHighest)->text(), "0");
    window->hide();
    database.setPaper(database.FindDxccRecord("F"), dcCW, 'A');
    window->show();
    EXPECT_EQ(window->grid().item(dsCW, kHighest)->text(), "1");
    // Stats again while the window is open.
    database.setPaper(database.FindDxccRecord("DL"), dcCW, 'A');
    window->showCounts();
    EXPECT_EQ(window->grid().item(dsCW, kHighest)->text(), "2");
}

// The list window's title joins the row header and the column header with " - ". The prefixes fill
// its grid left to right, so K and Y2 sit in row 0, columns 0 and 1.
TEST_F(DxccStatisticsWindowTest, ADoubleClickOrEnterOnACountListsTheEntitiesBehindIt) {
    auto window = open();
    window->groupButton(DxccGroup::All).click();
    StatisticsGrid& grid = window->grid();
    CountListWindow& list = window->countList();

    doubleClick(grid, dsCW, kConfirmed);
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(list.items(), (std::vector<std::string>{"K", "Y2"}));
    EXPECT_EQ(list.windowTitle(), "CW - C");
    EXPECT_EQ(list.grid().item(0, 0)->text(), "K");
    EXPECT_EQ(list.grid().item(0, 1)->text(), "Y2");
    list.close();

    // The grid needs the focus for Return to reach it, and the current cell decides which count is
    // listed.
    grid.setFocus();
    grid.setCurrentCell(ds160 + 4, kQso);
    QTest::keyClick(&grid, Qt::Key_Return);
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(list.items(), (std::vector<std::string>{"DL", "K", "Y2"}));
    EXPECT_EQ(list.windowTitle(), "20 m - QSO");
    list.close();

    // A cell showing 0 and the sum row list nothing.
    doubleClick(grid, dsSAT, kConfirmed);
    EXPECT_FALSE(list.isVisible());
    doubleClick(grid, dsBands, kQso);
    EXPECT_FALSE(list.isVisible());
}

// Placed 20 pixels from the bottom-right corner of the screen, the window must be moved on show so
// that its whole frame lies inside the available screen area.
TEST_F(DxccStatisticsWindowTest, TheWindowIsMovedBackInsideTheScreen) {
    auto window =
        std::make_unique<DxccStatisticsWindow>(database, DxccDisplay::Paper, settings, texts, text, printer);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window->move(screen.right() - 20, screen.bottom() - 20);
    window->show();
    EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->frameGeometry().x();
}

// Printing must go through one printer choice, show no box, write the output file, and put back
// the status line text it found.
TEST_F(DxccStatisticsWindowTest, PrintPrintsTheTableShownAndGivesTheStatusLineItsTextBack) {
    auto window = open();
    window->groupButton(DxccGroup::Deleted).click();
    window->statusLine().setText("before");
    window->printButton().click();
    EXPECT_EQ(printerChoices, 1);
    EXPECT_EQ(window->statusLine().text(), "before");
    EXPECT_TRUE(notifier.boxes().empty());
    ASSERT_TRUE(QFile::exists(outputFile));
}

TEST_F(DxccStatisticsWindowTest, DxccStatisticsWindowShot) {
    auto window = open(DxccDisplay::Both);
    saveWindowShot(*window, "dxcc-statistics");
}

// The 40 extra CW W entries together with DL's W and K's C make 42 current prefixes behind the CW
// QSO count, and they take 3 rows of the list grid.
TEST_F(DxccStatisticsWindowTest, CountListWindowShot) {
    for (int n = 0; n < 40; ++n) {
        TDxccRec rec{"P" + std::to_string(n), "Entity " + std::to_string(n)};
        rec.Paper[dcCW] = 'W';
        ASSERT_TRUE(database.append(rec));
    }
    auto window = open();
    window->openList(dsCW, kQso);
    ASSERT_TRUE(window->countList().isVisible());
    EXPECT_EQ(window->countList().grid().rowCount(), 3); // 42 prefixes
    saveWindowShot(window->countList(), "count-list");
}

} // namespace
