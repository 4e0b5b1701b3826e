/*
 * A read-only table for statistics counts with fixed cell sizes and colours taken from the
 * settings. setHeadings sets the rows and columns, creates any missing cells and fixes the widget
 * to fullSize(). setCounts then fills in the numbers. Enter on the current cell, or a
 * double-click, emits countChosen with that row and column.
 */
#include "StatisticsGrid.h"

#include "SettingsColor.h"
#include "TSettings.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace veluna {

StatisticsGrid::StatisticsGrid(const TSettings& settings, bool shadeHeadings, QWidget* parent)
    : QTableWidget(parent) {
    const QColor text = qColorOfSetting(settings.Colors.ColDXCCstat);
    const QColor back = qColorOfSetting(settings.Colors.ColBkDXCCstat);
    // The grid lines use the heading colour darkened by 30%, so they also follow the shading
    // choice.
    const QColor headings = shadeHeadings ? qColorOfSetting(settings.ColBkStatShade) : back;
    setStyleSheet(
        QStringLiteral("QTableWidget { color: %1; background-color: %2; gridline-color: %3; }"
                       "QHeaderView::section { color: %1; background-color: %4; padding: 2px 6px;"
                       " border: 1px solid %3; font-weight: bold; }"
                       "QTableCornerButton::section { background-color: %4; border: 1px solid %3; }")
            .arg(text.name(), back.name(), headings.darker(130).name(), headings.name()));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Scroll bars are turned off because setHeadings fixes the widget to a size that shows every
    // cell.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The double-click signal already carries (row, column), so it is forwarded straight to
    // countChosen.
    connect(this, &QTableWidget::cellDoubleClicked, this, &StatisticsGrid::countChosen);
}

// Each column is as wide as six digits or its heading, whichever is wider. For example, digits at
// 42 px and a heading hint of 60 px give 60 px. Every row is the font height plus 6.
void StatisticsGrid::setHeadings(const QStringList& rows, const QStringList& columns) {
    setRowCount(static_cast<int>(rows.size()));
    setColumnCount(static_cast<int>(columns.size()));
    setVerticalHeaderLabels(rows);
    setHorizontalHeaderLabels(columns);
    const int digits = fontMetrics().horizontalAdvance(QStringLiteral("000000"));
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, std::max(digits, horizontalHeader()->sectionSizeHint(c)));
    const int rowHeight = fontMetrics().height() + 6;
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, rowHeight);
    // Only missing cells are created, so cells that already exist keep their text when headings
    // are set again.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (!item(r, c)) {
                auto* cell = new QTableWidgetItem;
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                setItem(r, c, cell);
            }
    setFixedSize(fullSize());
}

// Extra rows or columns in values are ignored. Cells that values does not reach keep their old
// text. item() is assumed non-null, which holds after setHeadings.
void StatisticsGrid::setCounts(const std::vector<std::vector<long>>& values) {
    for (int r = 0; r < rowCount() && r < static_cast<int>(values.size()); ++r) {
        const auto& row = values[static_cast<std::size_t>(r)];
        for (int c = 0; c < columnCount() && c < static_cast<int>(row.size()); ++c)
            item(r, c)->setText(QString::number(row[static_cast<std::size_t>(c)]));
    }
}

// A missing cell gives 0, and so does text that does not parse as a number, because toLong returns
// 0 when it fails.
long StatisticsGrid::count(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text().toLong() : 0;
}

void StatisticsGrid::selectCell(int row, int column) {
    setCurrentCell(row, column);
}

// For example, an 80 px row header, three 50 px columns and a 1 px frame give 80 + 2 + 150 = 232
// px of width.
QSize StatisticsGrid::fullSize() const {
    int width = verticalHeader()->sizeHint().width() + 2 * frameWidth();
    for (int c = 0; c < columnCount(); ++c)
        width += columnWidth(c);
    int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
    for (int r = 0; r < rowCount(); ++r)
        height += rowHeight(r);
    return {width, height};
}

void StatisticsGrid::keyPressEvent(QKeyEvent* event) {
    // Enter is taken only when a cell is current. Otherwise the table's default key handling runs.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        emit countChosen(currentRow(), currentColumn());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace veluna
