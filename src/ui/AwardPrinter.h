#pragma once

// Prints the award windows' printouts: the print dialog first, then the pages of the job (PrLen lines each,
// with their header lines) on the chosen printer in Courier 11 of fixed pitch, the printer's job named after
// the window's title. The dialog's "print to file" writes a PDF of the same pages; a file name ending in
// ".txt" gets the pages as text instead (CR LF line ends, a form feed after each page), as older versions
// wrote their print files. While it writes, the window's status line says so and gets its text back after.

#include "ByteText.h"
#include "PrintJob.h"

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace veluna {

class Clock;
class UserNotifier;
struct TSettings;

enum class PrintedDatabase { Dxcc, Iota };

// The status line of a window: its text, and a way to show another.
struct StatusLine {
    std::function<QString()> text;
    std::function<void(const QString&)> show;
};

class AwardPrinter {
public:
    // Lets the operator pick and set up the printer; false when called off. The default shows the print
    // dialog over parent.
    using PrinterChoice = std::function<bool(QPrinter& printer, QWidget* parent)>;

    AwardPrinter(const TSettings& settings, const Clock& clock, const ByteText& text, UserNotifier& notifier);

    // Tests and scripted runs choose the printer without a dialog.
    void setPrinterChoice(PrinterChoice choice) { choice_ = std::move(choice); }

    // Shows the print dialog over window and prints job; false when the operator called it off or the
    // output could not be written (then the operator was told).
    bool print(const PrintJob& job, QWidget* window, PrintedDatabase database, const StatusLine& status = {});

    // The pages of job on printer, set up as it is (only the pages of its page range when it has one); false
    // when the printer cannot be written.
    bool printPages(QPrinter& printer, const PrintJob& job) const;
    // The pages of job as text into the file; false when it cannot be written.
    bool writeText(const QString& fileName, const PrintJob& job) const;

    static QString printingText(PrintedDatabase database);
    static QString writingText(PrintedDatabase database);

private:
    const TSettings& settings_;
    const Clock& clock_;
    const ByteText& text_;
    UserNotifier& notifier_;
    PrinterChoice choice_;
};

} // namespace veluna
