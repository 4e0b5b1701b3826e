/*
 * Shows the DXCC statistics of one group (current, deleted or all) in a grid. recount computes
 * DxccStatistics from the database for the display, and fill copies the chosen group's rows into
 * the grid. Clicking a count opens the matching list in a child CountListWindow. The radio buttons
 * drive setGroup, and setGroup also checks the matching button, so both paths end in a fill.
 * Printing uses the same statistics and group, with the status label as the printer's status line.
 */
#include "DxccStatisticsWindow.h"

#include "AwardPrintouts.h"
#include "AwardTitles.h"
#include "ByteText.h"
#include "CountListWindow.h"
#include "DxccDatabase.h"
#include "LanguageText.h"
#include "StatisticsGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace veluna {

DxccStatisticsWindow::DxccStatisticsWindow(const DxccDatabase& database, DxccDisplay display,
                                           const TSettings& settings, const LanguageText& texts,
                                           const ByteText& text, PagePrinter& printer, QWidget* parent)
    : CountsWindow(parent), database_(database), display_(display), texts_(texts), text_(text),
      printer_(printer) {
    setObjectName(QStringLiteral("DxccStatisticsWindow"));
    setModal(false);
    grid_ = new StatisticsGrid(settings, false, this);
    current_ = new QRadioButton(this);
    deleted_ = new QRadioButton(this);
    all_ = new QRadioButton(this);
    // Current is checked before the toggled connections exist, so this triggers no fill here.
    current_->setChecked(true);
    print_ = new QPushButton(this);
    status_ = new QLabel(this);
    list_ = new CountListWindow(settings, texts, text, printer, this);

    auto* groups = new QHBoxLayout;
    groups->addWidget(current_);
    groups->addWidget(deleted_);
    groups->addWidget(all_);
    groups->addStretch(1);
    groups->addWidget(print_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(groups);
    layout->addWidget(status_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const std::pair<QRadioButton*, DxccGroup> choices[] = {
        {current_, DxccGroup::Current}, {deleted_, DxccGroup::Deleted}, {all_, DxccGroup::All}};
    for (const auto& [button, group] : choices)
        connect(button, &QRadioButton::toggled, this, [this, group = group](bool on) {
            if (on)
                setGroup(group);
        });
    connect(grid_, &StatisticsGrid::countChosen, this, &DxccStatisticsWindow::openList);
    connect(print_, &QPushButton::clicked, this, &DxccStatisticsWindow::printTable);
    retranslate();
    // The headings are set before the first counts, and the cursor then starts on the NotWorked
    // cell of the first row.
    recount();
    grid_->selectCell(0, static_cast<int>(StatColumn::NotWorked));
}

QRadioButton& DxccStatisticsWindow::groupButton(DxccGroup group) {
    switch (group) {
    case DxccGroup::Current:
        return *current_;
    case DxccGroup::Deleted:
        return *deleted_;
    case DxccGroup::All:
        return *all_;
    }
    // Not reached for the three enum values; it gives every path a return.
    return *current_;
}

void DxccStatisticsWindow::setDisplay(DxccDisplay display) {
    display_ = display;
    // Only the captions change here; the counts are computed again only by recount.
    retranslate();
}

void DxccStatisticsWindow::setGroup(DxccGroup group) {
    group_ = group;
    // Checking the button re-enters setGroup through the toggled handler, and this check stops
    // further recursion because the button is checked by then.
    if (!groupButton(group).isChecked())
        groupButton(group).setChecked(true);
    fill();
}

void DxccStatisticsWindow::recount() {
    statistics_ = DxccStatistics::compute(database_.records(), display_);
    fill();
}

void DxccStatisticsWindow::fill() {
    std::vector<std::vector<long>> values;
    // One grid line per statistics row, each holding the values of kStatColumns in order, so grid
    // column i is kStatColumns[i], as openList assumes.
    for (int row = 0; row < kDxccStatRows; ++row) {
        const StatCounts counts = statistics_.counts(group_, row);
        std::vector<long>& line = values.emplace_back();
        for (const StatColumn column : kStatColumns)
            line.push_back(counts.value(column));
    }
    grid_->setCounts(values);
}

void DxccStatisticsWindow::retranslate() {
    setWindowTitle(text_.toDisplay(AwardTitles::dxccStatistics(texts_, display_)));
    QStringList rows;
    for (int row = 0; row < kDxccStatRows; ++row)
        rows << text_.toDisplay(DxccStatistics::rowLabel(row, texts_));
    QStringList columns;
    for (const StatColumn column : kStatColumns)
        columns << QString::fromLatin1(statColumnHeading(column));
    grid_->setHeadings(rows, columns);
    current_->setText(text_.toDisplay(texts_[97]));
    deleted_->setText(text_.toDisplay(texts_[98]));
    all_->setText(text_.toDisplay(texts_[99]));
    print_->setText(text_.toDisplay(texts_[88]));
    list_->retranslate();
}

void DxccStatisticsWindow::openList(int row, int column) {
    // Rows outside 0 to dsBands - 1 and columns outside kStatColumns are ignored, and so are zero
    // counts, so only a non-empty list opens.
    if (row < 0 || row >= dsBands || column < 0 || column >= static_cast<int>(std::size(kStatColumns)))
        return;
    if (grid_->count(row, column) == 0)
        return;
    const StatColumn stat = kStatColumns[column];
    list_->showList(AwardTitles::dxccList(texts_, row, stat), statistics_.list(group_, row, stat),
                    AwardPrintouts::kPrefixesPerLine, PrintedDatabase::Dxcc);
}

void DxccStatisticsWindow::printTable() {
    // The status line reads and replaces the text of status_ through these callbacks, which lets
    // the printer use the label in this window.
    const StatusLine status{[this] { return status_->text(); },
                            [this](const QString& t) { status_->setText(t); }};
    printer_.print(AwardPrintouts::dxccStatistics(statistics_, group_, display_, texts_), this,
                   PrintedDatabase::Dxcc, status);
}

} // namespace veluna
