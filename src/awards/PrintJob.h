#pragma once

// A text to print: its title, the line of column headings every page repeats, and its lines. The printer
// pages it (PrintPager); a style asks the printer for bold, italic or struck-out type where it has them.

#include <string>
#include <vector>

namespace veluna {

enum class PrintStyle { Normal, Bold, Italic, StruckOut };

struct PrintLine {
    std::string text;
    PrintStyle style = PrintStyle::Normal;
};

struct PrintJob {
    std::string title;    // of the printed view, in every page's header line
    std::string headings; // the column headings under the header line
    std::vector<PrintLine> lines;
};

} // namespace veluna
