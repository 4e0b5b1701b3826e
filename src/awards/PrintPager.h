#pragma once

// The pages of a printout. Every page begins with a header line (date and time, the title of the printed
// view, the operator's callsign up to any '/', the page number at the right end of the 80 columns), an empty
// line, the column headings and a line of 80 '='; then the lines of the job. A page holds PrLen lines in
// all and ends with a form feed. As text (printing to a file) every line ends with CR LF.

#include "PrintJob.h"

#include <string>
#include <vector>

namespace veluna {

class PrintPager {
public:
    static constexpr std::size_t kWidth = 80;
    static constexpr int kHeaderLines = 4;
    static constexpr char kFormFeed = '\f';

    // dateTime: the local time as days since 1899-12-30 (NowLocal).
    PrintPager(int prLen, std::string myCall, double dateTime);

    std::vector<std::vector<PrintLine>> pages(const PrintJob& job) const;
    std::string text(const PrintJob& job) const;

    std::string headerLine(const std::string& title, int page) const;
    // "2026-12-12 12:34".
    static std::string dateTimeText(double dateTime);
    // A printed page holds at least one line of the job besides its four header lines.
    int linesPerPage() const { return prLen_; }

private:
    int prLen_;
    std::string call_;
    double dateTime_;
};

} // namespace veluna
