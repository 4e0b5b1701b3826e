/*
 * Builds the text of a search report: the title and criteria centred on 80 columns above the rows,
 * CR LF line ends and form feeds at page ends.
 */
#include "SearchReport.h"

namespace veluna {

namespace {

std::string centred(const std::string& text) {
    const std::size_t half = text.size() / 2;
    // A 20-byte text gets 30 blanks, so it spans columns 31 to 50; a text of 80 bytes or more gets
    // none.
    return std::string(half < 40 ? 40 - half : 0, ' ') + text;
}

} // namespace

std::string searchReport(const std::string& title, const std::string& criteria,
                         const std::vector<std::string>& rows, int pageLines) {
    // An empty criteria line stays empty instead of being padded with 40 blanks.
    std::vector<std::string> lines = {"", centred(title), "", criteria.empty() ? "" : centred(criteria), ""};
    lines.insert(lines.end(), rows.begin(), rows.end());
    std::string report;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        report += lines[i] + "\r\n";
        const bool pageEnds = pageLines > 0 && (i + 1) % static_cast<std::size_t>(pageLines) == 0;
        // With pageLines at 0 or below, only the last line is followed by a form feed; when the
        // last line also ends a page, it still gets only one.
        if (pageEnds || i + 1 == lines.size())
            report += '\f';
    }
    return report;
}

} // namespace veluna
