/*
 * Shows a list of strings in a read-only grid of kPerRow columns, filled row by row, with OK and
 * Print below it. showList stores the title, items and print settings, sizes every column to the
 * widest item and calls layOut, which fixes the window size from the row count. resizeEvent then
 * places the grid and centres the two buttons in the kWindowExtra strip below it. Print reads the
 * stored copies, and every hide clears the cells, items and title.
 */
#include "CountListWindow.h"

#include "AwardPrintouts.h"
#include "ByteText.h"
#include "LanguageText.h"
#include "ScreenFit.h"
#include "SettingsColor.h"
#include "TSettings.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>

namespace veluna {

namespace {

constexpr int kMargin = 8;
constexpr int kButtonGap = 8;

} // namespace

CountListWindow::CountListWindow(const TSettings& settings, const LanguageText& texts, const ByteText& text,
                                 PagePrinter& printer, QWidget* parent)
    : QDialog(parent), texts_(texts), text_(text), printer_(printer) {
    setObjectName(QStringLiteral("CountListWindow"));
    setModal(false);
    grid_ = new QTableWidget(this);
    grid_->setColumnCount(kPerRow);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setFrameShape(QFrame::NoFrame);
    // Grid lines use the list background passed through darker(125), which divides the colour's
    // value by 1.25 and gives a slightly darker shade of the same colour.
    grid_->setStyleSheet(
        QStringLiteral("QTableWidget { color: %1; background-color: %2; gridline-color: %3; }")
            .arg(qColorOfSetting(settings.Colors.ColDXCClist).name(),
                 qColorOfSetting(settings.Colors.ColBkDXCClist).name(),
                 qColorOfSetting(settings.Colors.ColBkDXCClist).darker(125).name()));
    // Each row is the font height plus 4 pixels. A minimum section size of 1 lets a small font
    // keep that height, and the Fixed resize modes keep the operator from resizing rows or
    // columns.
    const int rowHeight = fontMetrics().height() + 4;
    grid_->verticalHeader()->setMinimumSectionSize(1);
    grid_->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    print_ = new QPushButton(this);
    connect(ok_, &QPushButton::clicked, this, &QDialog::close);
    connect(print_, &QPushButton::clicked, this, &CountListWindow::printList);
    retranslate();
}

void CountListWindow::retranslate() {
    print_->setText(text_.toDisplay(texts_[88]));
    if (!title_.empty())
        setWindowTitle(text_.toDisplay(title_));
}

void CountListWindow::showList(const std::string& title, const std::vector<std::string>& items,
                               std::size_t printPerLine, PrintedDatabase database) {
    title_ = title;
    items_ = items;
    printPerLine_ = printPerLine;
    database_ = database;
    setWindowTitle(text_.toDisplay(title));
    grid_->clearContents();
    grid_->setRowCount(rowsFor(items.size()));
    // Every column gets one shared width: the wider of "WWWW" and the widest item, plus 12 pixels.
    // A list of short prefixes therefore gets WWWW's width + 12 in every column.
    int cellWidth = fontMetrics().horizontalAdvance(QStringLiteral("WWWW"));
    for (const std::string& item : items)
        cellWidth = std::max(cellWidth, fontMetrics().horizontalAdvance(text_.toDisplay(item)));
    grid_->horizontalHeader()->setDefaultSectionSize(cellWidth + 12);
    for (int c = 0; c < kPerRow; ++c)
        grid_->setColumnWidth(c, cellWidth + 12);
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* cell = new QTableWidgetItem(text_.toDisplay(items[i]));
        cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // Item i goes to row i / 15 and column i % 15. For example, index 16 lands at row 1,
        // column 1, and 16 items give rowsFor = 2 rows.
        grid_->setItem(static_cast<int>(i / kPerRow), static_cast<int>(i % kPerRow), cell);
    }
    layOut();
    show();
    raise();
    activateWindow();
}

void CountListWindow::layOut() {
    const int rowHeight = grid_->verticalHeader()->defaultSectionSize();
    // Worked example: 30 items with 20-pixel rows make 2 rows, so the grid is 45 high and the
    // window 117. The width always reserves room for a vertical scroll bar.
    const int gridHeight = grid_->rowCount() * rowHeight + kGridExtra;
    const int gridWidth = kPerRow * grid_->horizontalHeader()->defaultSectionSize() +
                          grid_->verticalScrollBar()->sizeHint().width();
    int height = gridHeight + kWindowExtra;
    // A list taller than the screen keeps its buttons on it and scrolls.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        // The frame is the decoration height, frameGeometry minus geometry, clamped at 0. Taking
        // it off keeps the whole window, title bar included, within the available height.
        const int frame = std::max(0, frameGeometry().height() - geometry().height());
        height = std::min(height, screen->availableGeometry().height() - frame);
    }
    // setFixedSize sets off resizeEvent, which places the grid and the buttons inside the new
    // size.
    setFixedSize(gridWidth + 2 * kMargin, height);
    keepOnScreen(*this);
}

void CountListWindow::resizeEvent(QResizeEvent* event) {
    // The grid on top, the buttons centred in the strip below it.
    const int gridHeight = std::max(0, height() - kWindowExtra);
    grid_->setGeometry(kMargin, kMargin, width() - 2 * kMargin, gridHeight);
    // Both buttons share the larger of the two size hints, and are at least 88 pixels wide.
    const QSize button = ok_->sizeHint().expandedTo(print_->sizeHint()).expandedTo(QSize(88, 0));
    // The buttons are centred in the strip below the grid, less the top margin. For a 72-pixel
    // strip and 30-pixel buttons, the buttons start 17 pixels below the grid.
    const int buttonsTop = kMargin + gridHeight + (kWindowExtra - kMargin - button.height()) / 2;
    const int buttonsLeft = (width() - 2 * button.width() - kButtonGap) / 2;
    ok_->setGeometry(buttonsLeft, buttonsTop, button.width(), button.height());
    print_->setGeometry(buttonsLeft + button.width() + kButtonGap, buttonsTop, button.width(),
                        button.height());
    QDialog::resizeEvent(event);
}

void CountListWindow::printList() {
    printer_.print(AwardPrintouts::countList(title_, items_, printPerLine_), this, database_);
}

void CountListWindow::hideEvent(QHideEvent* event) {
    // Every way of hiding, whether OK, Escape or the close button, empties the list, so the next
    // showList starts from a blank grid.
    empty();
    QDialog::hideEvent(event);
}

void CountListWindow::empty() {
    grid_->clearContents();
    grid_->setRowCount(0);
    items_.clear();
    title_.clear();
    setWindowTitle(QString());
}

} // namespace veluna
