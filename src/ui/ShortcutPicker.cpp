/*
 * Dialog that lists the text shortcuts of the settings and sends one: the grid shows numbers 1 to
 * 9 beside the shortcut texts, and double-click, Return, Enter or the TX button call
 * sendSelected(). That method closes the dialog, then hands the 1-based number to the send
 * callback. refresh() reloads the texts, fonts and shortcuts and sizes the grid to fit them; it
 * runs in the constructor, from showOver() and on every show. The fixed-size layout then makes the
 * window just as large as grid and buttons.
 */
#include "ShortcutPicker.h"

#include "ByteText.h"
#include "FontMapping.h"
#include "LanguageText.h"
#include "TSettings.h"
#include "WindowPlacement.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace veluna {

namespace {

constexpr int kRows = 9;

bool japanese(const TSettings& settings) {
    return settings.Language == "JPN";
}

} // namespace

ShortcutPicker::ShortcutPicker(const TSettings& settings, const LanguageText& texts, const ByteText& text,
                               std::function<void(int)> send, QWidget* parent)
    : QDialog(parent), settings_(settings), texts_(texts), text_(text), send_(std::move(send)) {
    setObjectName(QStringLiteral("ShortcutPicker"));
    // refresh() reads settings_.Shortcut at indexes 0 to kRows − 1, one per row.
    grid_ = new QTableWidget(kRows, 2, this);
    grid_->setObjectName(QStringLiteral("shortcutGrid"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    // The sizes are set below; the style's minimum section size must not widen the number column.
    grid_->horizontalHeader()->setMinimumSectionSize(1);
    grid_->verticalHeader()->setMinimumSectionSize(1);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setWordWrap(false);
    grid_->setTextElideMode(Qt::ElideNone);
    grid_->installEventFilter(this);
    for (int row = 0; row < kRows; ++row) {
        // Column 0 holds the number shown to the operator, one more than the row; refresh() fills
        // column 1.
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setTextAlignment(Qt::AlignCenter);
        grid_->setItem(row, 0, number);
        grid_->setItem(row, 1, new QTableWidgetItem);
    }
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // The row is selected first, because sendSelected() reads the selection rather than the
        // clicked cell.
        grid_->selectRow(row);
        sendSelected();
    });

    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("closeButton"));
    // Only TX is the default button, so Return elsewhere in the dialog sends rather than closes.
    close_->setAutoDefault(false);
    tx_ = new QPushButton(this);
    tx_->setObjectName(QStringLiteral("txButton"));
    tx_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(tx_, &QPushButton::clicked, this, &ShortcutPicker::sendSelected);

    // The grid and the buttons are centred under each other; the window is as large as they need.
    auto* gridRow = new QHBoxLayout;
    gridRow->addStretch(1);
    gridRow->addWidget(grid_);
    gridRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close_);
    buttons->addWidget(tx_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    // SetFixedSize fixes the window to the layout's size hint, so it follows the grid size set by
    // refresh().
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(gridRow);
    layout->addLayout(buttons);
    refresh();
}

int ShortcutPicker::textColumnWidth(const std::vector<int>& textWidths) {
    const int widest = textWidths.empty() ? 0 : *std::max_element(textWidths.begin(), textWidths.end());
    // With widths 40, 90 and 60 the widest is 90: when that is no more than kMinTextColumnWidth
    // the minimum is used, otherwise 90 + kTextMargin, capped at kMaxTextColumnWidth; an empty
    // list gives the minimum.
    if (widest <= kMinTextColumnWidth)
        return kMinTextColumnWidth;
    return std::min(widest + kTextMargin, kMaxTextColumnWidth);
}

void ShortcutPicker::refresh() {
    const bool jpn = japanese(settings_);
    setWindowTitle(text_.toDisplay(texts_[264]));
    close_->setText(text_.toDisplay(texts_[36]));
    tx_->setText(text_.toDisplay(texts_[38]));
    // Under Japanese the shortcuts are shown in a bold fixed-pitch face; the buttons take the Japanese
    // window font. An empty font inherits the window's own.
    grid_->setFont(jpn ? mappedFont(TFontSetting{"Courier New", 10, true, false}, false) : QFont());
    const QFont buttonFont = jpn ? mappedFont(TFontSetting{"MS Gothic", 11, false, false}, true) : QFont();
    close_->setFont(buttonFont);
    tx_->setFont(buttonFont);

    const QFontMetrics metrics(grid_->font());
    std::vector<int> widths;
    for (int row = 0; row < kRows; ++row) {
        const QString shortcut = text_.toDisplay(settings_.Shortcut[static_cast<std::size_t>(row)]);
        grid_->item(row, 1)->setText(shortcut);
        widths.push_back(metrics.horizontalAdvance(shortcut));
    }
    const int textWidth = textColumnWidth(widths);
    grid_->setColumnWidth(0, kNumberColumnWidth);
    grid_->setColumnWidth(1, textWidth);
    // Rows are the font's height plus 4 pixels; with the frame added on both sides, the fixed grid
    // shows all rows and both columns without scroll bars.
    const int rowHeight = metrics.height() + 4;
    for (int row = 0; row < kRows; ++row)
        grid_->setRowHeight(row, rowHeight);
    const int frame = 2 * grid_->frameWidth();
    grid_->setFixedSize(kNumberColumnWidth + textWidth + frame, kRows * rowHeight + frame);

    // Each refresh starts with the first shortcut selected and the focus on the grid, so Return
    // sends shortcut 1 unless the operator moves.
    grid_->setCurrentCell(0, 0);
    grid_->selectRow(0);
    grid_->scrollToTop();
    grid_->setFocus();
    if (layout())
        layout()->activate();
}

void ShortcutPicker::showOver(const QWidget& main) {
    refresh();
    adjustSize();
    placeOverMainWindow(*this, main);
    show();
    raise();
    activateWindow();
}

int ShortcutPicker::selectedShortcut() const {
    const QList<QTableWidgetSelectionRange> ranges = grid_->selectedRanges();
    if (ranges.isEmpty())
        return 0;
    // Single row selection gives one range; its top row 0 is shortcut 1, and no selection gives 0,
    // which sendSelected() does not send.
    return ranges.first().topRow() + 1;
}

void ShortcutPicker::sendSelected() {
    const int index = selectedShortcut();
    // The window goes first: sending may wait for the connection, and the picker must not take a second
    // click meanwhile.
    accept();
    if (index > 0 && send_)
        send_(index);
}

void ShortcutPicker::showEvent(QShowEvent* event) {
    refresh();
    QDialog::showEvent(event);
}

bool ShortcutPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        // Return and Enter are consumed here and send the selected row; other keys go on to the
        // grid.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            sendSelected();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace veluna
