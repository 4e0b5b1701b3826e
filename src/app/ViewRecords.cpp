/*
 * Builds the tab-separated lines that the runs without windows print, one function per kind of
 * record, and prints a view's rows in the row form. Fields are joined as given, with no escaping.
 */
#include "ViewRecords.h"

#include "LineView.h"
#include "PipelineState.h"

#include <ostream>

namespace veluna {

std::string rowRecord(ViewId view, int code, const std::string& text) {
    // The view's name, the colour code in decimal, then the row text.
    return std::string(viewName(view)) + "\t" + std::to_string(code) + "\t" + text;
}

std::string announceRecord(const TAnnouncement& a) {
    return "ANNOUNCE\t" + std::to_string(a.Grade) + "\t" + a.Callsign + "\t" + a.IotaRef + "\t" + a.Reason +
           "\t" + a.Prefix + "\t" + a.FreqText;
}

std::string infoRecord(ViewId view, const std::string& text) {
    return std::string("INFO\t") + viewName(view) + "\t" + text;
}

std::string messageRecord(BoxKind kind, const std::string& text) {
    // The box kind is written as its caption's line number, not as a name.
    return "MESSAGE\t" + std::to_string(captionLine(kind)) + "\t" + text;
}

void printRows(std::ostream& out, ViewId id, const LineView& view) {
    // A view prints nothing until its first row has been written.
    if (!view.firstRowWritten())
        return;
    for (std::size_t i = 0; i < view.rowCount(); ++i)
        out << rowRecord(id, view.code(i), view.text(i)) << '\n';
}

} // namespace veluna
