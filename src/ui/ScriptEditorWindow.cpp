/*
 * A dialog holding a two-column grid of fixed labels and editable texts, with a terminal check box
 * and choice; every change to them sets modified_. edit loads a script from the folder, fills the
 * controls through present and opens the window; save collects shownScript and hands it to the
 * folder; reject asks before throwing changes away. present clears modified_ after filling,
 * because filling itself fires the change signals. takeTypedText commits a cell still being typed
 * into before the text is read or the question is asked.
 */
#include "ScriptEditorWindow.h"

#include "ByteText.h"
#include "LanguageText.h"
#include "ScriptFolder.h"
#include "UserNotifier.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace veluna {

namespace {

// Indexes into the language texts for the check box, Save, Cancel and the discard question.
constexpr int kLineTerminalBox = 138;
constexpr int kLineSave = 139;
constexpr int kLineCancel = 140;
constexpr int kLineDiscard = 143;

constexpr int kLabelColumn = 0;
constexpr int kTextColumn = 1;
// Wide enough for a connect line with a host name and a port without scrolling.
constexpr int kTextColumnCharacters = 44;

} // namespace

ScriptEditorWindow::ScriptEditorWindow(ScriptFolder& folder, const LanguageText& texts, const ByteText& text,
                                       UserNotifier& notifier, QWidget* parent)
    : QDialog(parent), folder_(folder), texts_(texts), text_(text), notifier_(notifier) {
    setObjectName(QStringLiteral("ScriptEditorWindow"));
    grid_ = new QTableWidget(ScriptEditorModel::kRows, 2, this);
    grid_->setObjectName(QStringLiteral("scriptGrid"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    // A minimum of 1 keeps the widths and heights set in sizeGrid from being raised to the
    // headers' default minimum.
    grid_->horizontalHeader()->setMinimumSectionSize(1);
    grid_->verticalHeader()->setMinimumSectionSize(1);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing on a selected cell start editing it directly.
    grid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // Tab leaves the grid for the check box and the buttons; the arrows move between the rows.
    grid_->setTabKeyNavigation(false);
    grid_->setWordWrap(false);
    for (int row = 0; row < ScriptEditorModel::kRows; ++row) {
        auto* label = new QTableWidgetItem(QString::fromLatin1(ScriptEditorModel::label(row)));
        // Enabled only: a label can be neither selected nor edited.
        label->setFlags(Qt::ItemIsEnabled);
        label->setTextAlignment(Qt::AlignCenter);
        // Button colours make the label column look like a row header.
        label->setBackground(palette().button());
        label->setForeground(palette().buttonText());
        grid_->setItem(row, kLabelColumn, label);
        grid_->setItem(row, kTextColumn, new QTableWidgetItem);
    }
    // The labels are fixed: the current cell always stays in the text column.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // A row of -1 comes when the current cell is cleared, as present does, and is left alone.
        if (row >= 0 && column == kLabelColumn)
            grid_->setCurrentCell(row, kTextColumn);
    });
    // itemChanged also fires for text set from code, which is why present clears the flag after
    // filling.
    connect(grid_, &QTableWidget::itemChanged, this, [this] { modified_ = true; });

    terminalBox_ = new QCheckBox(this);
    terminalBox_->setObjectName(QStringLiteral("terminalBox"));
    terminalChoice_ = new QComboBox(this);
    terminalChoice_->setObjectName(QStringLiteral("terminalChoice"));
    // Each entry's data is its terminal number; present and shownScript go through the data, not
    // the index.
    for (int terminal = 1; terminal <= 4; ++terminal)
        terminalChoice_->addItem(QString::number(terminal), terminal);
    connect(terminalBox_, &QCheckBox::toggled, this, [this](bool checked) {
        terminalChoice_->setEnabled(checked);
        modified_ = true;
    });
    connect(terminalChoice_, &QComboBox::currentIndexChanged, this, [this] { modified_ = true; });

    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("saveButton"));
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    // Enter belongs to the grid, where it ends the typing in a cell; it neither saves nor closes.
    for (QPushButton* button : {save_, cancel_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(save_, &QPushButton::clicked, this, &ScriptEditorWindow::save);
    // Cancel goes through reject, so it asks about unsaved changes like Esc and the close button.
    connect(cancel_, &QPushButton::clicked, this, &ScriptEditorWindow::reject);

    auto* terminal = new QHBoxLayout;
    terminal->addWidget(terminalBox_);
    terminal->addWidget(terminalChoice_);
    terminal->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    // The window takes exactly the layout's size, and the grid's size is fixed in sizeGrid, so the
    // window cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(grid_);
    layout->addLayout(terminal);
    layout->addLayout(buttons);
    sizeGrid();
    retranslate();
    // An empty script gives the controls a defined state before the first edit.
    present(ScriptEditorModel{});
}

// Sizes come from the grid's font: the label column two W's plus 16 pixels, the text column
// kTextColumnCharacters average characters, each row the font height plus 8; the grid gets exactly
// that plus its frame on both sides, so it never needs a scroll bar.
void ScriptEditorWindow::sizeGrid() {
    const QFontMetrics metrics(grid_->font());
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("WW")) + 16;
    const int textWidth = metrics.averageCharWidth() * kTextColumnCharacters;
    const int rowHeight = metrics.height() + 8;
    grid_->setColumnWidth(kLabelColumn, labelWidth);
    grid_->setColumnWidth(kTextColumn, textWidth);
    for (int row = 0; row < ScriptEditorModel::kRows; ++row)
        grid_->setRowHeight(row, rowHeight);
    const int frame = 2 * grid_->frameWidth();
    grid_->setFixedSize(labelWidth + textWidth + frame, ScriptEditorModel::kRows * rowHeight + frame);
}

void ScriptEditorWindow::retranslate() {
    // Before any script is named the title is left as it is.
    if (!name_.empty())
        setWindowTitle(text_.toDisplay(folder_.editorTitle(name_)));
    terminalBox_->setText(text_.toDisplay(texts_[kLineTerminalBox]));
    save_->setText(text_.toDisplay(texts_[kLineSave]));
    cancel_->setText(text_.toDisplay(texts_[kLineCancel]));
}

bool ScriptEditorWindow::edit(const std::string& name) {
    const std::optional<ScriptEditorModel> script = folder_.loadForEdit(name);
    if (!script)
        return false;
    name_ = name;
    // present comes before retranslate so the title uses the new name; a failed load returns
    // before either, leaving the window unchanged.
    present(*script);
    retranslate();
    // Typing starts in the first text cell.
    grid_->setCurrentCell(0, kTextColumn);
    grid_->setFocus();
    open();
    return true;
}

void ScriptEditorWindow::present(const ScriptEditorModel& script) {
    // A cell left open for typing when the window last closed goes away with the text it held.
    grid_->setCurrentItem(nullptr);
    for (int row = 0; row < ScriptEditorModel::kRows; ++row)
        grid_->item(row, kTextColumn)->setText(text_.toDisplay(script.cells[static_cast<std::size_t>(row)]));
    terminalBox_->setChecked(script.terminalChecked);
    terminalChoice_->setEnabled(script.terminalChecked);
    // A terminal outside 1 to 4 finds no entry, leaving the choice empty; shownScript then reads
    // 0.
    terminalChoice_->setCurrentIndex(terminalChoice_->findData(script.terminal));
    // Cleared last, because the fills above set the flag through the connected signals.
    modified_ = false;
}

void ScriptEditorWindow::takeTypedText() {
    const QModelIndex at = grid_->currentIndex();
    if (QWidget* typing = at.isValid() ? grid_->indexWidget(at) : nullptr)
        grid_->itemDelegate()->setModelData(typing, grid_->model(), at);
}

ScriptEditorModel ScriptEditorWindow::shownScript() {
    // Committed first so a cell still being typed into is included.
    takeTypedText();
    ScriptEditorModel script;
    for (int row = 0; row < ScriptEditorModel::kRows; ++row)
        script.cells[static_cast<std::size_t>(row)] = text_.fromInput(grid_->item(row, kTextColumn)->text());
    script.terminalChecked = terminalBox_->isChecked();
    script.terminal = terminalChoice_->currentData().toInt();
    return script;
}

bool ScriptEditorWindow::save() {
    // On failure modified_ stays set and the window stays open.
    if (!folder_.save(name_, shownScript()))
        return false;
    modified_ = false;
    // accept closes without passing through reject, so no question is asked.
    accept();
    return true;
}

void ScriptEditorWindow::reject() {
    // Committed first so text typed into a cell not yet left counts as a change for the question.
    takeTypedText();
    // A No to the question keeps the window open with its changes.
    if (modified_ && !notifier_.ask(BoxKind::Question, texts_[kLineDiscard]))
        return;
    QDialog::reject();
}

} // namespace veluna
