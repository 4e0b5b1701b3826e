/*
 * Edits a WorkingColors copy of the stored colours and transparency, shown as a one-column table
 * whose rows paint in their own text and background colours through ViewCellDelegate. Moving to
 * another row updates which buttons are enabled and whether the transparent box appears. The
 * colour buttons open a QColorDialog whose chosen colour goes into the working copy and whose
 * custom slots return to customColors_ when it closes. take writes the working copy and the custom
 * slots into the form; nothing reaches the settings before that.
 */
#include "ColorsPage.h"
#include "SettingsColor.h"

#include "CustomColorSlots.h"
#include "PageWidgets.h"
#include "ViewCellDelegate.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace veluna {

namespace {

// An empty slot of the settings shows as the picker's own empty slot, white.
QColor slotColor(const std::string& text) {
    // A slot whose text gives no colour shows as white.
    const auto color = customColorOfText(text);
    return color ? qColorOfSetting(*color) : QColor(Qt::white);
}

} // namespace

ColorsPage::ColorsPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
    group_ = new QGroupBox(this);
    grid_ = namedWidget<QTableWidget>("colorGrid", WorkingColors::kRows, 1, group_);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    // Rows are four pixels taller than a line of the font.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With no edit triggers, the delegate's editor never opens on this grid.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setShowGrid(false);
    grid_->setItemDelegate(new ViewCellDelegate(grid_));
    for (int row = 0; row < WorkingColors::kRows; ++row)
        grid_->setItem(row, 0, new QTableWidgetItem);

    textButton_ = namedWidget<QPushButton>("textColor", group_);
    backgroundButton_ = namedWidget<QPushButton>("backgroundColor", group_);
    transparent_ = namedWidget<QCheckBox>("transparent", group_);
    defaults_ = namedWidget<QPushButton>("colorDefaults", group_);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(textButton_);
    buttons->addWidget(backgroundButton_);
    buttons->addWidget(transparent_);
    buttons->addStretch(1);
    buttons->addWidget(defaults_);
    auto* inner = new QGridLayout(group_);
    inner->addWidget(grid_, 0, 0);
    inner->addLayout(buttons, 0, 1);
    inner->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group_);

    connect(grid_, &QTableWidget::currentCellChanged, this, &ColorsPage::showRowControls);
    connect(textButton_, &QPushButton::clicked, this, [this] { pickColor(Layer::Text); });
    connect(backgroundButton_, &QPushButton::clicked, this, [this] { pickColor(Layer::Background); });
    connect(transparent_, &QCheckBox::clicked, this, &ColorsPage::transparentClicked);
    connect(defaults_, &QPushButton::clicked, this, &ColorsPage::defaultsClicked);
}

void ColorsPage::fill() {
    customColors_ = settings().CustomColors;
    takeWorkingColors();
    // fill selects the first row; beginShowing below keeps the current row.
    grid_->setCurrentCell(0, 0);
    showRowControls();
}

void ColorsPage::beginShowing() {
    // Reloads the working copy from the settings on each showing, while customColors_ keeps its
    // contents.
    takeWorkingColors();
    showRowControls();
}

void ColorsPage::takeWorkingColors() {
    working_ = WorkingColors(settings().Colors, settings().BkTransparent);
    showRows();
}

int ColorsPage::currentRow() const {
    return grid_->currentRow();
}

void ColorsPage::showRows() {
    // Where the working copy shows no background, the grid's base colour fills the cell.
    const QColor gridBackground = grid_->palette().color(QPalette::Base);
    for (int row = 0; row < WorkingColors::kRows; ++row) {
        QTableWidgetItem* item = grid_->item(row, 0);
        item->setForeground(qColorOfSetting(working_.text(row)));
        const auto background = working_.shownBackground(row);
        item->setBackground(background ? qColorOfSetting(*background) : gridBackground);
    }
}

void ColorsPage::showRowControls() {
    const int row = currentRow();
    // The transparent box appears only on rows that have a line kind.
    const bool lineKind = WorkingColors::lineKind(row).has_value();
    transparent_->setVisible(lineKind);
    transparent_->setChecked(lineKind && working_.isTransparent(row));
    textButton_->setEnabled(WorkingColors::textEditable(row));
    backgroundButton_->setEnabled(working_.backgroundEditable(row));
}

void ColorsPage::pickColor(Layer layer) {
    const int row = currentRow();
    // Without a current row there is nothing to colour.
    if (row < 0)
        return;
    // The custom slots are global to QColorDialog, so they are seeded from this page on every
    // pick.
    for (int slot = 0; slot < kCustomColorSlots; ++slot)
        QColorDialog::setCustomColor(slot, slotColor(customColors_[static_cast<std::size_t>(slot)]));
    const std::int32_t current =
        layer == Layer::Text ? working_.text(row) : working_.background(row).value_or(0xFFFFFF);
    auto* picker = namedWidget<QColorDialog>("colorPicker", qColorOfSetting(current), this);
    picker->setOption(QColorDialog::DontUseNativeDialog);
    // open() returns at once, so row and layer travel in the lambda captures, and the dialog
    // deletes itself when it closes.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QColorDialog::colorSelected, this, [this, row, layer](const QColor& color) {
        if (layer == Layer::Text)
            working_.setText(row, settingOfQColor(color));
        else
            working_.setBackground(row, settingOfQColor(color));
        showRows();
    });
    connect(picker, &QDialog::finished, this, [this] {
        // A slot the operator did not touch keeps its text, so an empty slot stays empty.
        for (int slot = 0; slot < kCustomColorSlots; ++slot) {
            std::string& text = customColors_[static_cast<std::size_t>(slot)];
            const QColor color = QColorDialog::customColor(slot);
            // Compared against the colour that was seeded, so only a slot the operator changed is
            // rewritten.
            if (color != slotColor(text))
                text = customColorText(slot, settingOfQColor(color));
        }
    });
    picker->open();
}

void ColorsPage::transparentClicked(bool transparent) {
    working_.setTransparent(currentRow(), transparent);
    showRows();
    showRowControls();
}

void ColorsPage::defaultsClicked() {
    // Custom colour slots are not affected by a restore.
    working_.restoreDefaults();
    showRows();
    showRowControls();
}

void ColorsPage::take(OptionsForm& form) const {
    form.values.Colors = working_.colors();
    form.values.BkTransparent = working_.transparent();
    form.values.CustomColors = customColors_;
}

void ColorsPage::retranslate() {
    group_->setTitle(lang(278));
    textButton_->setText(lang(282));
    backgroundButton_->setText(lang(283));
    transparent_->setText(lang(281));
    defaults_->setText(lang(280));
    // Row captions come from the language texts and are converted for display.
    for (int row = 0; row < WorkingColors::kRows; ++row)
        grid_->item(row, 0)->setText(
            context().text.toDisplay(WorkingColors::rowCaption(row, context().texts)));
}

} // namespace veluna
