/*
 * Builds and runs the IOTA window: a table view over an IotaGridModel that reads the database and
 * the IotaEditing state, a Goto field backed by IotaGotoBox, three buttons and a status line. Keys
 * reach the grid through an event filter that turns Enter, Esc, Ctrl+End and typed characters into
 * IotaEditing calls. After each such call the window redraws the affected cells itself, because
 * the view's own selection is switched off and the model draws the current cell. Grid rows count
 * from 0 and records from 1, so every crossing between them adds or subtracts one. The database
 * listener set in the constructor is removed in the destructor, and closing runs the
 * unsaved-changes question first.
 */
#include "IotaWindow.h"

#include "FontMapping.h"
#include "IotaCellDelegate.h"
#include "IotaDatabase.h"
#include "IotaGridModel.h"
#include "IotaUnsavedChanges.h"
#include "LanguageText.h"
#include "TSettings.h"
#include "UpperCaseTyping.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace veluna {

namespace {

// True only for the exact language code "JPN"; it decides the title order and the grid fonts.
bool japanese(const TSettings& settings) {
    return settings.Language == "JPN";
}

// The Goto label ends this far before its field.
constexpr int kGotoLabelGap = 10;

} // namespace

// beep_ starts as the system beep; setRefusalBeep can replace it or set it empty, which silences
// refusals.
IotaWindow::IotaWindow(IotaDatabase& database, const TSettings& settings, const LanguageText& texts,
                       const ByteText& text, UserNotifier& notifier, std::filesystem::path dataFolder,
                       QWidget* parent)
    : QWidget(parent, Qt::Window), database_(database), settings_(settings), texts_(texts), text_(text),
      notifier_(notifier), dataFolder_(std::move(dataFolder)), editing_(database),
      beep_([] { QApplication::beep(); }) {
    setObjectName(QStringLiteral("IotaWindow"));
    model_ = new IotaGridModel(database_, editing_, settings_, text_, this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("iotaGrid"));
    grid_->setModel(model_);
    grid_->setItemDelegate(new IotaCellDelegate(grid_));
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->horizontalHeader()->setMinimumSectionSize(1);
    // The model colours the selected cell itself; typing opens the prefix and name editors only where the
    // model allows it (the editing mode), Enter and double-clicks toggle the mode.
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setEditTriggers(QAbstractItemView::AnyKeyPressed);
    grid_->setTabKeyNavigation(false);
    grid_->setWordWrap(false);
    grid_->setCornerButtonEnabled(false);
    grid_->installEventFilter(this);
    // Keeps IotaEditing's position in step when the operator clicks or arrows to another cell.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, &IotaWindow::currentMoved);
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& cell) {
        // Grid row 0 is record 1, so a double-click on grid row 9 moves to record 10 before the
        // mode is toggled.
        editing_.moveTo(cell.row() + 1, cell.column());
        toggleEditing();
    });
    // Any database change redraws the whole grid; the destructor removes this listener so the
    // database never calls into a destroyed window.
    database_.setListener([this] { model_->refreshAll(); });

    gotoLabel_ = new QLabel(this);
    gotoLabel_->setObjectName(QStringLiteral("gotoLabel"));
    gotoField_ = new QLineEdit(this);
    gotoField_->setObjectName(QStringLiteral("gotoBox"));
    // The field takes no more characters than the Goto box holds, and is as wide as the sample
    // text plus 12 pixels.
    gotoField_->setMaxLength(static_cast<int>(IotaGotoBox::kLength));
    gotoField_->setFixedWidth(gotoField_->fontMetrics().horizontalAdvance(QStringLiteral("WW-0000")) + 12);
    gotoLabel_->setBuddy(gotoField_);
    connect(gotoField_, &QLineEdit::textEdited, this, &IotaWindow::gotoEdited);
    connect(gotoField_, &QLineEdit::returnPressed, this, &IotaWindow::gotoEntered);
    // Ctrl+F anywhere in the window jumps to the Goto field with its text selected, so typing
    // replaces it.
    auto* findKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    findKey->setContext(Qt::WindowShortcut);
    connect(findKey, &QShortcut::activated, this, [this] {
        gotoField_->setFocus();
        gotoField_->selectAll();
    });

    stats_ = new QPushButton(this);
    stats_->setObjectName(QStringLiteral("statsButton"));
    print_ = new QPushButton(this);
    print_->setObjectName(QStringLiteral("printButton"));
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    // With auto-default off, Enter on a focused button does not press it.
    for (QPushButton* b : {stats_, print_, ok_})
        b->setAutoDefault(false);
    connect(stats_, &QPushButton::clicked, this, &IotaWindow::statisticsRequested);
    connect(print_, &QPushButton::clicked, this, &IotaWindow::printRequested);
    // OK closes through closeEvent, so it gets the unsaved-changes question like any other close.
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("statusLine"));
    status_->setFrameShape(QFrame::Panel);
    status_->setFrameShadow(QFrame::Sunken);
    status_->setContentsMargins(4, 1, 4, 1);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(0);
    controls->addWidget(gotoLabel_);
    controls->addSpacing(kGotoLabelGap);
    controls->addWidget(gotoField_);
    controls->addStretch(1);
    controls->addWidget(stats_);
    controls->addSpacing(6);
    controls->addWidget(print_);
    controls->addSpacing(6);
    controls->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 2);
    layout->setSpacing(6);
    layout->addWidget(grid_, 1);
    layout->addLayout(controls);
    layout->addWidget(status_);

    applySettings();
}

IotaWindow::~IotaWindow() {
    database_.setListener({});
}

void IotaWindow::retranslate() {
    // The title is the language text with the own callsign: callsign first under Japanese, after
    // the text otherwise.
    const QString title = text_.toDisplay(texts_[107]);
    const QString call = text_.toDisplay(settings_.MyCall);
    setWindowTitle(japanese(settings_) ? call + QLatin1Char(' ') + title : title + QLatin1Char(' ') + call);
    model_->setHeadings({text_.toDisplay(texts_[108]), text_.toDisplay(texts_[104]), QStringLiteral("DXCC"),
                         text_.toDisplay(texts_[109]), QStringLiteral("Reg")});
    gotoLabel_->setText(text_.toDisplay(texts_[110]));
    stats_->setText(text_.toDisplay(texts_[87]));
    print_->setText(text_.toDisplay(texts_[88]));
    showKeyHint();
}

void IotaWindow::applySettings() {
    const bool jpn = japanese(settings_);
    // Under Japanese the records are shown in a bold fixed-pitch face and the headings in the Japanese
    // window font; an empty font inherits the window's own.
    grid_->setFont(jpn ? mappedFont(TFontSetting{"Courier New", 10, true, false}, false) : QFont());
    grid_->horizontalHeader()->setFont(jpn ? mappedFont(TFontSetting{"MS Gothic", 11, false, false}, true)
                                           : QFont());
    // At 120 dots per inch or more the wider widths are used. The grid's minimum width covers all
    // columns, the vertical scroll bar and both frame edges, e.g. 65+50+55+410+30 = 610 pixels of
    // columns at normal density.
    const bool wide = logicalDpiY() >= 120;
    int gridWidth = 0;
    for (int c = 0; c < IotaEditing::kColumns; ++c) {
        const int width = wide ? kWideColumnWidths[c] : kColumnWidths[c];
        grid_->setColumnWidth(c, width);
        gridWidth += width;
    }
    // Rows are 4 pixels taller than the font; the minimum height fits the header and kVisibleRows
    // rows.
    const int rowHeight = QFontMetrics(grid_->font()).height() + 4;
    grid_->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid_->verticalHeader()->setMinimumSectionSize(1);
    const int frame = 2 * grid_->frameWidth();
    grid_->setMinimumWidth(gridWidth + grid_->verticalScrollBar()->sizeHint().width() + frame);
    grid_->setMinimumHeight(grid_->horizontalHeader()->sizeHint().height() + kVisibleRows * rowHeight +
                            frame);
    model_->refreshAll();
    // The title holds the own callsign.
    retranslate();
}

void IotaWindow::openOn(int record) {
    // The cell is made current before the window shows; placement over the main window happens
    // only on the first opening with a parent, so later openings keep where the operator moved it.
    editing_.open(record);
    showCurrent();
    model_->refreshAll();
    showKeyHint();
    if (!placed_ && parentWidget()) {
        adjustSize();
        placeOverMainWindow(*this, *parentWidget());
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
    // openingTopRow gives a record number, so one is subtracted to get the grid row put at the
    // top.
    grid_->scrollTo(model_->index(IotaEditing::openingTopRow(editing_.row()) - 1, 0),
                    QAbstractItemView::PositionAtTop);
    grid_->setFocus();
}

void IotaWindow::refresh() {
    model_->refreshAll();
}

int IotaWindow::topRecord() const {
    // rowAt(0) is the 0-based row at the top edge; adding one gives the record, and 0 when no row
    // is there, since rowAt then gives -1.
    return grid_->rowAt(0) + 1;
}

void IotaWindow::setStatusText(const QString& text) {
    busyText_ = text;
    showKeyHint();
}

void IotaWindow::showKeyHint() {
    // A busy text wins; otherwise language text 93 is shown in the editing mode and 92 outside it.
    status_->setText(!busyText_.isEmpty() ? busyText_
                                          : text_.toDisplay(texts_[editing_.editing() ? 93 : 92]));
}

void IotaWindow::showCurrent() {
    const QModelIndex cell = model_->index(editing_.row() - 1, editing_.column());
    // setCurrentIndex reports no change when the cell is already current, so in that case the cell
    // is redrawn directly to show a changed mode or value.
    if (grid_->currentIndex() != cell)
        grid_->setCurrentIndex(cell);
    else
        model_->refreshCell(editing_.row(), editing_.column());
    grid_->scrollTo(cell);
}

void IotaWindow::currentMoved(const QModelIndex& now, const QModelIndex& before) {
    // Both the old and the new cell are redrawn because the model, not the view, colours the
    // current cell.
    if (now.isValid())
        editing_.moveTo(now.row() + 1, now.column());
    if (before.isValid())
        model_->refreshCell(before.row() + 1, before.column());
    if (now.isValid())
        model_->refreshCell(now.row() + 1, now.column());
}

void IotaWindow::toggleEditing() {
    // toggle tells whether the mode changed; when it did not, nothing is redrawn.
    if (editing_.toggle()) {
        model_->refreshCell(editing_.row(), editing_.column());
        showKeyHint();
    }
}

bool IotaWindow::gridKey(QKeyEvent& event) {
    // The keypad flag is dropped so keypad Enter and keypad Ctrl+End act like the main keys.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        toggleEditing();
        return true;
    case Qt::Key_Escape:
        // When escape handles the key inside the editing state, the cell and hint are redrawn;
        // otherwise Esc closes the window, which still asks about unsaved changes.
        if (editing_.escape()) {
            model_->refreshCell(editing_.row(), editing_.column());
            showKeyHint();
        } else {
            close();
        }
        return true;
    // F2 is consumed and does nothing.
    case Qt::Key_F2:
        return true;
    case Qt::Key_End:
        // Ctrl+End jumps to the last record; plain End is left to the view.
        if (mods & Qt::ControlModifier) {
            editing_.lastRow();
            showCurrent();
            return true;
        }
        return false;
    default:
        break;
    }
    // Keys with Ctrl, Alt or Meta pass on, so window shortcuts such as Ctrl+F still work.
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString typed = event.text();
    if (typed.size() != 1 || !typed[0].isPrint())
        return false;
    const int column = editing_.column();
    if (column == IotaEditing::StatusColumn || column == IotaEditing::RegionColumn) {
        // Row and column are taken before typed, so the redraw reaches the cell typed into even if
        // typed moves the position; showCurrent then follows the new position.
        const int row = editing_.row();
        const std::string key = text_.fromInput(typed);
        // The character is converted to the program's bytes and only the first byte is offered; an
        // empty conversion or a refused byte is still swallowed.
        if (!key.empty() && editing_.typed(key.front())) {
            model_->refreshCell(row, column);
            showCurrent();
        }
        return true;
    }
    // A character on the prefix or name column opens its editor in the editing mode; anywhere else it is
    // not a search through the grid, just nothing.
    return !editing_.textEditable(editing_.row(), column);
}

bool IotaWindow::eventFilter(QObject* watched, QEvent* event) {
    // Keys an open prefix or name editor passes on (its Enter, its Esc) are the editor's own business.
    if (watched == grid_ && event->type() == QEvent::KeyPress && !grid_->indexWidget(grid_->currentIndex()) &&
        gridKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void IotaWindow::gotoEdited(const QString& text) {
    // change returns true when it refused the input. The box's text decides what the field shows;
    // the field is rewritten only when they differ, so an accepted edit leaves the field and its
    // cursor as typed.
    const bool refused = gotoBox_.change(text_.fromInput(text));
    const QString kept = text_.toDisplay(gotoBox_.text());
    if (kept != text)
        gotoField_->setText(kept);
    if (refused && beep_)
        beep_();
}

void IotaWindow::gotoEntered() {
    const int record = gotoBox_.enter();
    // 0 means no record was found; the field keeps its text so it can be corrected.
    if (record == 0)
        return;
    gotoField_->clear();
    editing_.goTo(record);
    showCurrent();
    showKeyHint();
    grid_->setFocus();
}

void IotaWindow::closeEvent(QCloseEvent* event) {
    // An open prefix or name editor hands its text over before the question.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus != grid_ && grid_->isAncestorOf(focus))
        grid_->setFocus();
    // When settle returns false the close is cancelled and the window stays open with its edits.
    if (!IotaUnsavedChanges(database_, notifier_, texts_, dataFolder_).settle()) {
        event->ignore();
        return;
    }
    // The grid is redrawn to show whatever settle left in the database before the window closes.
    model_->refreshAll();
    event->accept();
}

} // namespace veluna
