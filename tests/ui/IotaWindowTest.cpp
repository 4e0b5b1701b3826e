/*
 * Tests the IOTA reference window. The fixture copies the shipped raw list into a temporary folder
 * as IOTA.DAT, loads it, and opens the window on record 5 with its refusal beep replaced by a
 * counter. The tests drive the grid with keys and the mouse to cover the browse and editing modes,
 * the goto field's key-by-key filter, region and status keys, text editing of prefix and name,
 * grey rows, and the three-way close question, which may save the file with a backup. A second
 * fixture on the main window checks the F9 entry and the IOTA update that writes counts into the
 * options. Records are numbered from 1, so grid row 0 is record 1.
 */
#include "IotaWindow.h"
#include "ByteText.h"
#include "IotaDatabase.h"
#include "IotaFile.h"
#include "LanguageText.h"
#include "MainWindowFixture.h"
#include "MessageBoxWatcher.h"
#include "OptionsDialog.h"
#include "OptionsPage.h"
#include "RecordingNotifier.h"
#include "TSettings.h"
#include "TempDir.h"
#include "TextUtil.h"
#include "WindowShot.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// The window over a database made from the shipped reference list, saved as IOTA.DAT in a folder of its own.
class IotaWindowTest : public ::testing::Test {
protected:
    TempDir dir;
    TSettings settings;
    LanguageText texts;
    ByteText text;
    RecordingNotifier notifier;
    IotaDatabase db;
    // The bytes of IOTA.DAT as first copied, used to restore the file and to compare against the
    // backup.
    std::string saved;
    // Counts refusals in place of an audible beep.
    int beeps = 0;
    std::unique_ptr<IotaWindow> window;

    void SetUp() override {
        // Fills the numbered texts the window uses, so each expectation reads "Text n".
        for (int n : {87, 88, 92, 93, 94, 104, 107, 108, 109, 110})
            texts.set(n, "Text " + std::to_string(n));
        settings.MyCall = "F5XYZ";
        // The shipped raw list becomes the database file in a folder of the test's own.
        std::filesystem::copy_file(std::filesystem::path(VELUNA_DATA) / "IOTA.RAW", dir / "IOTA.DAT");
        saved = readBytes(dir / "IOTA.DAT");
        ASSERT_TRUE(db.LoadIota(dir.path()));
        window = std::make_unique<IotaWindow>(db, settings, texts, text, notifier, dir.path());
        window->setRefusalBeep([this] { ++beeps; });
        window->openOn(5);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        // Any close question asked while the window is destroyed gets No, which, as the
        // close-question test shows, leaves IOTA.DAT untouched.
        notifier.threeWayAnswer = Answer::No;
        window.reset();
    }
    QTableView& grid() { return window->grid(); }
    // The grid's selected cell as (record, column).
    std::pair<int, int> selected() {
        const QModelIndex i = grid().currentIndex();
        // Converts the zero-based grid row back to a record number.
        return {i.row() + 1, i.column()};
    }
    void select(int record, int column) { grid().setCurrentIndex(grid().model()->index(record - 1, column)); }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(&grid(), static_cast<Qt::Key>(k), mods);
    }
    QColor background(int record, int column) {
        return grid().model()->index(record - 1, column).data(Qt::BackgroundRole).value<QColor>();
    }
    static QColor colour(std::int32_t bgr) {
        // Settings colours are packed blue-green-red from the high byte down: 0x0000FF gives
        // QColor(255, 0, 0).
        return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    }
};

} // namespace

TEST_F(IotaWindowTest, OpensOnTheRecordOutsideTheEditingMode) {
    EXPECT_EQ(window->windowTitle(), "Text 107 F5XYZ");
    settings.Language = "JPN";
    window->retranslate();
    // With Japanese as the language, the call sign moves in front of the title text.
    EXPECT_EQ(window->windowTitle(), "F5XYZ Text 107");
    EXPECT_EQ(grid().model()->headerData(3, Qt::Horizontal).toString(), "Text 109");
    EXPECT_EQ(grid().model()->rowCount(), 1400);
    window->openOn(1062);
    EXPECT_EQ(selected(), std::make_pair(1062, 1));
    // Opening on record 1062 scrolls the grid so that 1053, nine rows above, is at the top.
    EXPECT_EQ(window->topRecord(), 1053);
    EXPECT_EQ(grid().model()->index(1061, 0).data().toString(), "OC-112");
    EXPECT_FALSE(window->editing().editing());
    EXPECT_EQ(window->statusLine().text(), "Text 92");
    // Browse mode paints the selected cell in the focus colour; editing mode uses the edit colour
    // instead.
    EXPECT_EQ(background(1062, 1), colour(settings.Colors.ColBkDXCCfocus));
}

TEST_F(IotaWindowTest, GotoBoxFedKeyByKey) {
    struct Case {
        const char* keys;
        const char* shown;
        int beeps;
    };
    // The field upper-cases input and inserts the hyphen after the continent, so "eu005" becomes
    // "EU-005". A key is refused with one beep when no reference could start with the text typed
    // so far: OC-330 is accepted, but the final 1 of OC-331 is not.
    const Case cases[] = {
        {"EU-005", "EU-005", 0}, {"eu005", "EU-005", 0},  {"X", "", 1},
        {"EX", "E", 1},          {"EU-9", "EU-", 1},      {"OC-34", "OC-3", 1},
        {"OC-331", "OC-33", 1},  {"OC-330", "OC-330", 0}, {"AN-1", "AN-", 1},
    };
    QLineEdit& box = window->gotoField();
    for (const Case& c : cases) {
        box.setFocus();
        // Select all, then Backspace, empties the field before each case.
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Backspace);
        beeps = 0;
        QTest::keyClicks(&box, c.keys);
        EXPECT_EQ(box.text(), c.shown) << c.keys;
        EXPECT_EQ(beeps, c.beeps) << c.keys;
    }
}

TEST_F(IotaWindowTest, GotoEnterSelectsTheReferenceAndReturnsToTheGrid) {
    select(40, 3);
    key(Qt::Key_Return);
    ASSERT_TRUE(window->editing().editing());
    // Ctrl+F reaches the goto field even from the editing mode.
    key(Qt::Key_F, Qt::ControlModifier);
    QLineEdit& box = window->gotoField();
    EXPECT_TRUE(box.hasFocus());
    QTest::keyClicks(&box, "OC11");
    QTest::keyClick(&box, Qt::Key_Return); // not complete yet: nothing happens
    EXPECT_EQ(box.text(), "OC-11");
    QTest::keyClicks(&box, "2");
    QTest::keyClick(&box, Qt::Key_Return);
    // A complete reference selects its record in the reference column and leaves the editing mode.
    EXPECT_EQ(selected(), std::make_pair(1062, 0));
    EXPECT_FALSE(window->editing().editing());
    EXPECT_EQ(window->statusLine().text(), "Text 92");
    EXPECT_TRUE(box.text().isEmpty());
    EXPECT_TRUE(grid().hasFocus());
    const int top = window->topRecord();
    // The chosen record ends up among the visible rows.
    EXPECT_TRUE(top <= 1062 && 1062 < top + IotaWindow::kVisibleRows) << top;
}

TEST_F(IotaWindowTest, EditingModeKeys) {
    select(5, 0);
    key(Qt::Key_Return); // the reference column does nothing
    EXPECT_FALSE(window->editing().editing());
    select(5, 1);
    key(Qt::Key_Return);
    EXPECT_TRUE(window->editing().editing());
    EXPECT_EQ(window->statusLine().text(), "Text 93");
    // In editing mode, the selected cell takes the edit colour.
    EXPECT_EQ(background(5, 1), colour(settings.Colors.ColBkDXCCedit));
    select(5, 3);
    key(Qt::Key_F2); // no editor: the name is edited by typing over it
    EXPECT_EQ(grid().findChild<QLineEdit*>("cellEditor"), nullptr);
    // Ctrl+End jumps to the last record and keeps the column.
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(selected(), std::make_pair(1400, 3));
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->editing().editing());
    EXPECT_EQ(window->statusLine().text(), "Text 92");
    EXPECT_TRUE(window->isVisible());
    // A double-click as the window system delivers it: a click, then the second press.
    const QPoint name1399 = grid().visualRect(grid().model()->index(1398, 3)).center();
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, name1399);
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, name1399);
    EXPECT_EQ(selected(), std::make_pair(1399, 3));
    EXPECT_TRUE(window->editing().editing());
    key(Qt::Key_Escape);
    key(Qt::Key_Escape); // outside the editing mode Esc closes
    EXPECT_FALSE(window->isVisible());
    // Nothing was changed, so leaving asked no question.
    EXPECT_TRUE(notifier.asked().empty());
}

TEST_F(IotaWindowTest, RegionColumnKeysMoveDownStatusKeysStay) {
    select(5, 4);
    key(Qt::Key_W); // outside the editing mode nothing changes
    EXPECT_EQ(selected(), std::make_pair(5, 4));
    key(Qt::Key_Return);
    struct Step {
        Qt::Key key;
        int record;  // edited
        char region; // afterwards
        int selectedAfter;
    };
    // Region letters and Space store the value and move down one record. X is not a region letter,
    // so both the value and the selection stay.
    const Step steps[] = {
        {Qt::Key_A, 5, 'A', 6},     {Qt::Key_W, 6, 'W', 7},
        {Qt::Key_Space, 7, ' ', 8}, {Qt::Key_X, 8, db.record(8).Region, 8}, // not a region letter
        {Qt::Key_B, 8, 'B', 9},
    };
    for (const Step& s : steps) {
        key(s.key);
        EXPECT_EQ(db.record(s.record).Region, s.region) << s.record;
        EXPECT_EQ(selected(), std::make_pair(s.selectedAfter, 4)) << s.record;
    }
    // The edited cell is marked as changed and painted in the change colour.
    EXPECT_TRUE(db.marked(5, icRegion));
    EXPECT_EQ(background(5, 4), colour(settings.Colors.ColBkDXCCmodif));

    select(20, 1);
    // Status keys leave the selection in place; the Q after C leaves the status at 'C'.
    for (Qt::Key k : {Qt::Key_C, Qt::Key_Q})
        key(k);
    EXPECT_EQ(db.record(20).Status, 'C');
    EXPECT_EQ(selected(), std::make_pair(20, 1));
}

TEST_F(IotaWindowTest, PrefixAndNameAreEditedAsText) {
    select(30, 2);
    key(Qt::Key_Return);
    // In editing mode, the first letter typed opens the cell editor with that letter.
    QTest::keyClicks(&grid(), "g");
    QWidget* editor = grid().findChild<QLineEdit*>("cellEditor");
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "m/xyz");
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text over once the event loop runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return db.marked(30, icDxcc); }));
    // "g" followed by "m/xyz" is stored as "GM/X": upper-cased and cut to four characters.
    EXPECT_EQ(db.record(30).Dxcc, "GM/X");
    EXPECT_TRUE(db.marked(30, icDxcc));

    select(31, 3);
    // The window is still in editing mode, so typing alone opens the name editor.
    QTest::keyClicks(&grid(), "S");
    editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "kye");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return db.marked(31, icName); }));
    // Names are kept padded on the right, so the stored value is trimmed before comparing.
    EXPECT_EQ(trimRight(db.record(31).Name), "Skye");
    EXPECT_TRUE(db.marked(31, icName));
    EXPECT_TRUE(window->editing().editing());
}

TEST_F(IotaWindowTest, StatsAndPrintAreRequestsOkCloses) {
    QSignalSpy stats(window.get(), &IotaWindow::statisticsRequested);
    QSignalSpy print(window.get(), &IotaWindow::printRequested);
    auto button = [&](const char* name) { return window->findChild<QPushButton*>(name); };
    EXPECT_EQ(button("statsButton")->text(), "Text 87");
    EXPECT_EQ(button("printButton")->text(), "Text 88");
    QTest::mouseClick(button("statsButton"), Qt::LeftButton);
    QTest::mouseClick(button("printButton"), Qt::LeftButton);
    EXPECT_EQ(stats.count(), 1);
    EXPECT_EQ(print.count(), 1);
    // Stats and Print only emit their signals; the window stays open.
    EXPECT_TRUE(window->isVisible());
    QTest::mouseClick(button("okButton"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(IotaWindowTest, GreyRowsForUnissuedAndDeletedReferences) {
    const QColor grey(128, 128, 128);
    auto text = [&](int record) {
        return grid().model()->index(record - 1, 3).data(Qt::ForegroundRole).value<QColor>();
    };
    EXPECT_EQ(text(5), QColor(Qt::black));
    EXPECT_EQ(text(98), grey); // EU-098 always counts as deleted
    // A name starting with '*' and a blank name both turn the row grey.
    db.setName(6, "*Merged");
    EXPECT_EQ(text(6), grey);
    db.setName(7, " ");
    EXPECT_EQ(text(7), grey);
}

TEST_F(IotaWindowTest, CloseQuestionWithItsThreeAnswers) {
    struct Case {
        Answer answer;
        bool closed;
        char status; // of the edited record in memory afterwards
        bool savedWithBackup;
    };
    const Case cases[] = {
        {Answer::Yes, true, 'W', true}, {Answer::No, true, '-', false}, {Answer::Cancel, false, 'W', false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Restore the file, remove any backup and reload, so each case starts with record 12 at
        // '-'.
        writeBytes(dir / "IOTA.DAT", saved);
        std::filesystem::remove(dir / "IOTA.BAK");
        ASSERT_TRUE(db.LoadIota(dir.path()));
        ASSERT_EQ(db.record(12).Status, '-');
        notifier.clear();
        notifier.threeWayAnswer = c.answer;
        window->openOn(12);
        key(Qt::Key_Return);
        key(Qt::Key_W);
        // Closing with a pending edit asks a single question, text 94.
        window->close();
        EXPECT_EQ(notifier.asked(), (std::vector<Box>{{BoxKind::Question, "Text 94"}}));
        EXPECT_EQ(window->isVisible(), !c.closed);
        EXPECT_EQ(db.record(12).Status, c.status);
        EXPECT_EQ(std::filesystem::exists(dir / "IOTA.BAK"), c.savedWithBackup);
        if (c.savedWithBackup) {
            EXPECT_EQ(readBytes(dir / "IOTA.BAK"), saved);
            // The decoded records are zero-based, so entry 11 is record 12.
            EXPECT_EQ(IotaFile::decode(readBytes(dir / "IOTA.DAT"))[11].Status, 'W');
        } else {
            EXPECT_EQ(readBytes(dir / "IOTA.DAT"), saved);
        }
        // Yes and No settle the edit; after Cancel it is still marked.
        EXPECT_EQ(db.marked(12, icStatus), c.answer == Answer::Cancel);
    }
}

namespace {

class IotaMenuTest : public MainWindowFixture {};

} // namespace

TEST_F(IotaMenuTest, F9OpensOnTheLastReferenceOrTheLastAlarm) {
    QAction* entry = window->menuAction("iota");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F9));
    struct Case {
        IotaLastReferences last;
        ViewId shown;
        int record;
    };
    // With no last references, the window opens on record 1. From the DX and T1 views it opens on
    // the found reference, and from the Alarm view on the second value.
    const Case cases[] = {{{0, 0}, ViewId::DX, 1},
                          {{1062, 5}, ViewId::DX, 1062},
                          {{1062, 5}, ViewId::Alarm, 5},
                          {{1062, 5}, ViewId::T1, 1062}};
    for (const Case& c : cases) {
        window->engine().parts().iotaLast() = c.last;
        window->showView(c.shown);
        entry->trigger();
        IotaWindow* iota = window->iotaWindow();
        ASSERT_NE(iota, nullptr);
        EXPECT_TRUE(iota->isVisible());
        EXPECT_EQ(iota->grid().currentIndex().row() + 1, c.record) << c.last.found;
        // The menu always opens with the status column selected.
        EXPECT_EQ(iota->grid().currentIndex().column(), 1);
        iota->close();
    }
}

TEST_F(IotaMenuTest, UpdateAsksThenItsCountsReachTheOptions) {
    QAction* update = window->menuAction("updateIota");
    ASSERT_NE(update, nullptr);
    ASSERT_TRUE(update->isEnabled());
    TSettings& s = window->engine().settings();
    const std::array<std::int32_t, 7> before = s.IotaLast;
    OptionsPage& page = window->optionsDialog()->page(OptionsPageId::Iota);
    auto shownInOptions = [&] {
        std::array<std::int32_t, 7> shown{};
        // The option spin boxes, in the same continent order as IotaLast.
        const char* names[] = {"lastEU", "lastAF", "lastAN", "lastAS", "lastNA", "lastOC", "lastSA"};
        for (int i = 0; i < 7; ++i)
            shown[static_cast<std::size_t>(i)] = page.findChild<QSpinBox*>(names[i])->value();
        return shown;
    };
    // Text 327 is the question asked before updating.
    const std::string lang327 = window->engine().texts()[327];
    // The start-up made IOTA.DAT of the first IOTA.RAW; a new release brings the next one.
    std::filesystem::copy_file(std::filesystem::path(VELUNA_DATA) / "IOTA.RAW", dir / "IOTA.RAW");
    {
        // Refused: nothing changes.
        MessageBoxWatcher watcher;
        watcher.press = QMessageBox::No;
        update->trigger();
        // After No, only the question was shown.
        EXPECT_EQ(watcher.texts, QStringList{QString::fromLatin1(lang327)});
    }
    EXPECT_EQ(s.IotaLast, before);
    EXPECT_FALSE(std::filesystem::exists(dir / "IOTA.SAV"));

    MessageBoxWatcher watcher;
    update->trigger();
    // After Yes, the question is followed by text 68.
    EXPECT_EQ(watcher.texts,
              (QStringList{QString::fromLatin1(lang327), QString::fromLatin1(window->engine().texts()[68])}));
    // The references with a name in the shipped list, per continent.
    const std::array<std::int32_t, 7> counts = {192, 119, 21, 207, 250, 300, 101};
    EXPECT_EQ(s.IotaLast, counts);
    EXPECT_EQ(shownInOptions(), counts);
    // The counts are stored as seven three-digit fields, so 21 becomes "021" and the string reads
    // "192119021207250300101".
    EXPECT_EQ(window->engine().store().open(false)->readString("IOTALast"),
              std::optional<std::string>("192119021207250300101"));
    // IOTA.SAV appears only once the update has run.
    EXPECT_TRUE(std::filesystem::exists(dir / "IOTA.SAV"));
}

TEST_F(IotaMenuTest, IotaWindowShot) {
    // Near the end of EU: references not issued yet below EU-192 in grey, some edits in the change colour.
    IotaDatabase& db = window->engine().parts().iota();
    for (int r : {182, 185, 186})
        db.setStatus(r, 'C');
    db.setStatus(188, 'W');
    db.setRegion(183, 'A');
    db.setDxcc(187, "GM");
    // The window opens on record 190, among the edited ones.
    window->engine().parts().iotaLast() = {190, 0};
    window->menuAction("iota")->trigger();
    IotaWindow* iota = window->iotaWindow();
    ASSERT_NE(iota, nullptr);
    // Return enters the editing mode, so the shot shows the edit colour.
    QTest::keyClick(&iota->grid(), Qt::Key_Return);
    saveWindowShot(*iota, "iota-window");
    // Clears the change marks the edits left on the main window's database.
    db.clearMarks();
}
