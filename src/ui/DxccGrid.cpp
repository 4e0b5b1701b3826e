/*
 * Passes cursor moves and clicks through the allowed_ rule and turns off drag selection, so the
 * current cell only lands on cells the window permits.
 */
#include "DxccGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

namespace veluna {

DxccGrid::DxccGrid(CellRule allowed, QWidget* parent) : QTableView(parent), allowed_(std::move(allowed)) {}

QSize DxccGrid::sizeHint() const {
    const int frame = 2 * frameWidth();
    // The width fits every column plus a vertical scroll bar; the height fits the header and
    // visibleRows_ rows of default height; both add the frame on each side.
    return {horizontalHeader()->length() + verticalScrollBar()->sizeHint().width() + frame,
            horizontalHeader()->sizeHint().height() + visibleRows_ * verticalHeader()->defaultSectionSize() +
                frame};
}

void DxccGrid::finishCellEdit() {
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QModelIndex DxccGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    // A target that is not allowed leaves the cursor where it is; no further cell is searched.
    if (next.isValid() && !allowed_(next.row(), next.column()))
        return currentIndex();
    return next;
}

void DxccGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && !allowed_(at.row(), at.column())) {
        // Accepting the event without calling the base class stops the click from selecting or
        // editing that cell.
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void DxccGrid::mouseMoveEvent(QMouseEvent* event) {
    // Dragging would select on the way; a cell is chosen by a click.
    event->accept();
}

} // namespace veluna
