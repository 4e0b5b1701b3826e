#include "TerminalWriter.h"

namespace veluna {

std::size_t TerminalWriter::WriteRow(int terminal, std::string_view text, int wrapCode) {
    LineView& v = view(terminal);
    v.setMaxLineLength(settings_.MaxLineLength);
    const std::size_t before = v.firstRowWritten() ? v.rowCount() : 0;
    v.WriteRow(text, wrapCode);
    const std::size_t written = v.rowCount() - before;
    afterWrite(terminal);
    return written;
}

void TerminalWriter::ContinueLastRow(int terminal, std::string_view text, int wrapCode) {
    LineView& v = view(terminal);
    v.setMaxLineLength(settings_.MaxLineLength);
    v.ContinueLastRow(text, wrapCode);
    afterWrite(terminal);
}

void TerminalWriter::afterWrite(int terminal) {
    // Every write keeps its terminal within the row limit, whether or not the line has ended: a peer that
    // never sends a line feed must not grow the view.
    trimToLimit(terminal);
    if (hooks_.terminalShown(terminal) && !state_.connection(terminal).ScrollFrozen) {
        view(terminal).scrollToEnd();
        hooks_.terminalScrolled(terminal);
    }
}

void TerminalWriter::TrimTerminal(int terminal) {
    view(terminal).TrimTerminal();
}

void TerminalWriter::trimOverLimit() {
    for (int n = 1; n <= kConnections; ++n)
        trimToLimit(n);
}

void TerminalWriter::trimToLimit(int terminal) {
    // One trim removes 10 rows; a line wrapped over more rows than that needs several, or the view would
    // grow without end. A trim that removes nothing ends the loop.
    const long limit = settings_.MaxLinesMonitor;
    LineView& v = view(terminal);
    while (static_cast<long>(v.rowCount()) > limit) {
        const std::size_t before = v.rowCount();
        TrimTerminal(terminal);
        if (v.rowCount() == before)
            break;
    }
}

void TerminalWriter::releaseFrozenScroll(int terminal) {
    TConnectionRx& rx = state_.connection(terminal);
    LineView& v = view(terminal);
    if (!rx.ScrollFrozen)
        return;
    const long nearEnd = static_cast<long>(v.rowCount()) - static_cast<long>(v.visibleRows()) - 3;
    if (static_cast<long>(v.topRow()) >= nearEnd) {
        v.scrollToEnd();
        rx.ScrollFrozen = false;
        hooks_.terminalScrolled(terminal);
    }
}

} // namespace veluna
