/*
 * Prints a printout either as painted pages on a QPrinter or as a plain text file, after a printer
 * choice the operator can call off. The job overload of print turns a job into PrintedPages
 * through pagesOf and hands them to the pages overload. That overload names the document, asks
 * choice_, swaps the status line's text around the output, and sends a ".txt" file name to
 * writeText and everything else to printPages. printPages shrinks every page by one common scale
 * so that the longest page and the widest line fit the printable area, and keeps to the printer's
 * page range. ofPagedText builds the same PrintedPages from text that is already paged.
 */
#include "PagePrinter.h"

#include "Clock.h"
#include "PrintPager.h"
#include "TSettings.h"
#include "UserNotifier.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace veluna {

namespace {

// Bold, italic and strike-out are set on the one fixed-pitch font at the same size, so every style
// keeps the line height and character width measured once in printPages.
QFont courier(PrintStyle style) {
    QFont font(QStringLiteral("Courier"), 11);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setBold(style == PrintStyle::Bold);
    font.setItalic(style == PrintStyle::Italic);
    font.setStrikeOut(style == PrintStyle::StruckOut);
    return font;
}

// The default printer choice: true only when the operator accepts the dialog, which sets up
// printer in place.
bool showPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// An output file name set in the dialog means print to file, and the status line then shows the
// writing text instead of the printing one.
bool toFile(const QPrinter& printer) {
    return !printer.outputFileName().isEmpty();
}

// The comparison ignores case, so "REPORT.TXT" also gets the plain text instead of a PDF.
bool textFileName(const QString& name) {
    return name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
}

} // namespace

PagePrinter::PagePrinter(const TSettings& settings, const Clock& clock, const ByteText& text,
                         UserNotifier& notifier)
    : settings_(settings), clock_(clock), text_(text), notifier_(notifier), choice_(showPrintDialog) {}

QString PagePrinter::printingText(PrintedDatabase database) {
    return database == PrintedDatabase::Dxcc ? QStringLiteral("Printing the DXCC database...")
                                             : QStringLiteral("Printing the IOTA database...");
}

QString PagePrinter::writingText(PrintedDatabase database) {
    return database == PrintedDatabase::Dxcc
               ? QStringLiteral("Writing the DXCC database to the print file...")
               : QStringLiteral("Writing the IOTA database to the print file...");
}

bool PagePrinter::print(const PrintJob& job, QWidget* window, PrintedDatabase database,
                        const StatusLine& status) {
    // The pages are made before the dialog shows, so the header's local time is the time print was
    // called.
    return print(pagesOf(job), window, {printingText(database), writingText(database)}, status);
}

bool PagePrinter::print(const PrintedPages& pages, QWidget* window, const PrintingTexts& texts,
                        const StatusLine& status) {
    QPrinter printer(QPrinter::HighResolution);
    // The job is named after the top-level window holding window, or after the pages' own title
    // when no window is given.
    printer.setDocName(window ? window->window()->windowTitle() : text_.toDisplay(pages.title));
    if (!choice_(printer, window))
        return false;
    // The former status text is kept so it can be shown again after the output, whether or not
    // that output succeeded.
    const QString former = status.text ? status.text() : QString();
    if (status.show)
        status.show(toFile(printer) ? texts.writing : texts.printing);
    const QString fileName = printer.outputFileName();
    // A ".txt" file gets pages.text as it is; a PDF file or a printer gets painted pages.
    const bool written =
        textFileName(fileName) ? writeText(fileName, pages.text) : printPages(printer, pages);
    if (status.show)
        status.show(former);
    if (!written) {
        // With no file chosen the message names the printer; otherwise it names the file's
        // absolute path.
        const std::string where = fileName.isEmpty()
                                      ? text_.fromInput(printer.printerName())
                                      : text_.fromInput(QFileInfo(fileName).absoluteFilePath());
        notifier_.show(BoxKind::Error, "Unable to print to " + where + ".");
    }
    return written;
}

PrintedPages PagePrinter::pagesOf(const PrintJob& job) const {
    // A new pager on each call, so a changed page length or call sign in the settings shows on the
    // next printout.
    const PrintPager pager(settings_.PrLen, settings_.MyCall, clock_.NowLocal());
    return {job.title, pager.pages(job), pager.linesPerPage(), pager.text(job)};
}

bool PagePrinter::printPages(QPrinter& printer, const PrintJob& job) const {
    return printPages(printer, pagesOf(job));
}

bool PagePrinter::printPages(QPrinter& printer, const PrintedPages& printout) const {
    const auto& pages = printout.pages;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The printable area inside the margins, in the printer's device pixels; painting starts at
    // its top-left corner.
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const QFontMetricsF metrics(courier(PrintStyle::Normal), &printer);
    const double lineHeight = metrics.lineSpacing();
    // A page length or paper that does not take the page's lines of 80 characters (or of the widest line) is
    // printed smaller, never cut.
    std::size_t columns = PrintPager::kWidth;
    for (const auto& page : pages)
        for (const PrintLine& line : page)
            columns = std::max(columns, static_cast<std::size_t>(text_.toDisplay(line.text).size()));
    // Example: 60 lines of 50 pixels want 3000 pixels; on an area 2400 high the scale is 0.8. The
    // max with 1 keeps a page length of 0 from dividing by zero, and the min with 1.0 means pages
    // are only ever shrunk.
    const double wanted = lineHeight * std::max(1, printout.linesPerPage);
    const double width = metrics.horizontalAdvance(QString(static_cast<int>(columns), QLatin1Char('M')));
    const double scale = std::min({1.0, area.height() / wanted, area.width() / width});
    // The pages the operator chose in the dialog, numbered from 1 (0 to 0: all of them).
    const std::size_t first = printer.fromPage() > 0 ? static_cast<std::size_t>(printer.fromPage() - 1) : 0;
    // Example: pages 2 to 3 of 5 give first 1 and last 3, so indexes 1 and 2 print; a toPage past
    // the end is held by the pages.size() test.
    const std::size_t last = printer.toPage() > 0 ? static_cast<std::size_t>(printer.toPage()) : pages.size();
    bool printed = false;
    for (std::size_t p = first; p < pages.size() && p < last; ++p) {
        // A new page only between pages: the printer is already on the first one when painting
        // begins.
        if (printed && !printer.newPage())
            return false;
        printed = true;
        // Saved and restored around each page so the scale is applied once per page and does not
        // build up.
        painter.save();
        painter.scale(scale, scale);
        // The first baseline sits one ascent down so the top line touches the area's top; y is in
        // unscaled units that the painter's scale shrinks.
        double y = metrics.ascent();
        for (const PrintLine& line : pages[p]) {
            painter.setFont(courier(line.style));
            painter.drawText(QPointF(0, y), text_.toDisplay(line.text));
            y += lineHeight;
        }
        painter.restore();
    }
    return painter.end();
}

// Example: "A\r\nB\r\n\fC" gives a page with lines A and B, then a page with C. Each form feed
// ends a page, so two in a row give an empty page, but text ending with a form feed adds no empty
// page after it.
PrintedPages PrintedPages::ofPagedText(std::string text, int linesPerPage) {
    PrintedPages printed{{}, {}, linesPerPage, {}};
    std::vector<PrintLine> page;
    std::string line;
    bool open = false; // something of a page not yet ended by its form feed
    for (const char c : text) {
        if (c == PrintPager::kFormFeed) {
            // A form feed right after a line's CR LF adds no empty line, since nothing of a new
            // line has begun.
            if (open || !line.empty())
                page.push_back({line});
            printed.pages.push_back(std::move(page));
            page.clear();
            line.clear();
            open = false;
        } else if (c == '\n') {
            page.push_back({line});
            line.clear();
            open = false;
        } else if (c != '\r') {
            line += c;
            open = true;
        }
    }
    // Text after the last form feed still makes a page, and an unfinished last line is kept.
    if (open || !page.empty()) {
        if (open)
            page.push_back({line});
        printed.pages.push_back(std::move(page));
    }
    // The text is kept whole so a ".txt" print file gets exactly the bytes that were paged.
    printed.text = std::move(text);
    return printed;
}

bool PagePrinter::writeText(const QString& fileName, const std::string& pages) const {
    QFile file(fileName);
    // Truncate replaces any earlier file of that name; success needs every byte written and the
    // flush to succeed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const auto size = static_cast<qint64>(pages.size());
    return file.write(pages.data(), size) == size && file.flush();
}

} // namespace veluna
