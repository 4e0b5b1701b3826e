/*
 * Hosts the DXCC grid, turns every user action into a call on the DxccEditor, and then redraws the
 * editor's state through showEditorState. Key presses on the grid are caught by eventFilter and
 * translated in gridKey; the display buttons, F1 to F3, add, delete, activation and closing take
 * the same path. Nearly every action first calls keepTypedText, so that text in an open prefix or
 * name cell reaches the editor before the editor acts. The showingState_ flag stops
 * showEditorState from running again through currentChanged while it moves the current cell.
 * Statistics and printing are only signalled to the owner.
 */
#include "DxccWindow.h"

#include "DxccCellDelegate.h"
#include "DxccGrid.h"
#include "DxccTableModel.h"
#include "FontMapping.h"
#include "LanguageText.h"
#include "TSettings.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace veluna {

namespace {

// Indexes into the language texts of the display box heading and the four button captions.
constexpr int kDisplayHeading = 83;
constexpr int kAddCaption = 89;
constexpr int kDeleteCaption = 90;
constexpr int kStatsCaption = 87;
constexpr int kPrintCaption = 88;

// The Japanese language is recognised only by the settings' language code.
bool japanese(const TSettings& settings) {
    return settings.Language == "JPN";
}

} // namespace

// At 120 logical dpi or more the columns are wider and the window is at least 677 wide; below
// that, window 0 leaves the width to the layout, because applyFontsAndWidths takes the larger of
// the two. Example: at 96 dpi the prefix is 45, the name 178 and each letter column 24.
DxccWindow::Widths DxccWindow::widthsForDpi(int logicalDpi) {
    if (logicalDpi >= 120)
        return {50, 205, 26, 677};
    return {45, 178, 24, 0};
}

DxccWindow::DxccWindow(DxccDatabase& database, const TSettings& settings, const LanguageText& texts,
                       const ByteText& text, UserNotifier& notifier, const std::filesystem::path& dataFolder,
                       QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(settings), texts_(texts), text_(text),
      editor_(std::make_unique<DxccEditor>(database, notifier, texts, settings, dataFolder)) {
    setObjectName(QStringLiteral("DxccWindow"));
    // The steady timer is shared with the lambda, so it lives as long as clock_ holds it; setClock
    // can put another clock in its place.
    auto steady = std::make_shared<QElapsedTimer>();
    steady->start();
    clock_ = [steady] { return steady->elapsed(); };

    model_ = new DxccTableModel(database, *editor_, settings, texts, text, this);
    // The grid asks the editor whether a cell may be selected, turning its 0-based row into the
    // editor's 1-based row.
    grid_ = new DxccGrid([this](int row, int column) { return editor_->canSelect(row + 1, column); }, this);
    grid_->setObjectName(QStringLiteral("dxccGrid"));
    grid_->setModel(model_);
    auto* delegate = new DxccCellDelegate(grid_);
    grid_->setItemDelegate(delegate);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Cells never open for editing on their own; showEditorState opens the editor's text cell with
    // edit().
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid_->setTabKeyNavigation(false);
    grid_->setWordWrap(false);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->horizontalHeader()->setSectionsClickable(false);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The filter lets gridKey see the grid's key presses before the grid's own handling.
    grid_->installEventFilter(this);
    // Closing the in-cell editor is passed on to the editor as an escape, and the state is drawn
    // again.
    connect(delegate, &DxccCellDelegate::textEditEnded, this, [this] {
        editor_->escape();
        showEditorState();
    });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Moves that showEditorState makes itself are ignored, so the editor hears only of
                // moves made with the mouse or keys.
                if (showingState_ || !current.isValid())
                    return;
                editor_->select(current.row() + 1, current.column());
                showEditorState();
            });
    connect(model_, &DxccTableModel::rebuilt, this, [this] { showEditorState(); });

    displayBox_ = new QGroupBox(this);
    paper_ = new QRadioButton(QStringLiteral("Paper QSL's (F1)"), displayBox_);
    lotw_ = new QRadioButton(QStringLiteral("LoTW credits (F2)"), displayBox_);
    both_ = new QRadioButton(QStringLiteral("Both (F3)"), displayBox_);
    auto* choices = new QHBoxLayout(displayBox_);
    const std::pair<QRadioButton*, DxccDisplay> displays[] = {
        {paper_, DxccDisplay::Paper}, {lotw_, DxccDisplay::Lotw}, {both_, DxccDisplay::Both}};
    // keys[i] goes with displays[i]: F1 paper, F2 LoTW, F3 both.
    const int keys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3};
    for (std::size_t i = 0; i < std::size(displays); ++i) {
        const auto [button, display] = displays[i];
        button->setFocusPolicy(Qt::NoFocus);
        choices->addWidget(button);
        connect(button, &QRadioButton::clicked, this, [this, display = display] { setDisplay(display); });
        auto* key = new QAction(this);
        key->setShortcut(QKeySequence(keys[i]));
        // A window shortcut works anywhere in this window, also while the grid has the focus.
        key->setShortcutContext(Qt::WindowShortcut);
        connect(key, &QAction::triggered, this, [this, display = display] { setDisplay(display); });
        addAction(key);
    }
    // Paper is only the starting mark; showEditorState at the end of the constructor checks the
    // editor's display.
    paper_->setChecked(true);

    add_ = new QPushButton(this);
    delete_ = new QPushButton(this);
    stats_ = new QPushButton(this);
    print_ = new QPushButton(this);
    // The buttons take no focus, so clicking one leaves key presses going to the grid, and none of
    // them becomes a default button.
    for (QPushButton* b : {add_, delete_, stats_, print_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
    }
    // Add and delete do what Insert and Delete do in gridKey, except that the button always
    // commits typed text first, while the Delete key does nothing while a cell edit is open.
    connect(add_, &QPushButton::clicked, this, [this] {
        keepTypedText();
        editor_->insertEntity();
        showEditorState();
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        keepTypedText();
        editor_->deleteEntity();
        showEditorState();
    });
    connect(stats_, &QPushButton::clicked, this, &DxccWindow::statisticsRequested);
    connect(print_, &QPushButton::clicked, this, &DxccWindow::printRequested);

    auto* buttons = new QGridLayout;
    buttons->addWidget(add_, 0, 0);
    buttons->addWidget(delete_, 1, 0);
    buttons->addWidget(stats_, 0, 1);
    buttons->addWidget(print_, 1, 1);
    auto* controls = new QHBoxLayout;
    controls->setContentsMargins(6, 4, 6, 4);
    controls->addWidget(displayBox_);
    controls->addStretch(1);
    controls->addLayout(buttons);

    auto* statusBar = new QStatusBar(this);
    statusBar->setSizeGripEnabled(false);
    status_ = new QLabel(statusBar);
    status_->setObjectName(QStringLiteral("dxccStatus"));
    statusBar->addWidget(status_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(grid_, 1);
    layout->addLayout(controls);
    layout->addWidget(statusBar);

    // Widths need the grid already built; retranslate sets the captions, and showEditorState draws
    // the editor's starting state.
    applyFontsAndWidths();
    retranslate();
    showEditorState();
}

DxccWindow::~DxccWindow() {
    // The model stops listening to the database before the editor it reads goes.
    delete model_;
    model_ = nullptr;
}

void DxccWindow::applyFonts() {
    // Under the Japanese language fonts with its glyphs; otherwise the window's own.
    const bool jpn = japanese(settings_);
    grid_->setFont(jpn ? mappedFont(TFontSetting{"Courier New", 10, false, false}, true) : QFont());
    grid_->horizontalHeader()->setFont(jpn ? mappedFont(TFontSetting{"MS Gothic", 10, false, false}, true)
                                           : QFont());
    // Rows are the font's line height plus 4 pixels; applyFontsAndWidths reads this back as the
    // row height.
    grid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid_->font()).height() + 4);
}

void DxccWindow::applyFontsAndWidths() {
    applyFonts();
    // The heading row: black on the button face.
    QPalette heading = grid_->horizontalHeader()->palette();
    heading.setColor(QPalette::ButtonText, Qt::black);
    heading.setColor(QPalette::WindowText, Qt::black);
    grid_->horizontalHeader()->setPalette(heading);

    const Widths w = widthsForDpi(logicalDpiY());
    grid_->setColumnWidth(DxccEditor::kPrefixColumn, w.prefix);
    grid_->setColumnWidth(DxccEditor::kNameColumn, w.name);
    for (int c = DxccEditor::kFirstLetterColumn; c < DxccEditor::kGridColumns; ++c)
        grid_->setColumnWidth(c, w.letter);
    const int rowHeight = grid_->verticalHeader()->defaultSectionSize();

    // The grid never shrinks below the heading row plus five rows.
    grid_->setMinimumHeight(grid_->horizontalHeader()->sizeHint().height() + 5 * rowHeight);
    grid_->setVisibleRows(DxccEditor::kVisibleRows);
    grid_->updateGeometry();
    // The layout is invalidated so that its size hint reflects the new column widths and rows
    // before the window is resized.
    if (layout())
        layout()->invalidate();
    const QSize wanted = layout() ? layout()->sizeHint() : grid_->sizeHint();
    // Example: at 96 dpi w.window is 0, so the layout's width decides; at 120 dpi a layout
    // narrower than 677 is widened to 677.
    resize(std::max(w.window, wanted.width()), wanted.height());
}

void DxccWindow::retranslate() {
    displayBox_->setTitle(text_.toDisplay(texts_[kDisplayHeading]));
    add_->setText(text_.toDisplay(texts_[kAddCaption]));
    delete_->setText(text_.toDisplay(texts_[kDeleteCaption]));
    stats_->setText(text_.toDisplay(texts_[kStatsCaption]));
    print_->setText(text_.toDisplay(texts_[kPrintCaption]));
    // Fonts are applied again because the language may have switched to or from Japanese.
    applyFonts();
    model_->retranslate();
    setWindowTitle(text_.toDisplay(editor_->title()));
    status_->setText(text_.toDisplay(editor_->statusText()));
}

QRadioButton& DxccWindow::displayChoice(DxccDisplay display) {
    switch (display) {
    case DxccDisplay::Lotw:
        return *lotw_;
    case DxccDisplay::Both:
        return *both_;
    case DxccDisplay::Paper:
        break;
    }
    // Paper and any value not listed give the paper button.
    return *paper_;
}

QString DxccWindow::statusText() const {
    return status_->text();
}

void DxccWindow::setStatusText(const QString& text) {
    status_->setText(text);
}

void DxccWindow::openAt(const std::string& prefix, int band) {
    keepTypedText();
    editor_->openAt(prefix, band);
    const bool first = !placed_;
    // Only the first opening sizes the window and places it over the main window; later openings
    // leave it where it is.
    if (first) {
        applyFontsAndWidths();
        if (parentWidget())
            placeOverMainWindow(*this, *parentWidget());
        placed_ = true;
    }
    show();
    // The heading row knows its height once shown: the size again, for twenty rows.
    if (first)
        applyFontsAndWidths();
    raise();
    activateWindow();
    showEditorState();
    // This comes after showEditorState, so the editor's top row overrides the position scrollTo
    // left.
    showTopRow();
    grid_->setFocus();
}

void DxccWindow::showTopRow() {
    // Laying out the rows first gives the scroll bar its full range before its value is set; it
    // counts whole rows, so top row 1 gives value 0.
    grid_->doItemsLayout();
    grid_->verticalScrollBar()->setValue(editor_->topRow() - 1);
}

void DxccWindow::setDisplay(DxccDisplay display) {
    keepTypedText();
    editor_->setDisplay(display);
    showEditorState();
}

void DxccWindow::keepTypedText() {
    // Finishing the cell edit commits the text through the model's setData to the editor.
    if (grid_->cellEditOpen())
        grid_->finishCellEdit();
}

void DxccWindow::showEditorState() {
    // Setting the current cell below fires currentChanged, which would call this again; the flag
    // makes that call return at once.
    if (showingState_)
        return;
    showingState_ = true;
    const DxccEditor& e = *editor_;
    // A cell edit still open after the editor has left its text cell is finished, so the grid
    // follows the editor.
    if (!e.textCellOpen() && grid_->cellEditOpen())
        grid_->finishCellEdit();
    model_->refresh();
    // A row below 1 means the editor has no current cell, and the selection is left as it is.
    if (e.row() >= 1) {
        const QModelIndex at = model_->index(e.row() - 1, e.column());
        // The current index is set only when it differs, so an unchanged cell sends no signals.
        if (grid_->currentIndex() != at)
            grid_->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
        grid_->scrollTo(at);
        // The in-cell editor is opened when the editor holds a text cell open and the grid shows
        // none.
        if (e.textCellOpen() && !grid_->cellEditOpen())
            grid_->edit(at);
    }
    displayChoice(e.display()).setChecked(true);
    add_->setEnabled(e.addDeleteEnabled());
    delete_->setEnabled(e.addDeleteEnabled());
    setWindowTitle(text_.toDisplay(e.title()));
    status_->setText(text_.toDisplay(e.statusText()));
    showingState_ = false;
}

bool DxccWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only key presses on the grid are handled; a true result from gridKey swallows the key.
        return gridKey(key->key(), key->text(), key->modifiers());
    }
    return QWidget::eventFilter(watched, event);
}

// Returns true when the key is used here, false to let the grid handle it. Up and Down are
// swallowed when the editor forbids row moves; otherwise the grid moves and currentChanged tells
// the editor.
bool DxccWindow::gridKey(int key, const QString& typed, Qt::KeyboardModifiers modifiers) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        keepTypedText();
        editor_->enter();
        showEditorState();
        return true;
    case Qt::Key_Escape:
        // When escape reports true the window closes, and closeEvent still asks the editor through
        // closeRequested.
        if (editor_->escape())
            close();
        else
            showEditorState();
        return true;
    case Qt::Key_Insert:
        keepTypedText();
        editor_->insertEntity();
        showEditorState();
        return true;
    case Qt::Key_Delete:
        // While a cell edit is open, Delete does not delete the entity, but the key is still
        // swallowed.
        if (!grid_->cellEditOpen()) {
            editor_->deleteEntity();
            showEditorState();
        }
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        return !editor_->rowMovesAllowed();
    default:
        break;
    }
    // Keys with Ctrl, Alt or Meta go to the grid.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Keys without printable text, such as the arrows, go to the grid.
    if (typed.isEmpty() || !typed.at(0).isPrint())
        return false;
    // Only the first character is taken; when the conversion gives no bytes, the key is swallowed
    // and nothing is typed.
    const std::string bytes = text_.fromInput(typed.left(1));
    if (bytes.empty())
        return true;
    // The clock's time goes with the byte, for the type-ahead search's timing.
    editor_->typed(bytes[0], clock_());
    showEditorState();
    return true;
}

void DxccWindow::changeEvent(QEvent* event) {
    // Each time the window becomes active, typed text is committed, the editor is told, the state
    // is redrawn and the focus returns to the grid.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        keepTypedText();
        editor_->activate();
        showEditorState();
        grid_->setFocus();
    }
    QWidget::changeEvent(event);
}

void DxccWindow::closeEvent(QCloseEvent* event) {
    keepTypedText();
    // The editor decides whether the window may close; when it refuses, the event is ignored and
    // the window stays open.
    if (!editor_->closeRequested()) {
        event->ignore();
        showEditorState();
        return;
    }
    showEditorState();
    event->accept();
}

} // namespace veluna
