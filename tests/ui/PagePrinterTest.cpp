/*
 * Tests the page printer on the window fixture's settings, clock, texts, notifier and output file.
 * A small DXCC statistics printout is cut into pages by a PrintPager built the same way the
 * printer builds one. The job is printed to a PDF and read back with pdftotext, and the normalised
 * lines are compared page by page. Other tests cover page ranges, the status line, the job name,
 * plain-text output, unwritable output and a cancelled printer choice. A last test drives the real
 * print dialog from a timer.
 */
#include "AwardPrintouts.h"
#include "AwardWindowRig.h"
#include "DxccStatistics.h"
#include "PdfPages.h"
#include "PrintPager.h"
#include "WholeFile.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

using namespace veluna;
using namespace veluna::testing;

namespace {

class PagePrinterTest : public AwardWindowRig {
protected:
    // Three records: K with marks in the CW and 20 m columns, Y2 with a CW mark, and DL with none.
    // They are reduced to Paper statistics and laid out as a printout of every group.
    PrintJob statisticsJob() {
        TDxccRec k{"K", "United States"};
        k.Paper[dcCW] = 'C';
        k.Paper[dc20] = 'A';
        TDxccRec y2{"Y2", "*German Dem. Rep."};
        y2.Paper[dcCW] = 'W';
        const auto statistics =
            DxccStatistics::compute({k, y2, TDxccRec{"DL", "Germany"}}, DxccDisplay::Paper);
        return AwardPrintouts::dxccStatistics(statistics, DxccGroup::All, DxccDisplay::Paper, texts);
    }

    // Rebuilds the pages the printer should produce from the same page length, callsign and local
    // time. Each line goes through the display conversion, and each page is normalised the way
    // pdfPages output is, so blank lines and runs of spaces cannot cause a mismatch.
    std::vector<QStringList> expectedPages(const PrintJob& job) const {
        const PrintPager pager(settings.PrLen, settings.MyCall, clock.NowLocal());
        std::vector<QStringList> pages;
        for (const auto& page : pager.pages(job)) {
            QStringList lines;
            for (const PrintLine& line : page)
                lines << text.toDisplay(line.text);
            pages.push_back(normalisedLines(lines));
        }
        return pages;
    }
};

TEST_F(PagePrinterTest, AStatisticsPrintoutToPdfHasThePagesOfThePrintout) {
    settings.PrLen = 12; // 8 lines of the printout a page: the 19 lines take three pages
    const PrintJob job = statisticsJob();
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(outputFile);
    // printPages writes straight to the given printer without asking for a printer choice.
    ASSERT_TRUE(printer.printPages(pdf, job));

    const auto pages = pdfPages(outputFile);
    // Without pdftotext the pages cannot be read back, so the rest of the test is skipped rather
    // than failed.
    if (!pages)
        GTEST_SKIP() << "pdftotext is not installed";
    const auto expected = expectedPages(job);
    ASSERT_EQ(expected.size(), 3u);
    ASSERT_EQ(pages->size(), expected.size());
    for (std::size_t p = 0; p < expected.size(); ++p) {
        const QStringList got = [&] {
            QStringList lines;
            for (const QString& line : normalisedLines((*pages)[p]))
                lines << line;
            return lines;
        }();
        EXPECT_EQ(got, expected[p]) << "page " << p + 1;
    }
    // The first printed line carries the title, the display kind and the callsign from the
    // settings.
    EXPECT_TRUE(expected[0].front().contains("DXCC statistics (Paper QSLs) DL1ABC"))
        << expected[0].front().toStdString();
    // The last line of the last page shows that the final page really holds the end of the
    // printout.
    EXPECT_TRUE(expected[2].back().startsWith("160-6 m")) << expected[2].back().toStdString();
}

TEST_F(PagePrinterTest, APageRangeChosenInTheDialogPrintsThosePages) {
    settings.PrLen = 12;
    const PrintJob job = statisticsJob();
    const auto expected = expectedPages(job);
    ASSERT_EQ(expected.size(), 3u);
    // from and to are page numbers as a printer counts them, starting at 1.
    const struct {
        int from, to;
        std::vector<std::size_t> pages; // numbered from 0
    } cases[] = {{2, 3, {1, 2}}, {1, 1, {0}}, {3, 9, {2}}, {0, 0, {0, 1, 2}}};
    for (const auto& c : cases) {
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(outputFile);
        // A zero from leaves the printer's default range, which prints every page.
        if (c.from > 0) {
            pdf.setPrintRange(QPrinter::PageRange);
            pdf.setFromTo(c.from, c.to);
        }
        ASSERT_TRUE(printer.printPages(pdf, job));
        const auto pages = pdfPages(outputFile);
        if (!pages)
            GTEST_SKIP() << "pdftotext is not installed";
        ASSERT_EQ(pages->size(), c.pages.size()) << c.from << "-" << c.to;
        for (std::size_t i = 0; i < c.pages.size(); ++i)
            EXPECT_EQ(normalisedLines((*pages)[i]), expected[c.pages[i]]) << c.from << "-" << c.to;
    }
}

TEST_F(PagePrinterTest, PrintingTellsTheStatusLineAndNamesTheJobAfterTheWindow) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("DXCC statistics   (LoTW)"));
    QString docName;
    // Stands in for the print dialog: it checks that the dialog would be parented on the window,
    // records the job name it was given, and sends the output to the PDF file.
    printer.setPrinterChoice([&](QPrinter& p, QWidget* parent) {
        EXPECT_EQ(parent, &window);
        docName = p.docName();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(outputFile);
        return true;
    });
    QString line = QStringLiteral("ready");
    QStringList shown;
    // The status line is a getter and a setter; the setter also records every text it is given, in
    // order.
    const StatusLine status{[&] { return line; },
                            [&](const QString& t) {
                                shown << t;
                                line = t;
                            }};
    ASSERT_TRUE(printer.print(statisticsJob(), &window, PrintedDatabase::Dxcc, status));
    EXPECT_EQ(docName, window.windowTitle());
    // The progress text is shown first, then the line is put back to what it held before printing.
    EXPECT_EQ(shown, (QStringList{"Writing the DXCC database to the print file...", "ready"}));
    EXPECT_TRUE(QFile::exists(outputFile));
    EXPECT_TRUE(notifier.boxes().empty());
}

TEST_F(PagePrinterTest, ATextFileGetsThePagesAsText) {
    // Even with the extension in capitals, the output is written as plain text instead of a PDF.
    outputFile = folder.filePath(QStringLiteral("statistics.TXT"));
    const PrintJob job = statisticsJob();
    ASSERT_TRUE(printer.print(job, nullptr, PrintedDatabase::Iota));
    const auto written = readWholeFile(outputFile.toStdString());
    ASSERT_TRUE(written);
    // The file holds exactly the pager's text form of the job: the same pages with the same
    // headers.
    EXPECT_EQ(*written, PrintPager(settings.PrLen, settings.MyCall, clock.NowLocal()).text(job));
}

TEST_F(PagePrinterTest, OutputThatCannotBeWrittenIsReportedNotTakenForPrinted) {
    // The folder "missing" is never created, so neither the PDF nor the text file can be opened
    // for writing.
    for (const char* name : {"missing/printout.pdf", "missing/printout.txt"}) {
        outputFile = folder.filePath(QString::fromLatin1(name));
        // Resets the notifier so each round counts only its own message boxes.
        notifier = RecordingNotifier();
        QString line = QStringLiteral("ready");
        const StatusLine status{[&] { return line; }, [&](const QString& t) { line = t; }};
        EXPECT_FALSE(printer.print(statisticsJob(), nullptr, PrintedDatabase::Dxcc, status)) << name;
        // A failed print leaves the status line as it was.
        EXPECT_EQ(line, "ready") << name;
        ASSERT_EQ(notifier.boxes().size(), 1u) << name;
        EXPECT_EQ(notifier.boxes()[0].kind, BoxKind::Error);
        EXPECT_NE(notifier.boxes()[0].text.find("printout."), std::string::npos) << notifier.boxes()[0].text;
    }
}

TEST_F(PagePrinterTest, CallingTheDialogOffPrintsNothing) {
    // A printer choice that returns false acts like a cancelled dialog.
    printer.setPrinterChoice([](QPrinter&, QWidget*) { return false; });
    EXPECT_FALSE(printer.print(statisticsJob(), nullptr, PrintedDatabase::Dxcc));
    EXPECT_FALSE(QFile::exists(outputFile));
    EXPECT_TRUE(notifier.boxes().empty());
}

} // namespace

namespace {

// The print dialog itself, on a machine that may have no printer at all: its file output takes a PDF.
TEST(AwardPrintDialog, ThePrintDialogPrintsToAPdfFile) {
    TSettings settings;
    ByteText text;
    // A frozen clock keeps any date printed in the header the same on every run.
    const Clock clock = Clock::frozenAt(1797078870.0);
    RecordingNotifier notifier;
    PagePrinter printer(settings, clock, text, notifier);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("dialog.pdf"));
    QTimer answer;
    // The print call below shows the dialog modally, so this timer's events are handled inside the
    // dialog's own event loop and can answer it.
    answer.setInterval(20);
    bool shown = false;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // Every 20 ms the top-level widgets are searched for a visible print dialog.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QPrintDialog*>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            shown = true;
            // The operator picks the file output and names the file.
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            // Rejecting the dialog lets print return instead of leaving the modal dialog waiting
            // forever.
            if (!printers || !name) {
                ADD_FAILURE() << "the print dialog has no printer choice or file name";
                dialog->reject();
                continue;
            }
            // Picks the first printer entry whose text contains "PDF", the file output.
            const int pdf = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
            ASSERT_GE(pdf, 0);
            printers->setCurrentIndex(pdf);
            name->setText(file);
            dialog->accept();
        }
    });
    answer.start();
    EXPECT_TRUE(
        printer.print(PrintJob{"Title", "Headings", {{"the only line"}}}, nullptr, PrintedDatabase::Dxcc));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(notifier.boxes().empty());
    QFile pdfFile(file);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    // A PDF file begins with the five bytes "%PDF-".
    EXPECT_TRUE(pdfFile.read(5) == "%PDF-");
    const auto pages = pdfPages(file);
    if (!pages)
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_EQ(pages->size(), 1u);
    EXPECT_TRUE(pages->front().join('\n').contains("the only line"));
}

} // namespace
