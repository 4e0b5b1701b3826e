/*
 * Builds and drives the node directory window: a QTableView over NodeDirectoryModel, a column of
 * buttons, a pie of server-type counts and a two-panel status bar. The window counts rows from 1
 * and converts them to the model's 0-based indexes at each grid call. Connecting goes through the
 * DirectoryConnect member, which reports back through the DirectoryPanel methods overridden here:
 * status text, the connect button's state and closing after a connect. Directory changes reach the
 * window through the model's directoryChanged signal, which refreshes the record count and the
 * pie. Closing first commits any open cell editor, then asks about unsaved edits.
 */
#include "NodeDirectoryWindow.h"

#include "ByteText.h"
#include "Connections.h"
#include "Engine.h"
#include "EngineParts.h"
#include "FontMapping.h"
#include "LanguageText.h"
#include "NodeDirectoryFile.h"
#include "NodeDirectoryModel.h"
#include "ServerTypePie.h"
#include "UserNotifier.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace veluna {

namespace {

// Indexes into the engine's language texts for the title, the Name, Host and Port headings, the
// Save and Close captions, and the save question.
constexpr int kLineTitle = 148;
constexpr int kLineName = 253;
constexpr int kLineHost = 146;
constexpr int kLinePort = 147;
constexpr int kLineSave = 37;
constexpr int kLineClose = 36;
constexpr int kLineSaveQuestion = 155;

// The buttons with the language entry of their caption (the connect button's follows the link).
constexpr struct {
    const char* name;
    int line;
} kButtons[] = {{"connect", 39}, {"insert", 157},     {"delete", 158},      {"append", 159},
                {"sort", 160},   {"save", kLineSave}, {"close", kLineClose}};

} // namespace

// The cell editor: no more characters than the field holds, and every change of the typed text told, so
// that the connect button can follow it.
class NodeCellDelegate : public QStyledItemDelegate {
public:
    NodeCellDelegate(std::function<void(const QString&)> edited, QObject* parent)
        : QStyledItemDelegate(parent), edited_(std::move(edited)) {
        // Forgets the open editor whenever the view closes it, so commitOpenCell does not act on
        // an editor that is already closed.
        connect(this, &QAbstractItemDelegate::closeEditor, this, [this] { open_ = nullptr; });
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        // The editor's maximum length is the column's field capacity, so typing stops at the
        // editor: one character in the server type column.
        editor->setMaxLength(NodeDirectoryModel::capacity(index.column()));
        editor->setAlignment(index.column() == static_cast<int>(NodeColumn::ServerType) ? Qt::AlignHCenter
                                                                                        : Qt::AlignLeft);
        // textEdited is emitted only for the operator's typing, not when setEditorData fills the
        // cell, so the callback sees real keystrokes only.
        QObject::connect(editor, &QLineEdit::textEdited, editor, [this](const QString& t) { edited_(t); });
        // open_ is a QPointer, so it turns null if the view deletes the editor in any other way.
        open_ = editor;
        return editor;
    }
    // A cell opens with its text selected, so that typing replaces it as in a spreadsheet.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        QStyledItemDelegate::setEditorData(editor, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->selectAll();
    }
    // The cell being edited takes its text now (the window closes, a button acts on the rows).
    void commitOpenCell() {
        if (!open_)
            return;
        QWidget* editor = open_;
        // open_ is cleared before the signals, so the closeEditor handler meets an empty pointer;
        // committing before closing lets the model take the text while the editor still exists.
        open_ = nullptr;
        emit commitData(editor);
        emit closeEditor(editor);
    }

private:
    std::function<void(const QString&)> edited_;
    mutable QPointer<QLineEdit> open_;
};

NodeDirectoryWindow::NodeDirectoryWindow(Engine& engine, const ByteText& text, UserNotifier& notifier,
                                         std::function<int()> currentTerminal, std::function<void()> leaving,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window), engine_(engine), text_(text), notifier_(notifier),
      directory_(engine.parts().nodeDirectory()), currentTerminal_(std::move(currentTerminal)),
      leaving_(std::move(leaving)),
      connect_(engine.settings(), engine.texts(), notifier, engine.connections().telnet(),
               engine.connections().scriptFolder(), engine.connections().scripts(),
               engine.connections().waiter()) {
    setObjectName(QStringLiteral("NodeDirectoryWindow"));
    // Column 1 has the fixed heading "Srv"; every column from 3 on takes the Port heading.
    model_ = std::make_unique<NodeDirectoryModel>(directory_, text_, [this](int column) {
        switch (column) {
        case 0:
            return lang(kLineName);
        case 1:
            return QStringLiteral("Srv");
        case 2:
            return lang(kLineHost);
        default:
            return lang(kLinePort);
        }
    });
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("directoryGrid"));
    grid_->setModel(model_.get());
    delegate_ =
        new NodeCellDelegate([this](const QString& typed) { setConnectEnabled(typed.size() > 6); }, grid_);
    grid_->setItemDelegate(delegate_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click connects; typing, F2 or a click on the current cell opens it for editing.
    grid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::SelectedClicked);
    grid_->verticalHeader()->hide();
    // Rows are the font height plus six pixels; the same height sizes the grid on the first open.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->horizontalHeader()->setHighlightSections(false);
    // The filter sees Insert and Delete on the grid before the view's own key handling.
    grid_->installEventFilter(this);
    connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            connectCurrentRow();
    });
    // Whatever the typing did to Connect, closing the editor enables it again.
    connect(grid_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this] { setConnectEnabled(true); });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { currentRowChanged(); });
    connect(model_.get(), &NodeDirectoryModel::directoryChanged, this, [this] { directoryChanged(); });

    auto* side = new QVBoxLayout;
    // The buttons are created without captions; retranslate sets them, and the connect button's
    // comes from RefreshDirectoryStatus.
    for (const auto& b : kButtons) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(b.name) + QStringLiteral("Button"));
        button->setAutoDefault(false);
        buttons_[b.name] = button;
        side->addWidget(button);
    }
    side->addStretch(1);
    pie_ = new ServerTypePie(this);
    side->addWidget(pie_, 0, Qt::AlignHCenter);
    connect(&button("connect"), &QPushButton::clicked, this, &NodeDirectoryWindow::connectCurrentRow);
    connect(&button("insert"), &QPushButton::clicked, this, &NodeDirectoryWindow::insertRow);
    connect(&button("delete"), &QPushButton::clicked, this, &NodeDirectoryWindow::deleteRow);
    connect(&button("append"), &QPushButton::clicked, this, &NodeDirectoryWindow::appendRow);
    connect(&button("sort"), &QPushButton::clicked, this, &NodeDirectoryWindow::sortRows);
    connect(&button("save"), &QPushButton::clicked, this, &NodeDirectoryWindow::save);
    // leaving_ runs only when close() succeeded, that is, when the save question was not
    // cancelled.
    connect(&button("close"), &QPushButton::clicked, this, [this] {
        if (close() && leaving_)
            leaving_();
    });

    auto* bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    status_ = new QLabel(bar);
    status_->setObjectName(QStringLiteral("connectStatus"));
    count_ = new QLabel(bar);
    count_->setObjectName(QStringLiteral("recordCount"));
    // The status panel gets three parts of the bar's width to the count's one.
    bar->addWidget(status_, 3);
    bar->addWidget(count_, 1);

    auto* body = new QHBoxLayout;
    body->addWidget(grid_, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->addLayout(body, 1);
    layout->addWidget(bar);

    // Only with the JPN language setting do the grid and its header get mapped fonts; otherwise
    // they keep the default.
    if (engine_.settings().Language == "JPN") {
        grid_->setFont(mappedFont(TFontSetting{"Courier New", 10, true, false}, true));
        grid_->horizontalHeader()->setFont(mappedFont(TFontSetting{"MS Gothic", 11, false, false}, true));
    }
    retranslate();
    directoryChanged();
    // The first visible row and the current row kept in the settings are restored once the rows
    // exist.
    placeRows(engine_.settings().TelnetTopRow, engine_.settings().TelnetRow);
}

NodeDirectoryWindow::~NodeDirectoryWindow() {
    // The destructor body runs before model_ is deleted but the grid, a child widget, outlives it,
    // so the view is detached first and never reads a deleted model.
    grid_->setModel(nullptr);
}

QString NodeDirectoryWindow::lang(int line) const {
    // Language lines are byte text and are converted for display.
    return text_.toDisplay(engine_.texts()[line]);
}

QPushButton& NodeDirectoryWindow::button(const char* name) const {
    // at() throws std::out_of_range for a name that is not in kButtons.
    return *buttons_.at(name);
}

QString NodeDirectoryWindow::statusText(int panel) const {
    return panel == 0 ? status_->text() : count_->text();
}

void NodeDirectoryWindow::retranslate() {
    setWindowTitle(lang(kLineTitle));
    for (const auto& b : kButtons)
        if (std::string(b.name) != "connect")
            button(b.name).setText(lang(b.line));
    model_->retranslate();
    RefreshDirectoryStatus();
    count_->setText(text_.toDisplay(directory_.recordCountText(engine_.texts())));
}

void NodeDirectoryWindow::open() {
    RefreshDirectoryStatus();
    count_->setText(text_.toDisplay(directory_.recordCountText(engine_.texts())));
    // Columns first fit their contents, then the name column is widened to at least eight and the
    // host column to at least fourteen 'W' widths: with 'W' at 10 pixels, host is at least 140.
    grid_->resizeColumnsToContents();
    QHeaderView& header = *grid_->horizontalHeader();
    const int name = header.sectionSize(0), host = header.sectionSize(2);
    const int wide = fontMetrics().horizontalAdvance(QLatin1Char('W'));
    header.resizeSection(0, std::max(name, wide * 8));
    header.resizeSection(2, std::max(host, wide * 14));
    if (!sized_) {
        // The first time: as wide as the columns, as high as twelve rows or the buttons and chart.
        sized_ = true;
        // At most sixteen rows set the height; with five nodes the grid is sized for five rows.
        const int rows = std::min(directory_.NodeCount(), 16);
        grid_->setMinimumSize(
            header.length() + grid_->verticalScrollBar()->sizeHint().width() + 2 * grid_->frameWidth(),
            header.sizeHint().height() + rows * grid_->verticalHeader()->defaultSectionSize() +
                2 * grid_->frameWidth());
        adjustSize();
        // The minimum served only to make adjustSize fit the grid; dropping it lets the operator
        // shrink the window.
        grid_->setMinimumSize(0, 0);
    }
    show();
    raise();
    activateWindow();
}

void NodeDirectoryWindow::RefreshDirectoryStatus() {
    const int row = currentRow();
    // Column 2 is the host of the current row, given as empty text when that row does not exist.
    const DirectoryStatus s = connect_.RefreshDirectoryStatus(currentTerminal_(), cell(row, 2));
    showLinkStatus(s.status, s.buttonCaption);
    setConnectEnabled(s.buttonEnabled);
}

void NodeDirectoryWindow::showLinkStatus(const std::string& status, const std::string& caption) {
    status_->setText(text_.toDisplay(status));
    button("connect").setText(text_.toDisplay(caption));
}

void NodeDirectoryWindow::showConnectStatus(const std::string& text) {
    status_->setText(text_.toDisplay(text));
}

void NodeDirectoryWindow::setConnectEnabled(bool enabled) {
    button("connect").setEnabled(enabled);
}

void NodeDirectoryWindow::closeAfterConnect() {
    // DirectoryConnect calls this after connecting; close() goes through closeEvent, so unsaved
    // edits are still asked about.
    close();
}

std::string NodeDirectoryWindow::cell(int row, int column) const {
    // Rows outside 1..count, such as row 1 of an empty directory, read as empty text.
    if (row < 1 || row > directory_.NodeCount())
        return {};
    return directory_.cellText(row, static_cast<NodeColumn>(column));
}

int NodeDirectoryWindow::currentRow() const {
    const QModelIndex index = grid_->currentIndex();
    // With no current cell the window acts on row 1.
    return index.isValid() ? index.row() + 1 : 1;
}

int NodeDirectoryWindow::topRow() const {
    // rowAt(0) is -1 when no row lies at the top of the viewport, which counts as row 1.
    return std::max(0, grid_->rowAt(0)) + 1;
}

void NodeDirectoryWindow::placeRows(int topRow, int currentRow) {
    const int rows = directory_.NodeCount();
    // Stored rows are clamped to the directory's size: a stored current row 40 with 25 nodes
    // becomes row 25.
    const int current = std::clamp(currentRow, 1, rows);
    grid_->setCurrentIndex(model_->index(current - 1, 0));
    grid_->scrollTo(model_->index(std::clamp(topRow, 1, rows) - 1, 0), QAbstractItemView::PositionAtTop);
}

void NodeDirectoryWindow::focusCell(int row) {
    grid_->setFocus();
    // Moves to the first column of the 1-based row and scrolls it into view.
    grid_->setCurrentIndex(model_->index(row - 1, 0));
    grid_->scrollTo(grid_->currentIndex());
}

void NodeDirectoryWindow::currentRowChanged() {
    // A row without a node cannot be connected to; a link that is up can always be closed.
    if (!engine_.connections().telnet().state(currentTerminal_()).Connected)
        setConnectEnabled(cell(currentRow(), 2).size() > 6);
}

void NodeDirectoryWindow::directoryChanged() {
    count_->setText(text_.toDisplay(directory_.recordCountText(engine_.texts())));
    // The pie is given the directory's counts of each server type.
    pie_->setCounts(directory_.serverTypeCounts());
}

void NodeDirectoryWindow::connectCurrentRow() {
    const int row = currentRow();
    // The row's name, host and port go to DirectoryConnect, with this window as the panel that
    // receives status and button updates.
    connect_.ConnectFromDirectory(currentTerminal_(), {cell(row, 0), cell(row, 2), cell(row, 3)}, *this);
}

void NodeDirectoryWindow::insertRow() {
    const int row = currentRow();
    // The row is focused only when the directory reports that the insertion happened.
    if (directory_.insertRow(row))
        focusCell(row);
}

void NodeDirectoryWindow::appendRow() {
    directory_.appendRow();
    // The appended row is the last one, so its number is the new count.
    focusCell(directory_.NodeCount());
}

void NodeDirectoryWindow::deleteRow() {
    const int row = currentRow();
    if (directory_.confirmAndDeleteRow(row, notifier_, engine_.texts()))
        grid_->setCurrentIndex(model_->index(std::min(row, directory_.NodeCount()) - 1, 0));
}

void NodeDirectoryWindow::sortRows() {
    const int row = currentRow();
    // The same row number stays current after sorting, not the same node.
    directory_.sortByName();
    focusCell(row);
}

bool NodeDirectoryWindow::save() {
    // A NodeDirectoryFile is built for each save from the data folder; its result is passed on, so
    // askToKeepEdits keeps the window open when saving fails.
    return NodeDirectoryFile(engine_.dataFolder(), notifier_).SaveNodeDirectory(directory_);
}

bool NodeDirectoryWindow::askToKeepEdits() {
    if (!directory_.DirectoryModified())
        return true;
    // Yes closes only if saving succeeded; No reloads the file, clears the modified flag and puts
    // the view back on the same rows; Cancel keeps the window and the edits.
    switch (notifier_.askOrCancel(BoxKind::Question, engine_.texts()[kLineSaveQuestion])) {
    case Answer::Yes:
        return save();
    case Answer::No: {
        const int top = topRow(), current = currentRow();
        NodeDirectoryFile(engine_.dataFolder(), notifier_).LoadNodeDirectory(directory_);
        directory_.clearModified();
        placeRows(top, current);
        return true;
    }
    case Answer::Cancel:
        break;
    }
    return false;
}

bool NodeDirectoryWindow::closeForExit() {
    if (!askToKeepEdits())
        return false;
    // Hidden, not closed, so closeEvent does not ask the question a second time.
    hide();
    return true;
}

void NodeDirectoryWindow::closeEvent(QCloseEvent* event) {
    delegate_->commitOpenCell(); // the open cell's text is taken before the question
    if (askToKeepEdits())
        event->accept();
    else
        event->ignore();
}

bool NodeDirectoryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only plain Insert and Delete are taken; with a modifier, or while a cell editor has the
        // keyboard, the key goes on as usual.
        if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Insert) {
            insertRow();
            return true;
        }
        if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Delete) {
            deleteRow();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace veluna
