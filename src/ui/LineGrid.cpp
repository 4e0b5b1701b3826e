/*
 * Shows a LineViewModel in a headerless one-column table and keeps the engine's view told which
 * rows are on screen: every scroll, resize, font change and publication ends in syncView. The hold
 * flag is a reference shared with the engine. While it is clear, each publication and resize
 * scrolls to the bottom, and the scrolling keys set or clear it depending on whether the top ends
 * on the last possible top row.
 */
#include "LineGrid.h"

#include "ViewCellDelegate.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

namespace veluna {

LineGrid::LineGrid(LineViewModel& model, bool& hold, QWidget* parent)
    : QTableView(parent), model_(model), hold_(hold) {
    setModel(&model_);
    setItemDelegate(new ViewCellDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Scrolling per row makes the scroll bar's value the index of the first visible row, which
    // firstVisibleRow relies on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    connect(&model_, &LineViewModel::published, this, &LineGrid::onPublished);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { syncView(); });
}

void LineGrid::applyFont(const QFont& font, int maxLineLength) {
    setFont(font);
    const QFontMetrics metrics(font);
    // Rows are the height of "DX" plus 2 pixels; the column fits maxLineLength letters "X" plus 4
    // pixels, at least one "X" even for 0. The visible row count changes with the font, so the
    // view is told again.
    verticalHeader()->setDefaultSectionSize(metrics.boundingRect(QStringLiteral("DX")).height() + 2);
    verticalHeader()->setMinimumSectionSize(1);
    setColumnWidth(0, metrics.horizontalAdvance(QString(std::max(1, maxLineLength), QLatin1Char('X'))) + 4);
    syncView();
}

int LineGrid::firstVisibleRow() const {
    return verticalScrollBar()->value();
}

int LineGrid::fullyVisibleRows() const {
    // Integer division leaves out a partly visible row: a 205-pixel viewport with 14-pixel rows
    // counts 14 rows. Both minimums of 1 keep a zero height from dividing by zero or reporting no
    // rows.
    const int rowHeight = std::max(1, verticalHeader()->defaultSectionSize());
    return std::max(1, viewport()->height() / rowHeight);
}

int LineGrid::lastTop() const {
    // With 100 rows and 14 visible the last top is 86; it is 0 when all rows fit.
    return std::max(0, model_.rowCount() - fullyVisibleRows());
}

void LineGrid::setTop(int row) {
    // Rows published since the last layout are not in the scroll range yet.
    updateGeometries();
    // The row is clamped to the scroll range, so a too-large value lands on the last top.
    verticalScrollBar()->setValue(std::clamp(row, 0, std::max(0, verticalScrollBar()->maximum())));
    syncView();
}

void LineGrid::showEnd(bool selectLast) {
    model_.publish();
    hold_ = false;
    scrollToBottom();
    if (selectLast && model_.rowCount() > 0)
        setCurrentIndex(model_.index(model_.rowCount() - 1, 0));
    syncView();
}

bool LineGrid::scrollKey(int key) {
    const int top = firstVisibleRow();
    const int visible = fullyVisibleRows();
    const int last = lastTop();
    switch (key) {
    case Qt::Key_PageUp:
        // A page keeps one row in common: with top 50 and 14 visible, PageUp goes to 37 and
        // PageDown to 63, capped at the last top.
        if (top > 0)
            setTop(std::max(0, top - visible + 1));
        hold_ = true;
        return true;
    case Qt::Key_PageDown:
        if (top < last)
            setTop(std::min(last, top + visible - 1));
        // Hold is cleared only when the new top reached the last top, so following resumes only at
        // the very end.
        if (firstVisibleRow() >= last)
            hold_ = false;
        return true;
    case Qt::Key_Up:
        if (top > 0)
            setTop(top - 1);
        hold_ = true;
        return true;
    case Qt::Key_Down:
        if (top < last)
            setTop(top + 1);
        if (firstVisibleRow() >= last)
            hold_ = false;
        return true;
    case Qt::Key_Home:
        setTop(0);
        hold_ = true;
        return true;
    case Qt::Key_End:
        setTop(last);
        hold_ = false;
        return true;
    default:
        return false;
    }
}

void LineGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    if (!hold_)
        scrollToBottom();
    syncView();
}

void LineGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid()) {
            // x is measured from the cell's left edge less the text margin. Right clicks never
            // reach the view, so they leave the selection alone, and a click below the last row
            // does nothing.
            const int x = event->position().toPoint().x() - visualRect(index).left();
            emit rightClicked(index.row(), x - ViewCellDelegate::kTextMargin);
        }
        return;
    }
    QTableView::mousePressEvent(event);
}

void LineGrid::syncView() {
    model_.view().setTopRow(static_cast<std::size_t>(firstVisibleRow()));
    model_.view().setVisibleRows(static_cast<std::size_t>(fullyVisibleRows()));
}

void LineGrid::onPublished() {
    if (!hold_)
        scrollToBottom();
    syncView();
}

} // namespace veluna
