/*
 * Builds and runs the main window of the DX-cluster monitor. The constructor makes the engine,
 * with this window as its terminal, pipeline and connection hooks, then the view pages, the status
 * bar, the clock and the keyboard; startUp finishes the set-up once the engine has started. Seven
 * views share one stacked widget, each with its own line model and grid, and each of the four
 * terminals adds an input line; the per-view arrays are indexed by the view's enumerator value.
 * runMode_ together with currentTerminal_ decides which page is shown, where focus goes and which
 * menu entries work, and every view switch ends in SetRunMode. Closing saves the window geometry
 * into the settings and shuts the engine down only when startUp has completed.
 */
#include "MainWindow.h"
#include "SettingsColor.h"

#include "ArchiveWindows.h"
#include "AwardWindows.h"
#include "CatRadios.h"
#include "ConnectionLabel.h"
#include "ConnectionWindows.h"
#include "Connections.h"
#include "CountryWindow.h"
#include "DataToolsCommands.h"
#include "DxccWindow.h"
#include "FileChooser.h"
#include "FileCommands.h"
#include "FontMapping.h"
#include "IotaEditing.h"
#include "IotaWindow.h"
#include "LastSpotContext.h"
#include "LotwCheckPanel.h"
#include "OptionsDialog.h"
#include "OptionsPage.h"
#include "RowColors.h"
#include "ShortcutPicker.h"
#include "SpotClick.h"
#include "SpotSimulator.h"
#include "StationDevices.h"
#include "StatusBarClock.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

namespace veluna {

namespace {

// Order in which nextViewInCycle steps through the views: the four terminals, then DX, LoTW and
// Alarm, wrapping from Alarm back to T1.
constexpr ViewId kCycle[] = {ViewId::T1, ViewId::T2,   ViewId::T3,   ViewId::T4,
                             ViewId::DX, ViewId::LOTW, ViewId::Alarm};

bool isTerminal(ViewId v) {
    return v == ViewId::T1 || v == ViewId::T2 || v == ViewId::T3 || v == ViewId::T4;
}

// Terminal number of a terminal view, counting from 1. inputs_ holds four slots indexed by the
// enumerator, so T1 to T4 are the values 0 to 3 and terminal n sits at inputs_[n-1]. Only
// meaningful for views that isTerminal accepts.
int terminalOf(ViewId v) {
    return static_cast<int>(v) + 1;
}

// Index of a view in the per-view arrays of seven (models_, grids_, pages_) and in the menus'
// per-view entry arrays.
std::size_t at(ViewId v) {
    return static_cast<std::size_t>(v);
}

} // namespace

// Order matters: the engine needs the notifier and the hooks, the archive windows need the award
// windows' printer, and the clock needs the first two status panels, so buildStatusBar must run
// before it.
MainWindow::MainWindow(const EngineOptions& options, QWidget* parent)
    : QMainWindow(parent), notifier_(text_) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("VELUNA 8.3"));
    notifier_.setParent(this);
    chooser_ = std::make_unique<QtFileChooser>(this);
    // The options are copied so the primary screen's size can be filled in; without a primary
    // screen the given sizes stay.
    EngineOptions o = options;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        o.screenWidth = screen->geometry().width();
        o.screenHeight = screen->geometry().height();
    }
    engine_ = std::make_unique<Engine>(o, notifier_, static_cast<TerminalHooks&>(*this),
                                       static_cast<PipelineHooks&>(*this));
    // The notifier can get the engine's language texts only once the engine exists.
    notifier_.setTexts(&engine_->texts());
    awards_ = std::make_unique<AwardWindows>(*engine_, text_, notifier_, this);
    archiveWindows_ =
        std::make_unique<ArchiveWindows>(*engine_, text_, notifier_, *chooser_, awards_->printer(), this);
    // The connection windows read the current terminal through a lambda, so they see its value at
    // the time of each call; their focus callback goes to terminal 1's input line.
    connectionWindows_ = std::make_unique<ConnectionWindows>(
        *engine_, text_, notifier_, [this] { return currentTerminal_; }, [this] { inputLine(1).setFocus(); },
        this);
    // The connections report their changes to this window through ConnectionObserver; the
    // destructor clears this pointer again.
    engine_->connections().setObserver(static_cast<ConnectionObserver*>(this));
    buildViews();
    buildStatusBar();
    clock_ = new StatusBarClock(*engine_, *status_[0], *status_[1], this);
    keys_ = std::make_unique<MainKeyboard>(static_cast<MainKeyTarget&>(*this), *this,
                                           engine_->connections().input(), engine_->settings(), text_);
}

MainWindow::~MainWindow() {
    // Dropped first, the reverse of its place as the last part made in the constructor.
    keys_.reset();
    // The search result prints through the award windows' printer: the archive windows go first.
    archiveWindows_.reset();
    // The award windows work on the engine's databases; they go before the engine.
    awards_.reset();
    connectionWindows_.reset();
    // Cleared before the models and the engine go, so the connections keep no pointer into this
    // window while it is being destroyed.
    engine_->connections().setObserver(nullptr);
    // The models stop listening to the engine's views before the engine goes.
    for (auto& m : models_)
        m.reset();
}

// A fatal text from the engine is returned as is, before any window set-up, so started_ stays
// false and closeEvent later skips the geometry save and the shutdown.
std::optional<std::string> MainWindow::startUp() {
    if (auto fatal = engine_->startUp())
        return fatal;
    text_.setJapanese(engine_->settings().Language == "JPN");
    // The application font from before any Japanese switch is kept, so applyLanguageFonts can go
    // back to it.
    westernFont_ = QApplication::font();
    applyLanguageFonts();
    // The title gains its suffix only after the engine has started without a fatal error.
    setWindowTitle(QStringLiteral("VELUNA 8.3e"));
    menus_ = MainMenus::build(
        *this, [this](int line) { return lang(line); }, engine_->settings(), text_);
    // The file commands ask back for the shown view and the current terminal through hooks, write
    // into the third status panel and place their dialogs over this window.
    files_ = std::make_unique<FileCommands>(
        *engine_, text_, notifier_, *chooser_, this, lastFolder_,
        FileCommandHooks{[this] { return shownView(); }, [this] { return currentTerminal_; },
                         [this](const QString& text) { status_[2]->setText(text); },
                         [this](QWidget& w) { placeOverMainWindow(w, *this); }});
    dataTools_ = std::make_unique<DataToolsCommands>(*engine_, text_, notifier_, *chooser_, *awards_,
                                                     lastFolder_, this);
    dataTools_->onLotwListReloaded([this] { lotwListReloaded(); });
    options_ = new OptionsDialog(*engine_, text_, notifier_, this);
    // The dialog is filled from the settings before its signal is wired; OK in the dialog then
    // reaches applyOptions.
    options_->fillOptionControls();
    connect(options_, &OptionsDialog::optionsConfirmed, this, &MainWindow::applyOptions);
    // connectMenus needs menus_, files_, dataTools_ and options_ to exist, because its calls and
    // lambdas use them.
    connectMenus();
    // applySettings chooses the start view from StartMode; started_ is set only after it, and the
    // clock starts last.
    applySettings();
    started_ = true;
    clock_->start();
    return std::nullopt;
}

void MainWindow::splashClosed() {
    engine_->checkDxccPrefixesOnce();
    const std::string& call = engine_->settings().MyCall;
    // A callsign still equal to the default settings' value counts as unset, the same as an empty
    // one.
    if (call.empty() || call == TSettings().MyCall)
        openOptions(OptionsPageId::Local);
}

void MainWindow::openOptions(OptionsPageId page) {
    // Does nothing before startUp has made the dialog.
    if (options_)
        options_->showOptions(*this, page);
}

void MainWindow::applyOptions(const OptionsOutcome& outcome) {
    if (outcome.fatal) {
        // No usable language file: the run ends at once, without its shutdown.
        started_ = false;
        confirmExit_ = false;
        QApplication::exit(3);
        return;
    }
    const TSettings& s = engine_->settings();
    // Fonts and captions are redone only when the language changed; view colours and fonts, award
    // settings and the menu entries are applied on every OK.
    if (outcome.languageChanged) {
        text_.setJapanese(s.Language == "JPN");
        applyLanguageFonts();
        retranslate();
    }
    applyViewSettings();
    awards_->applySettings();
    menus_.sound->setChecked(s.Sound);
    menus_.showQuickConnect([this](int line) { return lang(line); }, s, text_);
    menus_.showLotwSearch(s.LotwSearch);
    // With LoTW search off the LoTW view cannot stay shown, so the DX view takes its place.
    if (!s.LotwSearch && runMode_ == 'L')
        showView(ViewId::DX);
}

void MainWindow::applyLanguageFonts() {
    // Japanese texts need a face with their glyphs in every window; the views keep their own fonts. Only a
    // change between Japanese and the western languages touches the fonts.
    const bool japanese = engine_->settings().Language == "JPN";
    // japaneseFonts_ starts false, so under a western language the first call changes nothing and
    // the application font stays as it was.
    if (japanese == japaneseFonts_)
        return;
    japaneseFonts_ = japanese;
    // Under JPN the application font becomes the mapped Japanese face; otherwise the saved western
    // font comes back.
    QApplication::setFont(japanese ? mappedFont(TFontSetting{"MS Gothic", 11, false, false}, true)
                                   : westernFont_);
}

void MainWindow::retranslate() {
    const LanguageCaption caption = [this](int line) { return lang(line); };
    menus_.retranslate(caption);
    menus_.showQuickConnect(caption, engine_->settings(), text_);
    // Refreshes the capture entry's caption, whose text depends on the capture state of the
    // current terminal.
    captureChanged(currentTerminal_, captureActive(currentTerminal_));
    lotwPanel_->setLabelText(lang(170));
    lotwPanel_->setCountText(text_.toDisplay(engine_->parts().lotwUsers().countLabel(engine_->texts())));
    // Dialogs made on first use are retranslated only if they exist yet.
    if (options_)
        options_->retranslate();
    if (picker_)
        picker_->retranslate();
    if (simulator_)
        simulator_->retranslate();
    dataTools_->retranslate();
    if (country_)
        country_->retranslate();
    awards_->retranslate();
    connectionWindows_->retranslate();
    archiveWindows_->retranslate();
}

// A language text by its line number, turned into a display string through text_.
QString MainWindow::lang(int line) const {
    return text_.toDisplay(engine_->texts()[line]);
}

void MainWindow::buildViews() {
    stack_ = new QStackedWidget(this);
    setCentralWidget(stack_);
    // Each view gets its own model over the engine's view, a page with no margins and a grid that
    // stretches; the LoTW page puts its check panel above the grid, and each terminal page puts
    // its input line below it.
    for (ViewId id : kAllViews) {
        models_[at(id)] =
            std::make_unique<LineViewModel>(engine_->parts().view(id), id, engine_->settings(), text_, this);
        auto* page = new QWidget(stack_);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        if (id == ViewId::LOTW) {
            lotwPanel_ = new LotwCheckPanel(engine_->parts().lotwUsers(), text_, page);
            lotwField_ = &lotwPanel_->field();
            layout->addWidget(lotwPanel_);
        }
        // The grid works on the engine's hold flag for this view through the reference returned by
        // holdFlag.
        auto* grid = new LineGrid(*models_[at(id)], holdFlag(id), page);
        grid->setObjectName(QString::fromLatin1(viewName(id)));
        // The view id is captured, so a right click is handled for the grid it came from.
        connect(grid, &LineGrid::rightClicked, this,
                [this, id](int row, int x) { spotRightClicked(id, row, x); });
        grids_[at(id)] = grid;
        layout->addWidget(grid, 1);
        if (isTerminal(id)) {
            auto* input = new QLineEdit(page);
            // Input lines are named input1 to input4, after their terminal number.
            input->setObjectName(QStringLiteral("input%1").arg(terminalOf(id)));
            inputs_[at(id)] = input;
            layout->addWidget(input);
        }
        pages_[at(id)] = page;
        stack_->addWidget(page);
    }
}

bool& MainWindow::holdFlag(ViewId view) {
    return engine_->parts().holdFlag(view);
}

const std::string& MainWindow::infoText(ViewId view) const {
    return engine_->parts().pipeline().state().info(view);
}

void MainWindow::connectMenus() {
    // Quit closes the window, so it goes through closeEvent and its checks.
    connect(menus_.quit, &QAction::triggered, this, &QWidget::close);
    for (ViewId id : kAllViews) {
        // Window menu entries and tool bar view buttons both switch through showView.
        connect(menus_.windowEntries[at(id)], &QAction::triggered, this, [this, id] { showView(id); });
        connect(menus_.viewButtons[at(id)], &QAction::triggered, this, [this, id] { showView(id); });
    }
    connect(menus_.commands, &QAction::triggered, this, &MainWindow::openShortcutPicker);
    connect(menus_.telnet, &QAction::triggered, this, &MainWindow::openNodeDirectory);
    // Paired by index with menus_.showEntries: the loop relies on those entries following this
    // order and numbering at most five.
    const ArchiveKind shown[] = {ArchiveKind::Ann, ArchiveKind::Chat, ArchiveKind::Dx, ArchiveKind::Talk,
                                 ArchiveKind::Wwv};
    for (std::size_t i = 0; i < menus_.showEntries.size(); ++i)
        connect(menus_.showEntries[i], &QAction::triggered, this,
                [this, kind = shown[i]] { archiveWindows_->openBrowser(kind); });
    connect(menus_.shdx, &QAction::triggered, this,
            [this] { archiveWindows_->openBrowser(ArchiveKind::Dx); });
    // Paired by index with menus_.searchEntries in the same way, for at most four entries.
    const SearchScope searched[] = {SearchScope::Ann, SearchScope::Chat, SearchScope::Dx, SearchScope::Talk};
    for (std::size_t i = 0; i < menus_.searchEntries.size(); ++i)
        connect(menus_.searchEntries[i], &QAction::triggered, this,
                [this, scope = searched[i]] { archiveWindows_->openSearch(scope); });
    connect(menus_.searchButton, &QAction::triggered, this,
            [this] { archiveWindows_->openSearch(SearchScope::Dx); });
    connect(menus_.scripts, &QAction::triggered, this, [this] { connectionWindows_->openScriptManager(); });
    connect(menus_.dxcc, &QAction::triggered, this, &MainWindow::openDxccWindow);
    connect(menus_.country, &QAction::triggered, this, &MainWindow::openCountryWindow);
    dataTools_->connectEntries(menus_);
    connect(menus_.simulation, &QAction::triggered, this, &MainWindow::openSimulator);
    connect(menus_.iota, &QAction::triggered, this, &MainWindow::openIotaWindow);
    connect(menus_.updateIota, &QAction::triggered, this, &MainWindow::updateIotaDatabase);
    connect(menus_.about, &QAction::triggered, this, &MainWindow::openAbout);
    // Menu entries and tool bar buttons with the same job share one slot.
    for (QAction* a : {menus_.options, menus_.optionsButton})
        connect(a, &QAction::triggered, this, [this] { openOptions(); });
    for (QAction* a : {menus_.sendText, menus_.tx})
        connect(a, &QAction::triggered, this, [this] { files_->sendFile(); });
    for (QAction* a : {menus_.capture, menus_.rx})
        connect(a, &QAction::triggered, this, [this] { files_->toggleCapture(); });
    connect(menus_.saveWindow, &QAction::triggered, this, [this] { files_->saveWindow(); });
    for (QAction* a : {menus_.clearWindow, menus_.clear})
        connect(a, &QAction::triggered, this, [this] { files_->clearWindow(); });
    connect(menus_.quickConnect, &QAction::triggered, this,
            [this] { engine_->connections().input().quickConnect(); });
    // The sound toggle writes the setting at once and, when station devices exist, has them
    // reapply their sound settings.
    connect(menus_.sound, &QAction::toggled, this, [this](bool on) {
        engine_->settings().Sound = on;
        if (StationDevices* devices = engine_->devices())
            devices->applySoundSettings();
    });
}

void MainWindow::buildStatusBar() {
    // Minimum widths of the three panels; only the third has a stretch factor, so it takes the
    // rest of the bar.
    const int widths[] = {150, 100, 350};
    for (int i = 0; i < 3; ++i) {
        status_[i] = new QLabel(this);
        status_[i]->setObjectName(QStringLiteral("status%1").arg(i + 1));
        status_[i]->setMinimumWidth(widths[i]);
        statusBar()->addWidget(status_[i], i == 2 ? 1 : 0);
    }
}

void MainWindow::applySettings() {
    applyViewSettings();
    const TSettings& s = engine_->settings();
    // Above 119 logical dpi the first two panels get minimum widths of 130 and 115 instead.
    if (logicalDpiY() > 119) {
        status_[0]->setMinimumWidth(130);
        status_[1]->setMinimumWidth(115);
    }
    // StartMode picks the first view: 1 DX, 2 Alarm, 3 to 5 the terminals 2 to 4 (for example 4
    // gives terminal 3), 6 LoTW when LoTW search is on and DX otherwise, and any other value
    // terminal 1.
    switch (s.StartMode) {
    case 1:
        SetRunMode('D');
        break;
    case 2:
        SetRunMode('A');
        break;
    case 3:
    case 4:
    case 5:
        // The connections are told the current terminal before the mode is set.
        currentTerminal_ = s.StartMode - 1;
        engine_->connections().setCurrentTerminal(currentTerminal_);
        SetRunMode('M');
        break;
    case 6:
        SetRunMode(s.LotwSearch ? 'L' : 'D');
        break;
    default:
        currentTerminal_ = 1;
        engine_->connections().setCurrentTerminal(currentTerminal_);
        SetRunMode('M');
        break;
    }
}

void MainWindow::applyViewSettings() {
    const TSettings& s = engine_->settings();
    const bool japanese = s.Language == "JPN";
    // The receive font is used for all grids and the send font for the input lines, both mapped
    // for the language.
    const QFont receive = mappedFont(s.FontRX, japanese);
    const QFont send = mappedFont(s.FontTX, japanese);
    for (ViewId id : kAllViews) {
        LineGrid& g = grid(id);
        g.applyFont(receive, s.MaxLineLength);
        QPalette p = g.palette();
        p.setColor(QPalette::Base, qColorOfSetting(viewColors(id, s).background));
        p.setColor(QPalette::Text, qColorOfSetting(viewColors(id, s).text));
        g.setPalette(p);
        // The viewport is repainted so the new palette shows at once.
        g.viewport()->update();
        if (isTerminal(id)) {
            QLineEdit& in = inputLine(terminalOf(id));
            in.setFont(send);
            QPalette ip = in.palette();
            ip.setColor(QPalette::Base, qColorOfSetting(viewColors(id, s).background));
            // An input line takes its view's background but the send text colour.
            ip.setColor(QPalette::Text, qColorOfSetting(s.Colors.ColTX));
            in.setPalette(ip);
            const QFontMetrics m(send);
            // Input line height is the send font's height plus its leading plus 8 pixels; for
            // example, height 16 and leading 1 give 25.
            in.setFixedHeight(m.height() + m.leading() + 8);
        }
    }
    // The label is touched only if the menus made it.
    if (menus_.connectionLabel) {
        QPalette p = menus_.connectionLabel->palette();
        p.setColor(QPalette::WindowText, qColorOfSetting(s.Colors.ColConn));
        menus_.connectionLabel->setPalette(p);
    }
    // The LoTW panel's label, user count, fonts and colours follow the settings as well.
    lotwPanel_->setLabelText(lang(170));
    lotwPanel_->setCountText(text_.toDisplay(engine_->parts().lotwUsers().countLabel(engine_->texts())));
    lotwPanel_->applyFonts(japanese);
    lotwPanel_->setColors(qColorOfSetting(s.Colors.ColBkLOTW), qColorOfSetting(s.Colors.ColLOTW));
}

ViewId MainWindow::shownView() const {
    // Any mode other than D, A or L counts as terminal mode and shows the current terminal's view.
    switch (runMode_) {
    case 'D':
        return ViewId::DX;
    case 'A':
        return ViewId::Alarm;
    case 'L':
        return ViewId::LOTW;
    default:
        return terminalView(currentTerminal_);
    }
}

// Sets the mode without an early return, so it redoes the display even when that mode is already
// active; showTerminal and showView do the skipping.
void MainWindow::SetRunMode(char mode) {
    runMode_ = mode;
    const ViewId shown = shownView();
    const bool monitor = mode == 'M';
    // Sending a file and capture work only on a terminal; their entries and buttons are disabled
    // in the other modes.
    for (QAction* a : {menus_.sendText, menus_.capture, menus_.tx, menus_.rx}) {
        if (a)
            a->setEnabled(monitor);
    }
    if (monitor)
        captureChanged(currentTerminal_, captureActive(currentTerminal_));
    // The shown view's window entry and view button are checked, where they exist.
    if (menus_.windowEntries[at(shown)])
        menus_.windowEntries[at(shown)]->setChecked(true);
    if (menus_.viewButtons[at(shown)])
        menus_.viewButtons[at(shown)]->setChecked(true);
    stack_->setCurrentWidget(pages_[at(shown)]);
    LineGrid& g = grid(shown);
    g.showEnd(!monitor);
    // Focus goes to the terminal's input line, to the LoTW check field, or to the grid itself.
    switch (mode) {
    case 'M':
        inputLine(currentTerminal_).setFocus();
        break;
    case 'L':
        lotwField_->setFocus();
        break;
    default:
        g.setFocus();
        break;
    }
    // The third panel shows the information text of the view now shown.
    status_[2]->setText(text_.toDisplay(infoText(shown)));
}

void MainWindow::showTerminal(int terminal) {
    // Nothing happens if this terminal is already shown.
    if (runMode_ == 'M' && currentTerminal_ == terminal)
        return;
    currentTerminal_ = terminal;
    engine_->connections().setCurrentTerminal(terminal);
    // runMode_ is set before updateConnectionLabel, which clears the label whenever the mode is
    // not M.
    runMode_ = 'M';
    updateConnectionLabel();
    SetRunMode('M');
    // The connection windows are told after the switch is complete.
    connectionWindows_->terminalChanged();
}

void MainWindow::showView(ViewId view) {
    if (isTerminal(view)) {
        showTerminal(terminalOf(view));
        return;
    }
    // Any non-terminal view other than DX and Alarm maps to L.
    const char mode = view == ViewId::DX ? 'D' : view == ViewId::Alarm ? 'A' : 'L';
    if (runMode_ == mode)
        return;
    // The connection label belongs to the terminals, so it is emptied when leaving them.
    if (menus_.connectionLabel)
        menus_.connectionLabel->clear();
    SetRunMode(mode);
}

void MainWindow::nextViewInCycle() {
    const ViewId shown = shownView();
    std::size_t i = 0;
    // The search relies on the shown view being one of kCycle's entries.
    while (kCycle[i] != shown)
        ++i;
    // Steps one place with wrap-around: from Alarm at index 6 to index 0, T1; from DX the next is
    // LoTW, replaced by Alarm while LoTW search is off.
    ViewId next = kCycle[(i + 1) % std::size(kCycle)];
    if (next == ViewId::LOTW && !engine_->settings().LotwSearch)
        next = ViewId::Alarm;
    showView(next);
}

QString MainWindow::statusText(int panel) const {
    // Panels count from 1 here: panel 3 is status_[2].
    return status_[static_cast<std::size_t>(panel - 1)]->text();
}

// Finds a menu action among this window's children by its object name, or null.
QAction* MainWindow::menuAction(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

void MainWindow::sendInputLine(int terminal) {
    QLineEdit& in = inputLine(terminal);
    // The line is cleared only when the input accepted it; otherwise the typed text stays.
    if (engine_->connections().input().enter(terminal, text_.fromInput(in.text())))
        in.clear();
}

QString MainWindow::connectionLabel() const {
    return menus_.connectionLabel ? menus_.connectionLabel->text() : QString();
}

void MainWindow::updateConnectionLabel() {
    if (!menus_.connectionLabel)
        return;
    // Outside terminal mode the label stays empty.
    if (runMode_ != 'M') {
        menus_.connectionLabel->clear();
        return;
    }
    Connections& c = engine_->connections();
    // Built from the current terminal, the interface setting, that terminal's telnet state and the
    // AGW label; when no text comes back, the label keeps what it showed.
    const auto text = connectionLabelText({currentTerminal_, engine_->settings().Interface,
                                           &c.telnet().state(currentTerminal_), c.agw().label()});
    if (text)
        menus_.connectionLabel->setText(text_.toDisplay(*text));
}

void MainWindow::connectionChanged(int connection) {
    // Only a change on the shown terminal updates the label.
    if (terminalShown(connection))
        updateConnectionLabel();
}

void MainWindow::packetLabelChanged(const std::string&) {
    // The packet label belongs to terminal 1, so only that terminal being shown matters.
    if (terminalShown(1))
        updateConnectionLabel();
}

void MainWindow::captureChanged(int terminal, bool active) {
    // Changes on other terminals are ignored, since the caption follows the current terminal; text
    // 4 is used while capture is active and text 3 otherwise.
    if (terminal != currentTerminal_ || !menus_.capture)
        return;
    menus_.capture->setText(lang(active ? 4 : 3));
    menus_.rx->setToolTip(lang(active ? 4 : 3));
}

// Directory status and script state are passed on to the connection windows.
void MainWindow::directoryStatus(const std::string& status, const std::string& caption) {
    connectionWindows_->directoryStatus(status, caption);
}

void MainWindow::scriptRunning(bool running) {
    connectionWindows_->scriptRunning(running);
}

void MainWindow::openNodeDirectory() {
    connectionWindows_->openNodeDirectory();
}

void MainWindow::openSimulator() {
    // Made on first use and kept as a child of this window.
    if (!simulator_)
        simulator_ = new SpotSimulator(
            *engine_, text_, [this] { return currentTerminal_; }, this);
    // Qt::UniqueConnection keeps repeated opens from adding the same connection again; when the
    // operator closes it, focus returns to terminal 1's input line.
    connect(
        simulator_, &SpotSimulator::closedByOperator, this, [this] { inputLine(1).setFocus(); },
        Qt::UniqueConnection);
    // Sized and placed over the main window each time it is shown.
    simulator_->adjustSize();
    placeOverMainWindow(*simulator_, *this);
    simulator_->show();
    simulator_->raise();
}

IotaWindow* MainWindow::iotaWindow() const {
    return awards_->iotaWindow();
}

DxccWindow* MainWindow::dxccWindow() const {
    return awards_->dxccWindow();
}

void MainWindow::openIotaWindow() {
    // The opening record depends on the last IOTA data and on whether the Alarm view is shown.
    awards_->openIota(IotaEditing::openingRecord(engine_->parts().iotaLast(), runMode_ == 'A'));
}

void MainWindow::lotwListReloaded() {
    // An empty list switched LoTW search off: its button, entry and view go as at start-up.
    lotwPanel_->setCountText(text_.toDisplay(engine_->parts().lotwUsers().countLabel(engine_->texts())));
    menus_.showLotwSearch(engine_->settings().LotwSearch);
    if (!engine_->settings().LotwSearch && runMode_ == 'L')
        showView(ViewId::DX);
}

void MainWindow::updateIotaDatabase() {
    // The options show the new last issued numbers.
    if (awards_->updateIotaDatabase() && options_)
        options_->page(OptionsPageId::Iota).fill();
}

void MainWindow::openDxccWindow() {
    // The DXCC window opens on the last spot of the view now shown.
    awards_->openDxcc(lastSpotContext(engine_->parts().pipeline().state(), shownView()));
}

void MainWindow::openAbout() {
    QMessageBox box(QMessageBox::Information, lang(25),
                    QStringLiteral("VELUNA 8.3e\n\nA monitor for amateur-radio DX clusters."),
                    QMessageBox::Ok, this);
    box.adjustSize();
    placeOverMainWindow(box, *this);
    // exec blocks until the box is closed.
    box.exec();
}

void MainWindow::openShortcutPicker() {
    // Made on first use; a chosen shortcut is run through the connection input by its index.
    if (!picker_)
        picker_ = new ShortcutPicker(
            engine_->settings(), engine_->texts(), text_,
            [this](int index) { engine_->connections().input().ExecuteShortcut(index); }, this);
    picker_->showOver(*this);
}

void MainWindow::spotRightClicked(ViewId view, int row, int x) {
    const LineView& lines = engine_->parts().view(view);
    // Rows outside the engine's view are ignored, including negative ones.
    if (row < 0 || static_cast<std::size_t>(row) >= lines.rowCount())
        return;
    const std::string& text = lines.text(static_cast<std::size_t>(row));
    const QFontMetrics metrics(grid(view).font());
    // The widths of four sample texts are measured in the grid's font and given to spotClickAction
    // with the click's x; the last argument is true when either CAT setting has a non-zero
    // transceiver.
    std::array<int, 4> widths{};
    for (std::size_t i = 0; i < widths.size(); ++i)
        widths[i] = metrics.horizontalAdvance(QString::fromLatin1(kSpotClickSamples[i]));
    const TSettings& s = engine_->settings();
    const SpotClick click = spotClickAction(text, x, widths, s.Cat[0].CATTxvr != 0 || s.Cat[1].CATTxvr != 0);
    // Tuning needs station devices; without them a Tune click does nothing.
    if (click.action == SpotClickAction::Tune && engine_->devices())
        showTuning(engine_->devices()->radios().TuneFromSpot(text));
    // A click on either callsign opens the country window on it, making the window first if
    // needed.
    if (click.action == SpotClickAction::SpotterCountry || click.action == SpotClickAction::DxCountry)
        countryWindowMade().openForCallsign(click.callsign);
}

void MainWindow::showTuning(const CatTuneResult& result) {
    // A failure text is kept in tuningFailure_ and shown in the third panel; a later successful
    // send restores the view information only if the panel still shows that same failure, so a
    // newer status text is left alone.
    if (radioMissedTuning(result.status)) {
        tuningFailure_ = text_.toDisplay(catTuneFailureText(result));
        status_[2]->setText(tuningFailure_);
    } else if (result.status == CatTuneStatus::Sent && !tuningFailure_.isEmpty() &&
               status_[2]->text() == tuningFailure_) {
        // The failure shown before is over: the panel shows the view's information again.
        status_[2]->setText(text_.toDisplay(infoText(shownView())));
    }
}

CountryWindow& MainWindow::countryWindowMade() {
    // Made on first use and kept as a child of this window.
    if (!country_)
        country_ = new CountryWindow(*engine_, text_, notifier_, this);
    return *country_;
}

void MainWindow::openCountryWindow() {
    countryWindowMade().openOnLastSpot(lastSpotContext(engine_->parts().pipeline().state(), shownView()));
}

bool MainWindow::terminalShown(int terminal) const {
    // A terminal counts as shown only in M mode and only when it is the current one.
    return runMode_ == 'M' && currentTerminal_ == terminal;
}

void MainWindow::focusInputLine(int terminal) {
    if (terminalShown(terminal))
        inputLine(terminal).setFocus();
}

void MainWindow::terminalScrolled(int) {
    // The grid follows its view when the collected rows are published.
}

// Capture state is read from the engine's receive state for that connection.
bool MainWindow::captureActive(int connection) const {
    return engine_->parts().receiveState().connection(connection).CaptureActive;
}

void MainWindow::showStatus(const std::string& text) {
    status_[2]->setText(text_.toDisplay(text));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // After startUp, the close first waits while sound is busy.
    if (started_)
        engine_->waitWhileSoundBusy();
    // The exit question is asked only after startUp, with confirmExit_ on and the WarningOnExit
    // setting set; a refusal keeps the window open.
    if (started_ && confirmExit_ && engine_->settings().WarningOnExit &&
        !notifier_.confirm(engine_->texts()[50])) {
        event->ignore();
        return;
    }
    // Unsaved changes of the award windows are saved or dropped before the run ends, or the run goes on.
    if (!awards_->closeForExit() || !connectionWindows_->closeForExit(engine_->settings())) {
        event->ignore();
        return;
    }
    // Geometry goes into the settings before the engine's shutdown; started_ is cleared so a later
    // close does not repeat these steps.
    if (started_) {
        clock_->stop();
        const QRect g = geometry();
        TSettings& s = engine_->settings();
        s.MainFormLeft = g.left();
        s.MainFormTop = g.top();
        s.MainFormWidth = g.width();
        s.MainFormHeight = g.height();
        engine_->shutdown();
        started_ = false;
    }
    // An open simulator is closed together with the main window.
    if (simulator_)
        simulator_->close();
    event->accept();
}

} // namespace veluna
