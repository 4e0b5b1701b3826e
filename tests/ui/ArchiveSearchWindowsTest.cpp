// The archive search dialog and its result window over archives in a started run's data folder.

#include "ArchiveSearch.h"
#include "ArchiveSearchDialog.h"
#include "ArchiveWindows.h"
#include "ByteText.h"
#include "FileChooser.h"
#include "MainWindowFixture.h"
#include "PagePrinter.h"
#include "PdfPages.h"
#include "RecordingNotifier.h"
#include "SearchReport.h"
#include "SearchResultsWindow.h"
#include "WindowShot.h"
#include "archive/ArchiveTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Files are chosen by the test.
class NoChooser : public FileChooser {
public:
    // Both choosers return no file, so no file in these tests is picked through a dialog; saving
    // goes through saveTo with a path.
    std::optional<std::filesystem::path> openFile(const QString&, const QStringList&,
                                                  const std::filesystem::path&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> saveFile(const QString&, const QStringList&, const QString&,
                                                  const std::filesystem::path&) override {
        return std::nullopt;
    }
};

class ArchiveSearchWindowsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Printer, results window and dialog are built in this order, each given the one before
        // it.
        printer = std::make_unique<PagePrinter>(window->engine().settings(), window->engine().clock(), text,
                                                notifier);
        results = std::make_unique<SearchResultsWindow>(window->engine(), text, notifier, chooser, *printer);
        dialog = std::make_unique<ArchiveSearchDialog>(window->engine(), text, notifier, *results);
    }
    void TearDown() override {
        // The dialog goes first, since it was given the results window, which in turn was given
        // the printer.
        dialog.reset();
        results.reset();
        MainWindowFixture::TearDown();
    }
    // Ticks a criterion and types its input as the operator does.
    void type(const char* name, const QString& input) {
        // An empty input unticks the criterion, so a case with "" leaves that criterion out of the
        // search.
        dialog->box(name).setChecked(!input.isEmpty());
        dialog->field(name).clear();
        // keyClicks types the text into the field key by key, as the operator would.
        QTest::keyClicks(&dialog->field(name), input);
    }
    std::vector<std::string> searched() {
        // waitForSearch blocks until the search ends, so the rows returned are final.
        dialog->searchButton().click();
        dialog->waitForSearch();
        return results->rows();
    }
    const LanguageText& texts() { return window->engine().texts(); }

    ByteText text;
    RecordingNotifier notifier;
    NoChooser chooser;
    std::unique_ptr<PagePrinter> printer;
    std::unique_ptr<SearchResultsWindow> results;
    std::unique_ptr<ArchiveSearchDialog> dialog;
};

// Six records, written oldest first; the cases refer to them by index 0 to 5.
std::vector<std::string> dxArchive() {
    return {dxRecord("14025.0", "DL1ABC", "CQ DX", "W3LPL"),
            dxRecord("18080.0", "K1ABC/P", "up 2", "DL1AA"),
            dxRecord("7003.5", "JA1AW", "tnx QSO", "W3LPL"),
            dxRecord("18140.0", "DL2XY", "QSL via DL1AA", "K1TTT"),
            dxRecord("5300.0", "VK9XX", "CQ", "VERYLONGCALL"),
            dxRecord("14010.0", "F5XYZ/P", "CQ DX", "DL1AA")};
}

TEST_F(ArchiveSearchWindowsTest, CriteriaGiveTheRowsOfTheArchiveSearchNewestFirst) {
    writeArchive(dir.path(), ArchiveKind::Dx, dxArchive());
    ASSERT_TRUE(dialog->openFor(SearchScope::Dx));
    EXPECT_EQ(dialog->windowTitle().toStdString(), texts()[71]);
    // The group criterion is hidden for a DX search.
    EXPECT_FALSE(dialog->box("group").isVisible());
    struct Case {
        const char* call;
        const char* band;
        const char* remark;
        const char* logger;
        std::vector<int> records; // newest first
    };
    // Call patterns use * and ignore case, so "dl*" finds DL1ABC and DL2XY, and band "18" takes
    // only 18080 and 18140. A remark is looked for in the remark alone: "DL1AA" finds record 3 but
    // not the two records logged by DL1AA, and "CQ DX" misses the bare "CQ". Criteria combine, so
    // "DL*" on 14 leaves only record 0.
    const Case cases[] = {
        {"dl*", "", "", "", {3, 0}},
        {"*/P", "", "", "", {5, 1}},
        {"*1AW*", "", "", "", {2}},
        {"", "18", "", "", {3, 1}},
        {"", "5", "", "", {4}},
        {"", "", "CQ DX", "", {5, 0}},
        {"", "", "DL1AA", "", {3}},
        {"", "", "", "W3LPL", {2, 0}},
        {"", "", "", "VERYLONGCALL", {}},
        {"DL*", "14", "", "", {0}},
        {"", "", "", "", {5, 4, 3, 2, 1, 0}},
    };
    const std::vector<std::string> records = dxArchive();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + "|" + c.band + "|" + c.remark + "|" + c.logger);
        // Each completed search closes the dialog, so it is reopened before the next case.
        if (!dialog->isVisible()) {
            ASSERT_TRUE(dialog->openFor(SearchScope::Dx));
        }
        type("call", c.call);
        type("band", c.band);
        type("remark", c.remark);
        type("logger", c.logger);
        SearchCriteria criteria(SearchScope::Dx);
        // *c.call is non-zero exactly when the call is non-empty, which gives the ticked state;
        // the call is uppercased for the expected pattern.
        criteria.setCall(*c.call, QString(c.call).toUpper().toStdString());
        criteria.setBand(*c.band, c.band);
        criteria.setRemark(*c.remark, c.remark);
        criteria.setLogger(*c.logger, c.logger);
        std::vector<std::string> expected;
        for (int i : c.records)
            expected.push_back(records[static_cast<std::size_t>(i)]);
        // The search run directly and the one run through the dialog must give the same rows.
        EXPECT_EQ(ArchiveSearch(dir.path()).run(criteria).rows, expected);
        EXPECT_EQ(searched(), expected);
        EXPECT_FALSE(dialog->isVisible()); // the dialog closes at the end of a search
    }
    // Only the logger case that matched nothing showed a text, 77.
    EXPECT_EQ(notifier.shownTexts(), (std::vector<std::string>{texts()[77]})); // the logger nobody matched
}

TEST_F(ArchiveSearchWindowsTest, AnInvalidBandOrAnEmptyArchiveIsSaid) {
    writeArchive(dir.path(), ArchiveKind::Dx, dxArchive());
    ASSERT_TRUE(dialog->openFor(SearchScope::Dx));
    type("band", "15");
    // "15" is refused as a band: search returns false, the dialog stays open and text 78 is shown.
    EXPECT_FALSE(dialog->search());
    EXPECT_TRUE(dialog->isVisible());
    writeArchive(dir.path(), ArchiveKind::Talk, {});
    EXPECT_FALSE(dialog->openFor(SearchScope::Talk));
    std::filesystem::remove(dir / "ANNINFO.DAT");
    EXPECT_FALSE(dialog->openFor(SearchScope::Ann));
    EXPECT_EQ(notifier.shownTexts(),
              (std::vector<std::string>{texts()[78], texts()[56], texts()[321] + ": ANNINFO.DAT"}));
}

TEST_F(ArchiveSearchWindowsTest, CancelStopsALongSearchWithTheRowsFoundSoFar) {
    std::vector<std::string> many;
    for (int i = 0; i < 300000; ++i)
        many.push_back(dxRecord("14025.0", i % 1000 == 0 ? "DL1ABC" : "K1ABC", "CQ"));
    writeArchive(dir.path(), ArchiveKind::Dx, many);
    ASSERT_TRUE(dialog->openFor(SearchScope::Dx));
    type("call", "DL1ABC");
    ASSERT_TRUE(dialog->search());
    dialog->cancelButton().click(); // at once: the search stops at its next block
    // Waits up to 1000 ms for the search to stop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->searching(); }, 1000));
    dialog->waitForSearch();
    EXPECT_LT(results->rows().size(), 300u);
    EXPECT_TRUE(dialog->isVisible()); // a cancelled search leaves the dialog open
    EXPECT_TRUE(notifier.shownTexts().empty());
}

TEST_F(ArchiveSearchWindowsTest, TheSortsAndTheSavedReport) {
    writeArchive(dir.path(), ArchiveKind::Dx, dxArchive());
    ASSERT_TRUE(dialog->openFor(SearchScope::Dx));
    // Unticking the remark leaves no criterion, so all six records come back.
    type("remark", "");
    const std::vector<std::string> newestFirst = searched();
    ASSERT_EQ(results->sortChoice().count(), 6);
    for (int sort = 0; sort < 6; ++sort) {
        std::vector<std::string> expected = newestFirst;
        sortSearchRows(expected, static_cast<SearchSort>(sort));
        results->sortChoice().setCurrentIndex(sort);
        // setCurrentIndex alone does not emit activated, the signal an operator's choice sends, so
        // the test emits it here.
        emit results->sortChoice().activated(sort);
        EXPECT_EQ(results->rows(), expected) << sort;
        ASSERT_EQ(results->list().count(), 6);
        // The list widget shows the same order as rows().
        EXPECT_EQ(results->list().item(0)->text().toStdString(), expected[0]);
    }
    EXPECT_EQ(results->statusText(), "DX : 6");
    ASSERT_TRUE(results->saveTo(dir / "result.txt"));
    // The saved file is exactly the report built from title text 71, the text of a DX criteria
    // with nothing set, the rows and the page length PrLen.
    EXPECT_EQ(readBytes(dir / "result.txt"),
              searchReport(texts()[71], SearchCriteria(SearchScope::Dx).reportText(texts()), results->rows(),
                           window->engine().settings().PrLen));
}

TEST_F(ArchiveSearchWindowsTest, PrintGivesThePagesOfTheSavedReportAndCutsNoLongRow) {
    // Chat records are 161 characters wide: the printed type gets smaller so that their ends show.
    std::vector<std::string> chat;
    for (int i = 0; i < 9; ++i)
        chat.push_back(
            messageRecord("F5AB", padRight("hello all", 110) + "END" + std::to_string(i), "CONTEST"));
    writeArchive(dir.path(), ArchiveKind::Chat, chat);
    ASSERT_TRUE(dialog->openFor(SearchScope::Chat));
    type("group", "CONTEST");
    ASSERT_EQ(searched().size(), 9u);
    window->engine().settings().PrLen = 6; // the 5 lines of the title and 9 rows take three pages
    ASSERT_TRUE(results->saveTo(dir / "saved.txt"));
    const std::string report = readBytes(dir / "saved.txt");
    for (const char* name : {"result.txt", "result.pdf"}) {
        const QString file = QString::fromStdString((dir / name).string());
        // The printer choice is replaced by one that checks its parent is the results window and
        // sends the output to the file without a dialog.
        printer->setPrinterChoice([&](QPrinter& p, QWidget* parent) {
            EXPECT_EQ(parent, results.get());
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(file);
            return true;
        });
        const QString status = results->statusText();
        results->printButton().click();
        // Printing leaves the status text unchanged and shows no message.
        EXPECT_EQ(results->statusText(), status) << name;
        EXPECT_TRUE(notifier.shownTexts().empty()) << name;
        if (QString::fromLatin1(name).endsWith(QStringLiteral(".txt"))) {
            // A file named .txt must receive the saved report byte for byte.
            EXPECT_EQ(readBytes(dir / name), report);
            continue;
        }
        const auto pages = pdfPages(file);
        if (!pages)
            GTEST_SKIP() << "pdftotext is not installed";
        // Pages are rebuilt from the report: a form feed starts a new page, each LF ends a line,
        // and CR is dropped.
        std::vector<QStringList> expected(1);
        for (const char c : report) {
            if (c == '\f')
                expected.emplace_back();
        }
        // The list after the last form feed is dropped, so the report is expected to close its
        // last page with a form feed too.
        expected.pop_back();
        std::size_t page = 0;
        QString line;
        for (const char c : report) {
            if (c == '\f')
                ++page;
            else if (c == '\n')
                expected[page] << std::exchange(line, QString());
            else if (c != '\r')
                line += QLatin1Char(c);
        }
        ASSERT_EQ(pages->size(), 3u);
        for (std::size_t p = 0; p < expected.size(); ++p)
            EXPECT_EQ(normalisedLines((*pages)[p]).join('\n').toStdString(),
                      normalisedLines(expected[p]).join('\n').toStdString())
                << "page " << p + 1;
        // Rows run newest first, so END0, from the oldest record, ends the last page.
        EXPECT_TRUE(normalisedLines(pages->back()).back().endsWith(QStringLiteral("END0")))
            << "the oldest row last";
    }
}

TEST_F(ArchiveSearchWindowsTest, TheSearchEntriesAndButtonOpenTheDialogOfTheirScope) {
    writeArchive(dir.path(), ArchiveKind::Chat, {messageRecord("F5AB", "hello all", "CONTEST")});
    // The chat search entry opens the dialog in chat scope, with the group criterion shown and the
    // call criterion hidden.
    window->menuAction("searchCHAT")->trigger();
    ArchiveSearchDialog* opened = window->archiveWindows().searchDialog();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->scope(), SearchScope::Chat);
    EXPECT_TRUE(opened->box("group").isVisible());
    EXPECT_FALSE(opened->box("call").isVisible());
    opened->close();
    writeArchive(dir.path(), ArchiveKind::Dx, dxArchive());
    // The search button reopens that same dialog, now in DX scope.
    window->menuAction("searchButton")->trigger();
    EXPECT_EQ(opened->scope(), SearchScope::Dx);
    EXPECT_TRUE(opened->isVisible());
}

TEST_F(ArchiveSearchWindowsTest, SearchResultsWindowShot) {
    writeArchive(dir.path(), ArchiveKind::Dx, dxArchive());
    ASSERT_TRUE(dialog->openFor(SearchScope::Dx));
    saveWindowShot(*dialog, "archive-search");
    searched();
    // Enlarged to at least 700 by 300, with row 1 selected, before the shot.
    results->resize(results->sizeHint().expandedTo(QSize(700, 300)));
    results->list().setCurrentRow(1);
    saveWindowShot(*results, "search-results");
}

} // namespace
