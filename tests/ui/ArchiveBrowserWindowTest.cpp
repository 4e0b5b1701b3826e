// The archive browser window over archives in a started run's data folder.

#include "ArchiveBrowserWindow.h"
#include "ArchivePage.h"
#include "ArchiveWindows.h"
#include "ByteText.h"
#include "MainWindowFixture.h"
#include "MessageBoxWatcher.h"
#include "RecordingNotifier.h"
#include "WindowShot.h"
#include "archive/ArchiveTestSupport.h"

#include <QAction>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// A DX record whose call and remark carry i, so a row can be matched to the index it was written
// with.
std::string numbered(int i) {
    return dxRecord("14025.0", "N" + std::to_string(i), "record " + std::to_string(i));
}

class ArchiveBrowserWindowTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // The browser is built over the started window's engine and reports through the recording
        // notifier, so the texts it shows and asks can be checked.
        browser = std::make_unique<ArchiveBrowserWindow>(window->engine(), text, notifier);
    }
    void TearDown() override {
        // Released before the fixture's own teardown runs, since it was given the window's engine.
        browser.reset();
        MainWindowFixture::TearDown();
    }
    void writeDx(int records) {
        std::vector<std::string> texts;
        for (int i = 0; i < records; ++i)
            texts.push_back(numbered(i));
        writeArchive(dir.path(), ArchiveKind::Dx, texts);
    }
    // Status field 0 reads "selected:total", with the selected record counted from 1.
    QString status() { return browser->statusText(0); }
    void press(int key) { QTest::keyClick(&browser->page(), static_cast<Qt::Key>(key)); }
    const LanguageText& texts() { return window->engine().texts(); }

    ByteText text;
    RecordingNotifier notifier;
    std::unique_ptr<ArchiveBrowserWindow> browser;
};

TEST_F(ArchiveBrowserWindowTest, AnEmptyOrMissingArchiveIsSaidAndTheWindowStaysClosed) {
    writeArchive(dir.path(), ArchiveKind::Talk, {});
    // An archive written with no records opens nothing.
    EXPECT_FALSE(browser->openArchive(ArchiveKind::Talk));
    std::filesystem::remove(dir / "CHATINFO.DAT");
    EXPECT_FALSE(browser->openArchive(ArchiveKind::Chat));
    // Both failures are reported in order: text 56 for the empty archive, then text 323 with the
    // file name for the missing one.
    EXPECT_EQ(notifier.shownTexts(),
              (std::vector<std::string>{texts()[56], texts()[323] + ": CHATINFO.DAT"}));
    EXPECT_FALSE(browser->isVisible());
}

TEST_F(ArchiveBrowserWindowTest, KeysAndTheScrollBarMoveThroughTheArchive) {
    writeDx(350);
    ASSERT_TRUE(browser->openArchive(ArchiveKind::Dx));
    EXPECT_TRUE(browser->isVisible());
    EXPECT_EQ(browser->windowTitle().toStdString(), texts()[51]);
    // The page holds 20 rows and opens at the end. The newest record, numbered(349), is the last
    // row and is selected as row 20, with the bar at its maximum.
    ASSERT_EQ(browser->page().rows().size(), 20);
    EXPECT_EQ(browser->page().rows().back().toStdString(), numbered(349));
    EXPECT_EQ(browser->page().selectedRow(), 20);
    EXPECT_EQ(status(), "350:350");
    EXPECT_EQ(browser->scrollBar().value(), ArchiveBrowser::kScrollMax);

    struct Step {
        int key;
        const char* status;
    };
    // Home and End go to records 1 and 350. PageUp from 350 lands on 329, and PageDown from 328
    // returns to 350.
    const Step steps[] = {{Qt::Key_Home, "1:350"},     {Qt::Key_Down, "2:350"}, {Qt::Key_End, "350:350"},
                          {Qt::Key_PageUp, "329:350"}, {Qt::Key_Up, "328:350"}, {Qt::Key_PageDown, "350:350"},
                          {Qt::Key_PageUp, "329:350"}};
    for (const Step& s : steps) {
        press(s.key);
        EXPECT_EQ(status(), s.status) << s.key;
    }
    // The bar dragged to its middle with the first row selected: record 175 of 350 at the top.
    press(Qt::Key_Home);
    // With the first row selected, half the bar's range puts record 175 at the top and selects it;
    // numbered(174) is that record counted from 0.
    browser->scrollBar().setValue(ArchiveBrowser::kScrollMax / 2);
    EXPECT_EQ(status(), "175:350");
    EXPECT_EQ(browser->page().rows().front().toStdString(), numbered(174));
    EXPECT_EQ(browser->scrollBar().value(), 4986); // where the selected record now stands
    // A click selects a row.
    const int h = browser->page().rowHeight();
    // The h / 2 offset puts the click in the middle of a row band rather than on a boundary.
    QTest::mouseClick(&browser->page(), Qt::LeftButton, {}, QPoint(20, 3 * h + h / 2));
    EXPECT_EQ(status(), "177:350");
}

TEST_F(ArchiveBrowserWindowTest, MarkPurgeAndTrimKeepTheBackup) {
    writeDx(350);
    ASSERT_TRUE(browser->openArchive(ArchiveKind::Dx));
    press(Qt::Key_Up);
    // Up from the end selects record 349, written as numbered(348), which stands in the 19th row.
    browser->button("mark").click(); // record 349 marked
    // The mark shows as a caret in column 69 of its row.
    EXPECT_EQ(browser->page().rows()[18].toStdString().substr(68, 1), "^");
    browser->button("purge").click();
    browser->waitForRewrite();
    // The purge asks first, with text 66.
    EXPECT_EQ(notifier.askedTexts(), (std::vector<std::string>{texts()[66]}));
    EXPECT_EQ(status(), "349:349");
    // Record 349 is gone: rows 19 and 20 now hold numbered(347) and numbered(349).
    EXPECT_EQ(browser->page().rows()[18].toStdString(), numbered(347));
    EXPECT_EQ(browser->page().rows()[19].toStdString(), numbered(349));
    // The backup holds the archive as it was before the purge: 350 records of 80 bytes.
    EXPECT_EQ(readBytes(dir / "DXINFO.BAK").size(), 350u * 80);
    EXPECT_EQ(browser->statusText(1), "");

    press(Qt::Key_Home);
    press(Qt::Key_Down);
    // The third record is selected. The trim removes the two records before it, leaving 349 - 2 =
    // 347 with numbered(2) first, and the backup now holds the 349 records from before the trim.
    press(Qt::Key_Down); // record 3
    browser->button("trim").click();
    browser->waitForRewrite();
    EXPECT_EQ(status(), "347:347");
    EXPECT_EQ(readBytes(dir / "DXINFO.BAK").size(), 349u * 80);
    EXPECT_EQ(ArchiveFile(dir.path(), ArchiveKind::Dx).read(0), numbered(2));
    // Text 69 is shown once after each finished rewrite.
    EXPECT_EQ(notifier.shownTexts(), (std::vector<std::string>{texts()[69], texts()[69]}));

    // Declined: nothing changes.
    notifier.answer = false;
    // With the notifier answering no, the trim starts no rewrite.
    browser->button("trim").click();
    EXPECT_FALSE(browser->rewriting());
    EXPECT_EQ(status(), "347:347");
}

TEST_F(ArchiveBrowserWindowTest, APurgeWhileSpotsAreArchivedKeepsEveryNewRecord) {
    writeDx(300000); // long enough for the records below to arrive while it is rewritten
    ASSERT_TRUE(browser->openArchive(ArchiveKind::Dx));
    const ArchiveFile archive(dir.path(), ArchiveKind::Dx);
    browser->button("purge").click();
    int appended = 0;
    // Records are appended while the purge rewrites the file, with events processed between
    // appends.
    while (browser->rewriting()) {
        archive.append("NEW " + std::to_string(appended++));
        QApplication::processEvents(); // the window answers meanwhile
    }
    browser->waitForRewrite();
    ASSERT_GT(appended, 0);
    const std::uint64_t count = archive.recordCount();
    // Nothing was marked, so all 300000 records stay, and every appended record follows them in
    // the order it was written.
    ASSERT_EQ(count, 300000u + static_cast<std::uint64_t>(appended));
    for (int i = 0; i < appended; ++i)
        ASSERT_EQ(archive.read(300000 + static_cast<std::uint64_t>(i)), "NEW " + std::to_string(i));
    EXPECT_EQ(status().toStdString(), std::to_string(count) + ":" + std::to_string(count));
}

TEST_F(ArchiveBrowserWindowTest, TheShowEntriesAndTheShDxButtonOpenTheBrowser) {
    const char* families[] = {"ANN", "CHAT", "DX", "TALK", "WWV"};
    for (int i = 0; i < 5; ++i) {
        const std::string family = families[i];
        // The show entries carry Ctrl+F1 to Ctrl+F5 in the order ANN, CHAT, DX, TALK, WWV; each
        // search entry adds Shift to the same key.
        EXPECT_EQ(window->menuAction(QString::fromStdString("show" + family))->shortcut(),
                  QKeySequence(Qt::CTRL | (Qt::Key_F1 + i)))
            << family;
        if (family != "WWV") { // bulletins are not searched
            EXPECT_EQ(window->menuAction(QString::fromStdString("search" + family))->shortcut(),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | (Qt::Key_F1 + i)))
                << family;
        }
    }
    writeDx(5);
    window->menuAction("showDX")->trigger();
    // The menu opens the browser held by the main window's archive windows, and the button shows
    // that same window again after it was closed.
    ArchiveBrowserWindow* opened = window->archiveWindows().browser();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(opened->statusText(0), "5:5");
    opened->close();
    window->menuAction("shdxButton")->trigger();
    EXPECT_TRUE(opened->isVisible());
    // The WWV archive of a new station is empty: the box, and the DX archive stays shown.
    MessageBoxWatcher boxes;
    window->menuAction("showWWV")->trigger();
    // The box appears asynchronously, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }));
    EXPECT_EQ(boxes.texts, QStringList{QString::fromStdString(texts()[56])});
    EXPECT_EQ(opened->statusText(0), "5:5");
}

TEST_F(ArchiveBrowserWindowTest, ArchiveBrowserWindowShot) {
    std::vector<std::string> records;
    const char* calls[] = {"VK9XX", "JA1XYZ", "3Y0J", "FT8WW", "ZL9HR", "K1ABC", "VP8PJ"};
    // 40 records: the frequency alternates with i, the call cycles through seven, and the spotter
    // changes with i % 3.
    for (int i = 0; i < 40; ++i)
        records.push_back(dxRecord(i % 2 ? "14025.0" : "7003.5", calls[i % 7],
                                   "CQ DX up " + std::to_string(i % 5), i % 3 ? "W3LPL" : "DL1AA"));
    writeArchive(dir.path(), ArchiveKind::Dx, records);
    ASSERT_TRUE(browser->openArchive(ArchiveKind::Dx));
    press(Qt::Key_Up);
    // The second-newest record is marked and the third-newest selected, so the shot shows a mark
    // and a selection on different rows.
    browser->mark();
    press(Qt::Key_Up);
    saveWindowShot(*browser, "archive-browser");
    // The page is at least as wide as its own size hint asks.
    EXPECT_GE(browser->page().width(), browser->page().sizeHint().width());
}

} // namespace
