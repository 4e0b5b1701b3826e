/*
 * A non-modal window of IOTA counts. Statistics are computed from the database and
 * settings_.IotaLast, award states are derived from them, and fill pushes both into the
 * StatisticsGrid and a panel of read-only tri-state boxes. Choosing a nonzero count opens the
 * CountListWindow with the references behind it, and Print hands a printout to the PagePrinter
 * with the status label as its status line. recount recomputes both after the database changes,
 * and retranslate resets every caption.
 */
#include "IotaStatisticsWindow.h"

#include "AwardPrintouts.h"
#include "AwardTitles.h"
#include "ByteText.h"
#include "CountListWindow.h"
#include "IotaDatabase.h"
#include "LanguageText.h"
#include "StatisticsGrid.h"
#include "TSettings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace veluna {

namespace {

// The "#" column comes before the six count columns.
constexpr int kReferencesColumn = 0;
// Award boxes per row of the panel; the sixth award (index 5) goes to row 1, column 1.
constexpr int kAwardColumns = 4;

// A box the program sets and the operator only reads: a click, a key or a shortcut leaves it as it is.
class ShownStateBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // Leaving nextCheckState empty keeps a toggle from changing the state; only setCheckState
    // does.
    void nextCheckState() override {}
};

// Reached is checked, within reach partly checked, out of reach unchecked.
Qt::CheckState checkState(AwardState state) {
    switch (state) {
    case AwardState::Reached:
        return Qt::Checked;
    case AwardState::WithinReach:
        return Qt::PartiallyChecked;
    case AwardState::OutOfReach:
        return Qt::Unchecked;
    }
    return Qt::Unchecked;
}

} // namespace

IotaStatisticsWindow::IotaStatisticsWindow(const IotaDatabase& database, const TSettings& settings,
                                           const LanguageText& texts, const ByteText& text,
                                           PagePrinter& printer, QWidget* parent)
    : CountsWindow(parent), database_(database), settings_(settings), texts_(texts), text_(text),
      printer_(printer) {
    setObjectName(QStringLiteral("IotaStatisticsWindow"));
    setModal(false);
    grid_ = new StatisticsGrid(settings, true, this);
    panel_ = new QGroupBox(this);
    auto* boxes = new QGridLayout(panel_);
    // Computed before the boxes are made, since one box is created per award state.
    statistics_ = IotaStatistics::compute(database_, settings_.IotaLast);
    awards_ = IotaAwardStates::compute(statistics_);
    for (std::size_t i = 0; i < awards_.size(); ++i) {
        auto* box = new ShownStateBox(text_.toDisplay(awards_[i].name), panel_);
        // Tri-state so that WithinReach can be shown as partly checked.
        box->setTristate(true);
        // Shown, never changed by hand: the boxes take neither clicks nor keys.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
        // Index i goes to row i / 4 and column i % 4.
        boxes->addWidget(box, static_cast<int>(i) / kAwardColumns, static_cast<int>(i) % kAwardColumns);
        boxes_.push_back(box);
    }
    print_ = new QPushButton(this);
    status_ = new QLabel(this);
    list_ = new CountListWindow(settings, texts, text, printer, this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(status_, 1);
    buttons->addWidget(print_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 0, Qt::AlignHCenter);
    layout->addWidget(panel_);
    layout->addLayout(buttons);
    // The window takes the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(grid_, &StatisticsGrid::countChosen, this, &IotaStatisticsWindow::openList);
    connect(print_, &QPushButton::clicked, this, &IotaStatisticsWindow::printTable);
    // Headings are set before the counts are filled.
    retranslate();
    fill();
    // Column 0 is the "#" column, so a count column sits one place to the right of its StatColumn
    // value.
    grid_->selectCell(0, 1 + static_cast<int>(StatColumn::NotWorked));
}

void IotaStatisticsWindow::recount() {
    statistics_ = IotaStatistics::compute(database_, settings_.IotaLast);
    awards_ = IotaAwardStates::compute(statistics_);
    fill();
}

void IotaStatisticsWindow::fill() {
    // One line per statistics row: the references count, then one count per column in kStatColumns
    // order, matching the headings retranslate sets.
    std::vector<std::vector<long>> values;
    for (int row = 0; row < kIotaStatRows; ++row) {
        const IotaRowCounts& counts = statistics_.row(row);
        std::vector<long>& line = values.emplace_back();
        line.push_back(counts.references);
        for (const StatColumn column : kStatColumns)
            line.push_back(counts.counts.value(column));
    }
    grid_->setCounts(values);
    // Only as many boxes are set as both lists hold.
    for (std::size_t i = 0; i < awards_.size() && i < boxes_.size(); ++i)
        boxes_[i]->setCheckState(checkState(awards_[i].state));
}

void IotaStatisticsWindow::retranslate() {
    setWindowTitle(text_.toDisplay(AwardTitles::iotaStatistics(texts_)));
    QStringList rows;
    for (int row = 0; row < kIotaStatRows; ++row)
        rows << QString::fromStdString(IotaStatistics::rowLabel(row));
    QStringList columns{QStringLiteral("#")};
    for (const StatColumn column : kStatColumns)
        columns << QString::fromLatin1(statColumnHeading(column));
    grid_->setHeadings(rows, columns);
    // The panel title and the Print caption come from the language texts.
    panel_->setTitle(text_.toDisplay(texts_[112]));
    print_->setText(text_.toDisplay(texts_[88]));
    list_->retranslate();
}

void IotaStatisticsWindow::openList(int row, int column) {
    // Rejects rows at or past isTotal, the "#" column and columns past the count columns; grid
    // column c then maps to kStatColumns[c - 1].
    if (row < 0 || row >= isTotal || column <= kReferencesColumn ||
        column > static_cast<int>(std::size(kStatColumns)))
        return;
    // A zero count opens no list.
    if (grid_->count(row, column) == 0)
        return;
    const StatColumn stat = kStatColumns[column - 1];
    list_->showList(AwardTitles::iotaList(texts_, row, stat), statistics_.list(row, stat),
                    AwardPrintouts::kReferencesPerLine, PrintedDatabase::Iota);
}

void IotaStatisticsWindow::printTable() {
    // The printer reads and writes the status label through this pair of callbacks.
    const StatusLine status{[this] { return status_->text(); },
                            [this](const QString& t) { status_->setText(t); }};
    printer_.print(AwardPrintouts::iotaStatistics(statistics_, awards_, texts_), this, PrintedDatabase::Iota,
                   status);
}

} // namespace veluna
