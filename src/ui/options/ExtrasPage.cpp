/*
 * Builds the Extras page from three single-selection grids of kRows rows, each in its own group
 * box and sized exactly to its columns. loadGrids copies the settings lists into the cells, with
 * blanks past each list's end, on fill and again on every beginShowing. take hands the converted
 * cell texts to the form as row lists of exactly kRows entries. The page filters each grid's
 * viewport so that every line editor a grid creates gets a length limit and upper-casing before
 * use. selectLinkCell lets the dialog point at one link row.
 */
#include "ExtrasPage.h"

#include "PageWidgets.h"
#include "TextUtil.h"
#include "UpperCaseTyping.h"

#include <QChildEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace veluna {

namespace {

// What the settings keep of a list entry: a call of 12 characters, a prefix of 4.
constexpr int kCallLength = 12;
// The prefix editor accepts 4 characters and every call editor accepts 12.
constexpr int kPrefixLength = 4;
constexpr int kLinkCallColumn = 0;
constexpr int kLinkPrefixColumn = 1;

// Each grid gets the group's only layout. Rows are fixed at the font height plus 6, so they cannot
// be resized.
QTableWidget* grid(QGroupBox* group, const char* name, int columns) {
    auto* table = namedWidget<QTableWidget>(name, ExtrasPage::kRows, columns, group);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Turned off because fitColumns makes the grid exactly as wide as its columns.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(table);
    return table;
}

// The columns at their widths, and the grid as wide as its row numbers, its columns and its scroll bar.
void fitColumns(QTableWidget& table, std::initializer_list<int> widths) {
    // For example, frame 1, row header 30, scroll bar 16 and columns of 100 and 45 give 2 + 30 +
    // 16 + 145 = 193.
    int width = 2 * table.frameWidth() + table.verticalHeader()->sizeHint().width() +
                table.verticalScrollBar()->sizeHint().width();
    int column = 0;
    for (int w : widths) {
        // Widths are applied to columns 0, 1 and so on, in the order listed.
        table.setColumnWidth(column++, w);
        width += w;
    }
    table.setFixedWidth(width);
}

void setCell(QTableWidget& table, int row, int column, const QString& text) {
    // Reuses an existing item, so repeated loads only change text. Rows with no entry still get an
    // item holding empty text.
    if (QTableWidgetItem* item = table.item(row, column))
        item->setText(text);
    else
        table.setItem(row, column, new QTableWidgetItem(text));
}

} // namespace

ExtrasPage::ExtrasPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
    linkGroup_ = namedWidget<QGroupBox>("linkGroup", this);
    links_ = grid(linkGroup_, "dxccLinks", 2);
    seekGroup_ = namedWidget<QGroupBox>("seekGroup", this);
    seekCalls_ = grid(seekGroup_, "seekCalls", 1);
    seekCalls_->horizontalHeader()->hide();
    noAlarmGroup_ = namedWidget<QGroupBox>("noAlarmGroup", this);
    noAlarmCalls_ = grid(noAlarmGroup_, "noAlarmCalls", 1);
    noAlarmCalls_->horizontalHeader()->hide();
    // Each grid as wide as its columns: a call of twelve characters, a prefix of four.
    const QFontMetrics metrics = links_->fontMetrics();
    // The width of twelve "W" characters. The prefix column gets one more "W" than its limit.
    const int callWidth = metrics.horizontalAdvance(QString(kCallLength, QLatin1Char('W')));
    const int prefixWidth = metrics.horizontalAdvance(QString(kPrefixLength + 1, QLatin1Char('W')));
    fitColumns(*links_, {callWidth, prefixWidth});
    fitColumns(*seekCalls_, {callWidth});
    fitColumns(*noAlarmCalls_, {callWidth});

    // Cell editors are made by the grids as editing starts; each one is caught as it appears on its grid.
    for (QTableWidget* table : {links_, seekCalls_, noAlarmCalls_})
        table->viewport()->installEventFilter(this);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(linkGroup_);
    layout->addWidget(seekGroup_);
    layout->addWidget(noAlarmGroup_);
    layout->addStretch(1);
}

void ExtrasPage::fill() {
    loadGrids();
}

void ExtrasPage::beginShowing() {
    // Reloads the grids on each showing, so edits left from an earlier showing that were not taken
    // are dropped.
    loadGrids();
}

void ExtrasPage::loadGrids() {
    const TSettings& s = settings();
    const ByteText& text = context().text;
    for (int row = 0; row < kRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        // Only the first kRows entries of a longer list are shown.
        const bool link = r < s.DxccLinks.size();
        setCell(*links_, row, kLinkCallColumn, link ? text.toDisplay(trim(s.DxccLinks[r].Call)) : QString());
        setCell(*links_, row, kLinkPrefixColumn,
                link ? text.toDisplay(trim(s.DxccLinks[r].Prefix)) : QString());
        setCell(*seekCalls_, row, 0,
                r < s.SeekCalls.size() ? text.toDisplay(trim(s.SeekCalls[r])) : QString());
        setCell(*noAlarmCalls_, row, 0,
                r < s.NoAlarmCalls.size() ? text.toDisplay(trim(s.NoAlarmCalls[r])) : QString());
    }
}

void ExtrasPage::take(OptionsForm& form) const {
    // assign resets each list to kRows empty entries, so the lists always have full length, blank
    // rows included.
    form.dxccLinkRows.assign(kRows, {});
    form.seekCallRows.assign(kRows, {});
    form.noAlarmCallRows.assign(kRows, {});
    for (int row = 0; row < kRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        // Cell texts are passed on as typed; only the conversion from input is applied here.
        form.dxccLinkRows[r] = {cellText(*links_, row, kLinkCallColumn),
                                cellText(*links_, row, kLinkPrefixColumn)};
        form.seekCallRows[r] = cellText(*seekCalls_, row, 0);
        form.noAlarmCallRows[r] = cellText(*noAlarmCalls_, row, 0);
    }
}

std::string ExtrasPage::cellText(const QTableWidget& grid, int row, int column) const {
    const QTableWidgetItem* item = grid.item(row, column);
    // A cell without an item reads as an empty string.
    return item ? context().text.fromInput(item->text()) : std::string();
}

void ExtrasPage::retranslate() {
    linkGroup_->setTitle(lang(225));
    seekGroup_->setTitle(lang(224));
    noAlarmGroup_->setTitle(lang(226));
    // Only the link grid gets labels; the other two grids have their headers hidden.
    links_->setHorizontalHeaderLabels({lang(253), QStringLiteral("DXCC")});
}

void ExtrasPage::selectLinkCell(int row) {
    // Rows outside 0..kRows-1 are ignored.
    if (row < 0 || row >= kRows)
        return;
    links_->setCurrentCell(row, kLinkPrefixColumn);
    links_->scrollToItem(links_->item(row, kLinkPrefixColumn));
    links_->setFocus();
}

bool ExtrasPage::eventFilter(QObject* watched, QEvent* event) {
    // ChildPolished arrives once a new child of a watched viewport is ready. qobject_cast gives
    // null for children that are not line editors, and those are skipped.
    if (event->type() == QEvent::ChildPolished) {
        auto* editor = qobject_cast<QLineEdit*>(static_cast<QChildEvent*>(event)->child());
        // At most one grid owns the watched viewport, so each editor is prepared once at most.
        for (QTableWidget* table : {links_, seekCalls_, noAlarmCalls_})
            if (editor && watched == table->viewport())
                prepareEditor(*table, *editor);
    }
    // Always passes the event on; the filter never consumes it.
    return OptionsPage::eventFilter(watched, event);
}

void ExtrasPage::prepareEditor(QTableWidget& grid, QLineEdit& editor) {
    // Decided by the grid's current column when the editor appears: the prefix column of the link
    // grid gets 4, every other cell 12.
    const bool prefix = &grid == links_ && grid.currentColumn() == kLinkPrefixColumn;
    editor.setMaxLength(prefix ? kPrefixLength : kCallLength);
    upperCaseWhileTyping(editor);
}

} // namespace veluna
