#include "TerminalWriter.h"

namespace veluna {

void TerminalWriter::WriteRow(int terminal, std::string_view text, int wrapCode) {
    LineView& v = view(terminal);
    v.setMaxLineLength(settings_.MaxLineLength);
    v.WriteRow(text, wrapCode);
    afterWrite(terminal);
}

void TerminalWriter::ContinueLastRow(int terminal, std::string_view text, int wrapCode) {
    LineView& v = view(terminal);
    v.setMaxLineLength(settings_.MaxLineLength);
    v.ContinueLastRow(text, wrapCode);
    afterWrite(terminal);
}

void TerminalWriter::afterWrite(int terminal) {
    if (hooks_.terminalShown(terminal) && !state_.connection(terminal).ScrollFrozen) {
        view(terminal).scrollToEnd();
        hooks_.terminalScrolled(terminal);
    }
}

void TerminalWriter::TrimTerminal(int terminal) {
    view(terminal).TrimTerminal();
}

void TerminalWriter::trimOverLimit() {
    const long limit = settings_.MaxLinesMonitor;
    for (int n = 1; n <= kConnections; ++n) {
        // One trim removes 10 rows; a line wrapped over more rows than that needs several, or the view
        // would grow without end. A trim that removes nothing ends the loop.
        LineView& v = view(n);
        while (static_cast<long>(v.rowCount()) > limit) {
            const std::size_t before = v.rowCount();
            TrimTerminal(n);
            if (v.rowCount() == before)
                break;
        }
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
