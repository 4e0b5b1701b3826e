/*
 * Draws one page of archive records as a fixed-pitch grid. Row 0 is the header on the palette's
 * button colour, and rows 1 onward are the records, with the selected one drawn in text and
 * background colours swapped. Each setter stores its value and schedules a repaint, so they can be
 * called in any order. Painting, sizeHint and rowAt all use rowHeight, which keeps clicks and
 * drawn rows aligned. A press maps its point to a row and emits rowClicked only for a record row.
 */
#include "ArchivePage.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>

namespace veluna {

namespace {

constexpr int kMargin = 3;
constexpr int kColumns = 80; // the widest record line the page shows in full

} // namespace

ArchivePage::ArchivePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("archivePage"));
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
}

void ArchivePage::setColours(const QColor& text, const QColor& background) {
    text_ = text;
    background_ = background;
    update();
}

void ArchivePage::setHeader(const QString& header) {
    header_ = header;
    update();
}

void ArchivePage::setRows(const QStringList& rows, int selectedRow) {
    rows_ = rows;
    selected_ = selectedRow;
    update();
}

int ArchivePage::rowHeight() const {
    // Two pixels more than the font height so lines do not touch; the header and every record row
    // use this height.
    return fontMetrics().height() + 2;
}

int ArchivePage::rowAt(const QPoint& point) const {
    // Integer division by the row height: with a height of 16, y = 40 gives row 2. The header (row
    // 0) and rows past the last record both give 0, so callers read 0 as no record.
    const int row = point.y() / rowHeight();
    return row >= 1 && row <= rows_.size() ? row : 0;
}

QSize ArchivePage::sizeHint() const {
    // The width of 80 'W' glyphs plus both margins, and a height for the header plus kRows record
    // rows even when fewer rows are set.
    return {fontMetrics().horizontalAdvance(QString(kColumns, QLatin1Char('W'))) + 2 * kMargin,
            (kRows + 1) * rowHeight()};
}

void ArchivePage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int h = rowHeight();
    const int baseline = fontMetrics().ascent() + 1;
    p.fillRect(rect(), background_);
    p.fillRect(QRect(0, 0, width(), h), palette().color(QPalette::Button));
    p.setPen(Qt::black);
    p.drawText(kMargin, baseline, header_);
    for (int i = 0; i < rows_.size(); ++i) {
        const QRect line(0, (i + 1) * h, width(), h);
        // selected_ counts from 1 as rowAt does, so record i is row i + 1 and a selection of 0
        // highlights nothing.
        const bool selected = i + 1 == selected_;
        p.fillRect(line, selected ? text_ : background_);
        p.setPen(selected ? background_ : text_);
        p.drawText(kMargin, line.top() + baseline, rows_[i]);
    }
}

void ArchivePage::mousePressEvent(QMouseEvent* event) {
    setFocus();
    // Focus is taken on every press, header included, but only a record row emits rowClicked.
    if (const int row = rowAt(event->position().toPoint()))
        emit rowClicked(row);
}

} // namespace veluna
