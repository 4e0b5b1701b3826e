#pragma once

// Prints the award windows' printouts and the archive search report: the print dialog first, then the pages
// (PrLen lines each; a printout with its header lines) on the chosen printer in Courier 11 of fixed pitch,
// the printer's job named after the window's title. The dialog's "print to file" writes a PDF of the same
// pages; a file name ending in ".txt" gets the pages as text instead (CR LF line ends, a form feed after each
// page), as older versions wrote their print files. While it writes, the window's status line says so and
// gets its text back after.

#include "ByteText.h"
#include "PrintJob.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QPrinter;
class QWidget;

namespace veluna {

class Clock;
class UserNotifier;
struct TSettings;

enum class PrintedDatabase { Dxcc, Iota };

// Pages ready to print: the lines of each, the number of lines a page is laid out for, and the same pages as
// the text a ".txt" print file gets.
struct PrintedPages {
    std::string title; // the print job's name when no window gives one
    std::vector<std::vector<PrintLine>> pages;
    int linesPerPage = 0;
    std::string text;

    // Pages of a text that is already paged: a form feed ends each page, CR LF each line.
    static PrintedPages ofPagedText(std::string text, int linesPerPage);
};

// What the status line says while the pages go to a printer, and while they go to a print file.
struct PrintingTexts {
    QString printing;
    QString writing;
};

// The status line of a window: its text, and a way to show another.
struct StatusLine {
    std::function<QString()> text;
    std::function<void(const QString&)> show;
};

class PagePrinter {
public:
    // Lets the operator pick and set up the printer; false when called off. The default shows the print
    // dialog over parent.
    using PrinterChoice = std::function<bool(QPrinter& printer, QWidget* parent)>;

    PagePrinter(const TSettings& settings, const Clock& clock, const ByteText& text, UserNotifier& notifier);

    // Tests and scripted runs choose the printer without a dialog.
    void setPrinterChoice(PrinterChoice choice) { choice_ = std::move(choice); }

    // Shows the print dialog over window and prints job; false when the operator called it off or the
    // output could not be written (then the operator was told).
    bool print(const PrintJob& job, QWidget* window, PrintedDatabase database, const StatusLine& status = {});
    bool print(const PrintedPages& pages, QWidget* window, const PrintingTexts& texts,
               const StatusLine& status = {});

    // The pages on printer, set up as it is (only the pages of its page range when it has one); false when
    // the printer cannot be written. Lines wider than 80 characters make the type smaller, never cut.
    bool printPages(QPrinter& printer, const PrintJob& job) const;
    bool printPages(QPrinter& printer, const PrintedPages& pages) const;

    // The pages of a printout: PrLen lines each, with their header lines.
    PrintedPages pagesOf(const PrintJob& job) const;

    static QString printingText(PrintedDatabase database);
    static QString writingText(PrintedDatabase database);

private:
    bool writeText(const QString& fileName, const std::string& pages) const;

    const TSettings& settings_;
    const Clock& clock_;
    const ByteText& text_;
    UserNotifier& notifier_;
    PrinterChoice choice_;
};

} // namespace veluna
