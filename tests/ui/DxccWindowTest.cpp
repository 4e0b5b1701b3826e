/*
 * Tests the DXCC editor window over a DXCC.DAT of eight entities written to a temporary folder.
 * The fixture loads that database and builds the window with a recording notifier. It also
 * installs a clock that returns `now`, which the tests move forward by hand. The helpers send keys
 * to the focused widget inside the window, falling back to the grid. They also convert between the
 * editor's rows, counted from 1, and the model's indices, counted from 0. The tests cover editing
 * mode and its letter keys, and the paper, LoTW and combined displays switched by F1, F2 and F3.
 * They also cover type-ahead timing, inserting and deleting, and the save question on close with
 * its DXCC.BAK backup. Further tests check cell colours, sizes for the screen dpi and the Japanese
 * fonts. The main-window tests cover opening on the last spot and saving a change for the next
 * start.
 */
#include "DxccWindow.h"
#include "DxccFile.h"
#include "DxccGrid.h"
#include "DxccTableModel.h"
#include "FontMapping.h"
#include "LanguageText.h"
#include "MainWindowFixture.h"
#include "MessageBoxWatcher.h"
#include "RecordingNotifier.h"
#include "SettingsCodec.h"
#include "SpotSimulation.h"
#include "SpotSimulatorLine.h"
#include "TempDir.h"
#include "WindowShot.h"

#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Status columns follow the prefix and name columns in the order CW, SSB, DI, 160 … 2, SAT, so a
// column index is an offset from the first letter column.
constexpr int letterColumn(DxccColumn c) {
    return DxccEditor::kFirstLetterColumn + c;
}

// Character i of `paper` or `lotw` goes to status index i, and extra characters past the array are
// ignored. For example, "CCW-A" gives CW C, SSB C, DI W, 160 '-' and 80 A, and leaves the rest as
// the record starts them.
TDxccRec entity(const std::string& prefix, const std::string& name, const std::string& paper = "",
                const std::string& lotw = "") {
    TDxccRec rec{prefix, name};
    for (std::size_t i = 0; i < paper.size() && i < rec.Paper.size(); ++i)
        rec.Paper[i] = paper[i];
    for (std::size_t i = 0; i < lotw.size() && i < rec.Lotw.size(); ++i)
        rec.Lotw[i] = lotw[i];
    return rec;
}

// A DXCC window over a small DXCC.DAT in a temporary data folder, with a clock the test sets.
class DxccWindowTest : public ::testing::Test {
protected:
    TempDir dir;
    DxccDatabase db;
    TSettings settings;
    LanguageText texts;
    ByteText text;
    RecordingNotifier notifier;
    std::unique_ptr<DxccWindow> window;
    // The value the window's clock returns. Type-ahead compares the gaps between keys against 800,
    // so tests step it by hand instead of waiting.
    qint64 now = 100000;
    // The encoded file as first written; tests compare DXCC.DAT and DXCC.BAK with it after saving.
    std::string fileBefore;

    // Every text is set to "Text n" so that captions, the status line and questions read as their
    // entry numbers. The derived colours are computed because the paint test expects the shade
    // colour among them.
    void SetUp() override {
        for (int n = 1; n <= LanguageText::kEntries; ++n)
            texts.set(n, "Text " + std::to_string(n));
        settings.MyCall = "F6ABC";
        codec::computeDerivedColors(settings);
        // Listed in prefix order, so the rows are 3A 1, 3B8 2, DL 3, HB 4, K 5, KH6 6, OH 7 and
        // OH0 8.
        std::vector<TDxccRec> recs = {
            entity("3A", "Monaco", "CCW-A", "C"), entity("3B8", "Mauritius", "W"),
            entity("DL", "Germany", "CCCCC"),     entity("HB", "Switzerland", "CW"),
            entity("K", "United States", "CCC"),  entity("KH6", "Hawaii", "W-W"),
            entity("OH", "Finland", "CCW", "CC"), entity("OH0", "Aland Is.", "-W"),
        };
        fileBefore = DxccFile::encode(recs);
        writeBytes(dir / "DXCC.DAT", fileBefore);
        ASSERT_TRUE(db.LoadDxcc(dir.path()));
        window = std::make_unique<DxccWindow>(db, settings, texts, text, notifier, dir.path());
        window->setClock([this] { return now; });
    }
    // Answering No to the close question lets a window that still has changes close without
    // writing DXCC.DAT.
    void TearDown() override {
        notifier.threeWayAnswer = Answer::No;
        if (window)
            window->close();
    }
    // The band is given in MHz: 14 selects the 20 m column, 50 the 6 m column and 145 the SAT
    // column.
    void open(const std::string& prefix = "DL", int band = 14) {
        window->openAt(prefix, band);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    DxccGrid& grid() { return window->grid(); }
    // A cell editor opened by the window has the focus, so keys go there; otherwise they go to the
    // grid.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target && window->isAncestorOf(target) ? target : &grid(), static_cast<Qt::Key>(k),
                        mods);
    }
    // Each character is sent on its own, so every key press reaches the grid's handling one at a
    // time.
    void type(const char* keys) {
        for (const char* c = keys; *c; ++c)
            QTest::keyClicks(&grid(), QString(QChar(*c)));
    }
    int rowOf(const std::string& prefix) { return db.findExact(prefix); }
    // The selected cell of the grid, counted as the editor counts (rows from 1).
    std::pair<int, int> current() {
        return {grid().currentIndex().row() + 1, grid().currentIndex().column()};
    }
    void clickCell(int row, int column) {
        const QRect r = grid().visualRect(window->model().index(row - 1, column));
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, r.center());
    }
    // Samples the pixel just inside the cell's top-left corner from a fresh grab of the viewport,
    // so the colour is the one actually painted.
    QColor pixelAt(int row, int column) {
        const QRect r = grid().visualRect(window->model().index(row - 1, column));
        const QImage image = grid().viewport()->grab().toImage();
        return image.pixelColor(r.left() + 1, r.top() + 1);
    }
};

// Settings colours are stored with red in the low byte. For example, 0x00C0C0 gives red 0xC0,
// green 0xC0 and blue 0.
QColor colorOf(std::int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

} // namespace

// Before Return, the window is browsing (text 92); after it, editing (text 93). In editing, each
// status letter writes the cell, upper case or lower case alike, and moves one column right. After
// SAT it moves to CW of the next row. A key that is no status letter writes nothing and stays put.
// A changed cell is marked in `paperMarked`.
TEST_F(DxccWindowTest, EnterStartsEditingAndTheLetterKeysMoveOnToTheNextRowAfterSat) {
    open("KH6", 50); // 6 m
    EXPECT_EQ(current(), std::make_pair(rowOf("KH6"), letterColumn(dc6)));
    EXPECT_EQ(window->statusText().toStdString(), "Text 92");
    key(Qt::Key_Return);
    EXPECT_TRUE(window->editor().editing());
    EXPECT_EQ(window->statusText().toStdString(), "Text 93");

    struct Step {
        char key;
        int row; // the cell selected afterwards
        int column;
    } steps[] = {
        {'w', rowOf("KH6"), letterColumn(dc2)},  {'A', rowOf("KH6"), letterColumn(dcSAT)},
        {'c', rowOf("OH"), letterColumn(dcCW)}, // from SAT to the next row's CW
        {'x', rowOf("OH"), letterColumn(dcCW)}, // not a status letter: nothing
        {'-', rowOf("OH"), letterColumn(dcSSB)},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        type(std::string(1, s.key).c_str());
        EXPECT_EQ(current(), std::make_pair(s.row, s.column));
    }
    const TDxccRec& kh6 = db.record(rowOf("KH6"));
    EXPECT_EQ(kh6.Paper[dc6], 'W');
    EXPECT_EQ(kh6.Paper[dc2], 'A');
    EXPECT_EQ(kh6.Paper[dcSAT], 'C');
    EXPECT_EQ(db.record(rowOf("OH")).Paper[dcCW], '-');
    EXPECT_TRUE(db.paperMarked(rowOf("OH"), letterColumn(dcCW)));

    // In editing mode Up and Down do nothing; Esc ends editing and then closes.
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(current(), std::make_pair(rowOf("OH"), letterColumn(dcSSB)));
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->editor().editing());
    EXPECT_EQ(window->statusText().toStdString(), "Text 92");
    EXPECT_TRUE(window->isVisible());
    key(Qt::Key_Up);
    EXPECT_EQ(current(), std::make_pair(rowOf("KH6"), letterColumn(dcSSB)));
    notifier.threeWayAnswer = Answer::Cancel;
    key(Qt::Key_Escape);
    EXPECT_EQ(notifier.askedTexts(), std::vector<std::string>{"Text 94"});
    EXPECT_TRUE(window->isVisible());
}

// F3 shows paper and LoTW combined, a read-only view. Add and Delete are disabled, and Return,
// letters, Insert and Delete change nothing and show no box.
TEST_F(DxccWindowTest, TheCombinedDisplayCannotBeEditedNorShowThePrefixAndNameSelected) {
    open("OH", 14);
    key(Qt::Key_F3);
    EXPECT_TRUE(window->displayChoice(DxccDisplay::Both).isChecked());
    EXPECT_EQ(window->windowTitle().toStdString(), "Text 80 F6ABC   (Text 84 + LoTW)  (Text 81)");
    EXPECT_FALSE(window->addButton().isEnabled());
    EXPECT_FALSE(window->deleteButton().isEnabled());
    ASSERT_TRUE(grid().selectionModel()->currentIndex().isValid());
    EXPECT_EQ(window->model().index(rowOf("OH") - 1, letterColumn(dcSSB)).data().toString().toStdString(),
              "C");

    key(Qt::Key_Return);
    type("W");
    key(Qt::Key_Insert);
    key(Qt::Key_Delete);
    EXPECT_FALSE(window->editor().editing());
    EXPECT_EQ(window->statusText().toStdString(), "Text 92");
    EXPECT_FALSE(db.hasChanges());
    EXPECT_EQ(db.count(), 8);
    EXPECT_TRUE(notifier.boxes().empty());

    // Neither the prefix nor the name can be selected, by mouse or keys.
    const auto before = current();
    clickCell(rowOf("DL"), DxccEditor::kNameColumn);
    EXPECT_EQ(current(), before);
    clickCell(rowOf("DL"), letterColumn(dcCW));
    EXPECT_EQ(current(), std::make_pair(rowOf("DL"), letterColumn(dcCW)));
    key(Qt::Key_Left);
    EXPECT_EQ(current(), std::make_pair(rowOf("DL"), letterColumn(dcCW)));

    // Under LoTW (F2), typing writes only the LoTW status and leaves the paper status of the same
    // cell untouched.
    key(Qt::Key_F2);
    EXPECT_EQ(window->windowTitle().toStdString(), "Text 80 F6ABC   (LoTW)");
    key(Qt::Key_Return);
    type("a");
    EXPECT_EQ(db.record(rowOf("DL")).Lotw[dcCW], 'A');
    EXPECT_EQ(db.record(rowOf("DL")).Paper[dcCW], 'C');
    key(Qt::Key_F1);
    EXPECT_EQ(window->windowTitle().toStdString(), "Text 80 F6ABC   (Text 84)");
    EXPECT_FALSE(window->editor().editing()); // a change of display ends editing
    EXPECT_TRUE(window->addButton().isEnabled());
}

// A key less than 800 after the previous one extends the search; at 800 or more, it starts a new
// one. "KH" at 799 finds KH6, but at 800 the H alone finds HB. The column stays at 40 m, as chosen
// by `open`.
TEST_F(DxccWindowTest, TypeAheadTakesASecondKeyWithin800MsAndStartsAnewAfter) {
    open("3A", 7);
    struct Case {
        const char* keys;
        qint64 gap; // between the keys
        std::string prefix;
    } cases[] = {
        {"KH", 799, "KH6"},
        {"KH", 800, "HB"},
        {"OH0", 10, "OH"}, // the third key starts a new search: nothing begins with 0
        {"oh", 100, "OH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // The 5000 step puts each case well past the previous case's last key, so no search
        // carries over.
        now += 5000;
        for (const char* k = c.keys; *k; ++k) {
            type(std::string(1, *k).c_str());
            now += c.gap;
        }
        EXPECT_EQ(current(), std::make_pair(rowOf(c.prefix), letterColumn(dc40)));
    }
    EXPECT_FALSE(db.hasChanges());
}

// Insert adds a blank row at the current row, HB's old row 4, and opens the prefix editor. Saved
// with Yes, the blank row is dropped, so DXCC.DAT comes out equal to the original, and the old
// file is kept as DXCC.BAK.
TEST_F(DxccWindowTest, AnInsertedEntityWithoutPrefixIsDroppedAtTheSave) {
    open("HB", 14);
    key(Qt::Key_Insert);
    EXPECT_EQ(db.count(), 9);
    EXPECT_EQ(current(), std::make_pair(rowOf("HB") - 1, int(DxccEditor::kPrefixColumn)));
    EXPECT_TRUE(grid().cellEditOpen());
    EXPECT_EQ(window->statusText().toStdString(), "Text 93");
    key(Qt::Key_Escape); // nothing typed
    EXPECT_FALSE(grid().cellEditOpen());
    EXPECT_FALSE(window->editor().editing());
    EXPECT_TRUE(window->isVisible());

    notifier.threeWayAnswer = Answer::Yes;
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(notifier.askedTexts(), std::vector<std::string>{"Text 94"});
    EXPECT_EQ(readBytes(dir / "DXCC.DAT"), fileBefore);
    EXPECT_EQ(readBytes(dir / "DXCC.BAK"), fileBefore);
    EXPECT_EQ(db.count(), 8);
}

// The typed prefix is stored in upper case, and the name is cut to 20 characters, giving "Auckland
// and Campbel". The new row is painted in the modified colour.
TEST_F(DxccWindowTest, APrefixAndNameTypedIntoAnInsertedEntityAreSavedInPrefixOrder) {
    open("HB", 14);
    key(Qt::Key_Insert);
    ASSERT_TRUE(grid().cellEditOpen());
    ASSERT_NE(QApplication::focusWidget(), &grid());
    QTest::keyClicks(QApplication::focusWidget(), "zl9x");
    key(Qt::Key_Return);
    EXPECT_FALSE(grid().cellEditOpen());
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    ASSERT_TRUE(grid().cellEditOpen());
    QTest::keyClicks(QApplication::focusWidget(), "Auckland and Campbell Islands");
    key(Qt::Key_Return);
    EXPECT_FALSE(grid().cellEditOpen());
    EXPECT_FALSE(window->editor().editing());
    const int row = current().first;
    EXPECT_EQ(db.record(row).Prefix, "ZL9X");
    EXPECT_EQ(db.record(row).Name, "Auckland and Campbel");
    EXPECT_EQ(pixelAt(row, DxccEditor::kPrefixColumn), colorOf(settings.Colors.ColBkDXCCmodif));

    notifier.threeWayAnswer = Answer::Yes;
    ASSERT_TRUE(window->close());
    DxccDatabase saved;
    ASSERT_TRUE(saved.LoadDxcc(dir.path()));
    ASSERT_EQ(saved.count(), 9);
    // Once saved, the records are in prefix order, so ZL9X is last at row 9 and HB is back at row
    // 4. The loaded prefix of HB carries its padding to four characters.
    EXPECT_EQ(saved.record(9).Prefix, "ZL9X");
    EXPECT_EQ(saved.record(4).Prefix, "HB  ");
}

TEST_F(DxccWindowTest, TheCloseQuestionSavesDropsOrKeepsTheWindow) {
    struct Case {
        Answer answer;
        bool closed;
        char inMemory;
        char inFile;
        bool backup;
    } cases[] = {
        {Answer::Cancel, false, 'A', '-', false},
        {Answer::No, true, '-', '-', false},
        {Answer::Yes, true, 'A', 'A', true},
    };
    // Each case rewrites the file, removes the backup and reloads, so one answer's save cannot
    // leak into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        writeBytes(dir / "DXCC.DAT", fileBefore);
        std::filesystem::remove(dir / "DXCC.BAK");
        ASSERT_TRUE(db.LoadDxcc(dir.path()));
        notifier.clear();
        open("OH0", 145);
        key(Qt::Key_Return);
        type("a");
        notifier.threeWayAnswer = c.answer;
        window->close();
        EXPECT_EQ(notifier.boxes(), (std::vector<Box>{{BoxKind::Question, "Text 94"}}));
        EXPECT_EQ(window->isVisible(), !c.closed);
        EXPECT_EQ(db.record(rowOf("OH0")).Paper[dcSAT], c.inMemory);
        // Records are 44 bytes and the paper SAT status is byte 37 of a record. OH0 is row 8, so
        // its status is at byte 7 × 44 + 37 = 345. Cancel keeps the window and the change; No
        // closes and drops the change from memory; Yes writes it and keeps the old file as
        // DXCC.BAK.
        EXPECT_EQ(readBytes(dir / "DXCC.DAT")[(rowOf("OH0") - 1) * 44 + 37], c.inFile);
        EXPECT_EQ(std::filesystem::exists(dir / "DXCC.BAK"), c.backup);
        if (c.backup) {
            EXPECT_EQ(readBytes(dir / "DXCC.BAK"), fileBefore);
        }
    }
}

// The selected cell takes the focus colour, then the edit colour once Return is pressed. A typed
// cell takes the modified colour, and the cursor moves on to 12 m in the edit colour.
TEST_F(DxccWindowTest, CellsArePaintedInTheColoursOfTheirLook) {
    settings.Colors.ColBkDXCC = 0x00C0C0;
    codec::computeDerivedColors(settings);
    open("DL", 21); // 15 m
    const int dl = rowOf("DL");
    EXPECT_EQ(pixelAt(dl, letterColumn(dc15)), colorOf(settings.Colors.ColBkDXCCfocus));
    EXPECT_EQ(pixelAt(dl, letterColumn(dc30)), colorOf(settings.Colors.ColBkDXCC));
    EXPECT_EQ(pixelAt(dl, letterColumn(dc20)), colorOf(settings.ColBkDXCCshade));
    EXPECT_EQ(pixelAt(dl, letterColumn(dcCW)), colorOf(settings.ColBkDXCCshade));
    EXPECT_EQ(pixelAt(dl, DxccEditor::kNameColumn), colorOf(settings.Colors.ColBkDXCC));
    key(Qt::Key_Return);
    EXPECT_EQ(pixelAt(dl, letterColumn(dc15)), colorOf(settings.Colors.ColBkDXCCedit));
    type("W");
    EXPECT_EQ(pixelAt(dl, letterColumn(dc15)), colorOf(settings.Colors.ColBkDXCCmodif));
    EXPECT_EQ(pixelAt(dl, letterColumn(dc12)), colorOf(settings.Colors.ColBkDXCCedit));
    // Under F3, both the modified cell and the cursor cell are painted in the shade colour.
    key(Qt::Key_F3); // the combined display shows neither marks nor the selected cell
    EXPECT_EQ(pixelAt(dl, letterColumn(dc15)), colorOf(settings.ColBkDXCCshade));
    EXPECT_EQ(pixelAt(dl, letterColumn(dc12)), colorOf(settings.ColBkDXCCshade));
}

// Sizes switch at 120 dpi: below it, the narrower set with a window width of 0; from 120 up, the
// wider set with a window width of 677. The grid must then use the set for its own dpi, show every
// column without a horizontal scroll and show at least twenty rows.
TEST_F(DxccWindowTest, HeadingsAndColumnWidthsFollowTheScreen) {
    struct Case {
        int dpi;
        DxccWindow::Widths widths;
    } cases[] = {{96, {45, 178, 24, 0}},
                 {119, {45, 178, 24, 0}},
                 {120, {50, 205, 26, 677}},
                 {144, {50, 205, 26, 677}}};
    for (const Case& c : cases) {
        const DxccWindow::Widths w = DxccWindow::widthsForDpi(c.dpi);
        EXPECT_EQ(std::tie(w.prefix, w.name, w.letter, w.window),
                  std::tie(c.widths.prefix, c.widths.name, c.widths.letter, c.widths.window))
            << c.dpi;
    }
    const DxccWindow::Widths here = DxccWindow::widthsForDpi(window->logicalDpiY());
    EXPECT_EQ(grid().columnWidth(0), here.prefix);
    EXPECT_EQ(grid().columnWidth(1), here.name);
    open();
    EXPECT_EQ(grid().horizontalScrollBar()->maximum(), 0);            // every column fits
    EXPECT_GE(grid().viewport()->height(), 20 * grid().rowHeight(0)); // twenty rows shown
    QStringList headings;
    for (int c = 0; c < DxccEditor::kGridColumns; ++c)
        headings << window->model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    // Only the name heading comes from the language texts (entry 82); "Pfx", the modes and the
    // bands are fixed.
    EXPECT_EQ(headings.join(' ').toStdString(), "Pfx Text 82 CW SSB DI 160 80 40 30 20 17 15 12 10 6 2 SAT");
    EXPECT_EQ(window->addButton().text().toStdString(), "Text 89");
    EXPECT_EQ(window->printButton().text().toStdString(), "Text 88");
}

// The Stats and Print buttons only emit signals, once per click, and leave opening windows to
// whoever listens.
TEST_F(DxccWindowTest, StatsAndPrintAskForTheirWindows) {
    open();
    int stats = 0, print = 0;
    QObject::connect(window.get(), &DxccWindow::statisticsRequested, [&] { ++stats; });
    QObject::connect(window.get(), &DxccWindow::printRequested, [&] { ++print; });
    QTest::mouseClick(&window->statisticsButton(), Qt::LeftButton);
    QTest::mouseClick(&window->printButton(), Qt::LeftButton);
    QTest::mouseClick(&window->printButton(), Qt::LeftButton);
    EXPECT_EQ(stats, 1);
    EXPECT_EQ(print, 2);
}

// The Delete key and the Delete button both ask question 91, and only a true answer removes the
// entity. Afterwards `findExact` gives 0 for K, and KH6 moves up from row 6 into K's row 5.
TEST_F(DxccWindowTest, DeleteAsksAndRemovesTheSelectedEntity) {
    open("K", 14);
    notifier.answer = false;
    key(Qt::Key_Delete);
    EXPECT_EQ(db.count(), 8);
    notifier.answer = true;
    QTest::mouseClick(&window->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(notifier.askedTexts(), (std::vector<std::string>{"Text 91", "Text 91"}));
    EXPECT_EQ(db.count(), 7);
    EXPECT_EQ(rowOf("K"), 0);
    EXPECT_EQ(window->model().rowCount(), 7);
    EXPECT_EQ(current().first, 5); // KH6 moved up into the row
}

TEST_F(DxccWindowTest, DxccWindowShot) {
    open("DL", 14);
    key(Qt::Key_Return);
    type("WA");
    key(Qt::Key_Escape);
    key(Qt::Key_Down);
    saveWindowShot(*window, "dxcc-paper");
    key(Qt::Key_F2);
    saveWindowShot(*window, "dxcc-lotw");
    key(Qt::Key_F3);
    saveWindowShot(*window, "dxcc-both");
}

namespace {

// The main window with spots handed in on its terminals.
class DxccFromMainWindowTest : public MainWindowFixture {
protected:
    // NowUTC is a day count whose fraction is the time of day. For example, 0.5 gives 720 minutes,
    // which is 12:00, and the spot line is stamped with that hour and minute.
    void spot(int terminal, const std::string& frequency, const std::string& call) {
        SimulatedSpotFields f{frequency, call, "test", "F5XY", 0, 0};
        const double day = window->engine().clock().NowUTC();
        const int minutes = static_cast<int>((day - static_cast<long long>(day)) * 1440);
        f.hour = minutes / 60;
        f.minute = minutes % 60;
        SpotSimulation(window->engine().parts(), [] {}).hand(terminal, SpotSimulatorLine::build(f), false);
    }
};

} // namespace

// F8 opens on the last spot of the view shown, in the column of its band. The view is scrolled so
// that nine rows show above the spot's row. The asserts keep JA and VK far enough from both ends
// for that to be possible. A view with no spot opens on row 1, column CW.
TEST_F(DxccFromMainWindowTest, F8OpensOnTheLastSpotOfTheShownViewWithNineRowsAbove) {
    QAction* entry = window->menuAction("dxcc");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F8));
    spot(1, "3505", "K1ABC"); // a LoTW user
    spot(1, "14025", "JA1XYZ");
    spot(2, "7010", "VK2ABC");
    const DxccDatabase& db = window->engine().parts().dxcc();
    const int ja = db.findExact("JA"), vk = db.findExact("VK"), k = db.findExact("K");
    ASSERT_GT(ja, 10);
    ASSERT_GT(vk, 10);
    ASSERT_LT(vk, db.count() - 19);

    struct Case {
        ViewId shown;
        int row;
        int column;
    } cases[] = {
        {ViewId::DX, vk, letterColumn(dc40)}, // the last spot of the DX window
        {ViewId::Alarm, vk, letterColumn(dc40)},
        {ViewId::LOTW, k, letterColumn(dc80)}, // the last spot of a LoTW user
        {ViewId::T1, ja, letterColumn(dc20)},  // the last spot resolved on terminal 1
        {ViewId::T2, vk, letterColumn(dc40)},
        {ViewId::T3, 1, letterColumn(dcCW)}, // no spot on terminal 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(viewName(c.shown));
        window->showView(c.shown);
        entry->trigger();
        DxccWindow* dxcc = window->dxccWindow();
        ASSERT_NE(dxcc, nullptr);
        EXPECT_TRUE(dxcc->isVisible());
        const QModelIndex at = dxcc->grid().currentIndex();
        EXPECT_EQ(at.row() + 1, c.row);
        EXPECT_EQ(at.column(), c.column);
        // Scrolling can settle after the window is shown, so the top row is polled instead of read
        // once.
        QTRY_COMPARE(dxcc->grid().rowAt(0) + 1, std::max(1, c.row - 9));
        EXPECT_EQ(dxcc->windowTitle().left(14).toStdString(), "DXCC status of");
        dxcc->close();
        EXPECT_FALSE(dxcc->isVisible());
    }
}

// With 28 MHz (10 m) on the second-to-last row, nine rows above would leave the view short. The
// view is scrolled instead so that the last twenty rows fill it, with the top row at count − 19.
TEST_F(DxccFromMainWindowTest, OpensNearTheEndWithTheLastTwentyRowsShown) {
    const DxccDatabase& db = window->engine().parts().dxcc();
    const std::string last = trimRight(db.record(db.count() - 2).Prefix);
    PipelineState& state = window->engine().parts().pipeline().state();
    state.dxContext = {last, last, 28, ""};
    window->showView(ViewId::DX);
    window->openDxccWindow();
    DxccWindow& dxcc = *window->dxccWindow();
    EXPECT_EQ(dxcc.grid().currentIndex().row() + 1, db.count() - 2);
    EXPECT_EQ(dxcc.grid().currentIndex().column(), letterColumn(dc10));
    QTRY_COMPARE(dxcc.grid().rowAt(0) + 1, db.count() - 19);
}

// Closing the main window first asks the DXCC window's save question, and Cancel keeps both
// windows open. Yes on the DXCC window's own close writes the change and keeps the old file as
// DXCC.BAK. A new main window started on the same folder must then load the C.
TEST_F(DxccFromMainWindowTest, AChangeSavedOnClosingIsThereAfterARestartWithTheOldFileAsBackup) {
    spot(1, "21025", "JA1XYZ");
    window->showView(ViewId::DX);
    const std::string before = readBytes(dir / "DXCC.DAT");
    const int ja = window->engine().parts().dxcc().findExact("JA");
    ASSERT_EQ(window->engine().parts().dxcc().record(ja).Paper[dc15], '-');
    window->openDxccWindow();
    DxccWindow& dxcc = *window->dxccWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dxcc));
    QTest::keyClick(&dxcc.grid(), Qt::Key_Return);
    QTest::keyClicks(&dxcc.grid(), "c");
    {
        // Closing the main window settles the DXCC window first: Cancel keeps both open.
        MessageBoxWatcher boxes;
        boxes.press = QMessageBox::Cancel;
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(dxcc.isVisible());
        EXPECT_EQ(boxes.texts, QStringList{"Save the changes to the database?"});
    }
    {
        MessageBoxWatcher boxes;
        boxes.press = QMessageBox::Yes;
        EXPECT_TRUE(dxcc.close());
        EXPECT_EQ(boxes.texts.size(), 1);
    }
    window->close();
    window.reset();
    EXPECT_EQ(readBytes(dir / "DXCC.BAK"), before);

    EngineOptions o;
    o.dataFolder = dir.path();
    o.storeFile = dir / "settings.sqlite";
    MainWindow again(o);
    ASSERT_FALSE(again.startUp().has_value());
    again.setConfirmExit(false);
    const DxccDatabase& db = again.engine().parts().dxcc();
    EXPECT_EQ(db.record(db.findExact("JA")).Paper[dc15], 'C');
    again.close();
}

// Under JPN, the grid and its headings take the families that `mappedFontFamily` gives for the
// Japanese fonts. Switching back to ENU restores the grid's western family.
TEST_F(DxccWindowTest, UnderTheJapaneseLanguageTheRowsAndHeadingsTakeFontsWithItsGlyphs) {
    const QFont western = grid().font();
    settings.Language = "JPN";
    window->retranslate();
    EXPECT_EQ(grid().font().family(), mappedFontFamily("Courier New", true));
    EXPECT_EQ(grid().horizontalHeader()->font().family(), mappedFontFamily("MS Gothic", true));
    settings.Language = "ENU";
    window->retranslate();
    EXPECT_EQ(grid().font().family(), western.family());
}

TEST_F(DxccFromMainWindowTest, DxccFromSpotWindowShot) {
    spot(1, "7010", "VK2ABC");
    window->showView(ViewId::DX);
    window->openDxccWindow();
    saveWindowShot(*window->dxccWindow(), "dxcc-from-spot");
}
