/*
 * Creates every menu-bar and tool-bar action of the main window in one pass. For each caption or
 * hint it also records a function that sets it again from the language texts. Builder ties the
 * actions to the MainMenus being filled: text and hint push a closure into captions and call it at
 * once, so the current language shows as soon as the bars are built, and retranslate replays the
 * same closures later. A caption is either a language line number, with an optional suffix, or a
 * fixed text. The quick-connect hint is stored as a fixed empty text, so showQuickConnect has to
 * run after each retranslate.
 */
#include "MainMenus.h"

#include "ByteText.h"
#include "CountryFileRefreshWindow.h"
#include "TSettings.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

namespace veluna {

namespace {

// The arrays of seven in MainMenus are indexed by the view's enum value, so their order follows
// ViewId.
std::size_t at(ViewId v) {
    return static_cast<std::size_t>(v);
}

// A caption: a language entry with an optional suffix, or a fixed text.
struct Caption {
    // Converts from int, so a bare number in a call means a language line. Entry 0 is reserved for
    // fixed texts, because resolve treats 0 as no entry.
    Caption(int entry, QString suffix = {}) : entry(entry), suffix(std::move(suffix)) {}
    // A string literal becomes a fixed text that no change of language alters, for example "DXCC".
    Caption(const char* fixed) : fixed(QString::fromLatin1(fixed)) {}
    QString resolve(const LanguageCaption& lang) const { return entry ? lang(entry) + suffix : fixed; }
    int entry = 0;
    QString suffix;
    QString fixed;
};

// An empty key sequence leaves the action without a shortcut.
QAction* withKeys(QAction* a, const QString& name, const QKeySequence& keys, bool enabled) {
    a->setObjectName(name);
    if (!keys.isEmpty()) {
        a->setShortcut(keys);
        // Menu shortcuts act only while the main window is the active window.
        a->setShortcutContext(Qt::WindowShortcut);
    }
    a->setEnabled(enabled);
    return a;
}

class Builder {
public:
    Builder(MainMenus& m, QMainWindow& window, const LanguageCaption& lang)
        : m_(m), window_(window), lang_(lang) {}

    // An action's text from a caption, now and at every change of language.
    QAction* text(QAction* a, const Caption& c) {
        // The closure holds the action pointer and a copy of the caption, not the Builder, so it
        // still works after build returns.
        m_.captions.push_back([a, c](const LanguageCaption& lang) { a->setText(c.resolve(lang)); });
        m_.captions.back()(lang_);
        return a;
    }
    QAction* hint(QAction* a, const Caption& c) {
        m_.captions.push_back([a, c](const LanguageCaption& lang) { a->setToolTip(c.resolve(lang)); });
        m_.captions.back()(lang_);
        return a;
    }
    QMenu* menu(const Caption& c) {
        QMenu* menu = window_.menuBar()->addMenu(QString());
        // The menu's own action carries its title, so menus are retranslated in the same way as
        // entries.
        text(menu->menuAction(), c);
        return menu;
    }
    QAction* entry(QMenu* menu, const QString& name, const Caption& c, const QKeySequence& keys,
                   bool enabled) {
        return text(withKeys(menu->addAction(QString()), name, keys, enabled), c);
    }
    // An entry of the bar itself that opens a window.
    QAction* top(const QString& name, const Caption& c, const QKeySequence& keys, bool enabled) {
        QAction* a = text(withKeys(window_.menuBar()->addAction(QString()), name, keys, enabled), c);
        // The action is added to the window as well, so its shortcut is registered on the window
        // and not only on the bar.
        if (!keys.isEmpty())
            window_.addAction(a);
        return a;
    }

    MainMenus& m_;
    QMainWindow& window_;
    const LanguageCaption& lang_;
};

void buildMenuBar(Builder& b, const TSettings& settings) {
    MainMenus& m = b.m_;
    // Starts from an empty bar so that a second build does not add a second set of menus.
    b.window_.menuBar()->clear();

    QMenu* file = b.menu(1);
    m.sendText = b.entry(file, "sendText", 2, QKeySequence(Qt::CTRL | Qt::Key_S), false);
    m.capture = b.entry(file, "capture", 3, QKeySequence(Qt::CTRL | Qt::Key_R), false);
    file->addSeparator();
    m.saveWindow = b.entry(file, "saveWindow", 5, {}, true);
    m.clearWindow = b.entry(file, "clearWindow", 6, {}, true);
    file->addSeparator();
    m.quit = b.entry(file, "quit", 7, {}, true);

    const char* kinds[] = {"ANN", "CHAT", "DX", "TALK", "WWV"};
    QMenu* show = b.menu(8);
    // The keys are Ctrl+F1 to Ctrl+F5, one per kind. Qt's F-key codes are consecutive, so Key_F1 +
    // 2 is F3.
    for (int i = 0; i < 5; ++i)
        m.showEntries[static_cast<std::size_t>(i)] =
            b.entry(show, QStringLiteral("show%1").arg(kinds[i]), kinds[i],
                    QKeySequence(Qt::CTRL | (Qt::Key_F1 + i)), true);
    QMenu* search = b.menu(9);
    // Only the first four kinds get entries, so WWV has no Search entry. The keys are
    // Ctrl+Shift+F1 to Ctrl+Shift+F4.
    for (int i = 0; i < 4; ++i)
        m.searchEntries[static_cast<std::size_t>(i)] =
            b.entry(search, QStringLiteral("search%1").arg(kinds[i]), kinds[i],
                    QKeySequence(Qt::CTRL | Qt::SHIFT | (Qt::Key_F1 + i)), true);
    m.dxcc = b.top("dxcc", "DXCC", QKeySequence(Qt::Key_F8), true);
    m.iota = b.top("iota", "IOTA", QKeySequence(Qt::Key_F9), true);
    m.country = b.top("country", 11, QKeySequence(Qt::Key_F10), true);

    QMenu* windows = b.menu(13);
    auto* group = new QActionGroup(&b.window_);
    const Caption viewTexts[] = {Caption(14, " 1"),
                                 Caption(14, " 2"),
                                 Caption(14, " 3"),
                                 Caption(14, " 4"),
                                 "DX",
                                 Caption(15),
                                 "LOTW"};
    const int keys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7};
    // F1 to F7 follow ViewId order. A separator goes before DX, after the four terminals.
    for (ViewId id : kAllViews) {
        if (id == ViewId::DX)
            windows->addSeparator();
        QAction* a = b.entry(windows, QStringLiteral("window%1").arg(viewName(id)), viewTexts[at(id)],
                             QKeySequence(keys[at(id)]), true);
        a->setCheckable(true);
        // The group makes the checks exclusive: checking one view unchecks the previous one.
        group->addAction(a);
        m.windowEntries[at(id)] = a;
    }
    // The LoTW entry is always built but hidden while LoTW search is off. showLotwSearch changes
    // this later.
    m.windowEntries[at(ViewId::LOTW)]->setVisible(settings.LotwSearch);

    m.commands = b.top("commands", 16, {}, true);
    m.scripts = b.top("scripts", 17, {}, true);
    QMenu* tools = b.menu(18);
    m.simulation = b.entry(tools, "simulation", 10, QKeySequence(Qt::CTRL | Qt::Key_M), true);
    tools->addSeparator();
    m.updateIota = b.entry(tools, "updateIota", 19, {}, true);
    m.updateLotw = b.entry(tools, "updateLotw", 20, {}, true);
    m.updateCountryFile =
        b.entry(tools, "updateCountryFile", CountryFileRefreshWindow::kFromFileTitle, {}, true);
    m.updateCountryFileFromAddress =
        b.entry(tools, "updateCountryFileFromAddress", CountryFileRefreshWindow::kFromAddressTitle, {}, true);
    tools->addSeparator();
    m.adifDxcc = b.entry(tools, "adifDxcc", Caption(22, " (DXCC)"), {}, true);
    m.adifIota = b.entry(tools, "adifIota", Caption(22, " (IOTA)"), {}, true);
    m.lotwReport = b.entry(tools, "lotwReport", 23, {}, true);
    tools->addSeparator();
    m.saveDatabases = b.entry(tools, "saveDatabases", 21, {}, true);
    m.exportSettings = b.entry(tools, "exportSettings", 24, {}, true);
    m.options = b.top("options", 12, {}, true);
    m.about = b.top("about", 25, {}, true);
}

void buildToolBar(Builder& b, const TSettings& settings) {
    MainMenus& m = b.m_;
    QToolBar* bar = b.window_.addToolBar(QStringLiteral("main"));
    bar->setObjectName(QStringLiteral("toolBar"));
    bar->setMovable(false);
    QStyle* s = b.window_.style();
    auto button = [&](const char* name, const char* theme, QStyle::StandardPixmap fallback,
                      const QString& caption, const Caption& hint, bool enabled) {
        // Uses the desktop theme's icon when there is one, and the style's standard pixmap
        // otherwise.
        QAction* a = bar->addAction(QIcon::fromTheme(theme, s->standardIcon(fallback)), caption);
        a->setObjectName(name);
        b.hint(a, hint);
        a->setEnabled(enabled);
        return a;
    };
    m.tx = button("txButton", "document-send", QStyle::SP_ArrowUp, "TX", 2, false);
    m.rx = button("rxButton", "document-save", QStyle::SP_ArrowDown, "RX", 3, false);
    m.clear = button("clearButton", "edit-clear", QStyle::SP_DialogResetButton, "Clear", 6, true);
    bar->addSeparator();
    m.shdx = button("shdxButton", "document-open", QStyle::SP_FileIcon, "SH/DX", 8, true);
    m.searchButton =
        button("searchButton", "edit-find", QStyle::SP_FileDialogContentsView, "Search", 9, true);
    bar->addSeparator();

    auto* group = new QActionGroup(&b.window_);
    auto viewButton = [&](ViewId id, const QString& caption, int hint) {
        QAction* a = bar->addAction(caption);
        a->setObjectName(QStringLiteral("button%1").arg(viewName(id)));
        a->setCheckable(true);
        b.hint(a, hint);
        group->addAction(a);
        m.viewButtons[at(id)] = a;
    };
    for (int t = 1; t <= 4; ++t)
        viewButton(terminalView(t), QStringLiteral("Mon %1").arg(t), 26);
    bar->addSeparator();
    viewButton(ViewId::DX, "DX", 27);
    viewButton(ViewId::Alarm, "Alarm", 28);
    viewButton(ViewId::LOTW, "LOTW", 29);
    // This button is hidden like the Window menu's LoTW entry.
    m.viewButtons[at(ViewId::LOTW)]->setVisible(settings.LotwSearch);
    bar->addSeparator();
    m.telnet = button("telnetButton", "network-server", QStyle::SP_DriveNetIcon, "Telnet", "Telnet", true);
    bar->addSeparator();
    // The hint starts as a fixed empty text, and build replaces it through showQuickConnect.
    m.quickConnect = button("quickConnect", "network-connect", QStyle::SP_MediaPlay, "Connect", "", true);
    bar->addSeparator();
    m.sound = button("soundButton", "audio-volume-high", QStyle::SP_MediaVolume, "Sound", 177, true);
    m.sound->setCheckable(true);
    // Sound is a toggle whose starting state comes from the settings.
    m.sound->setChecked(settings.Sound);
    m.optionsButton =
        button("optionsButton", "preferences-system", QStyle::SP_FileDialogDetailedView, "Options", 12, true);
    bar->addSeparator();
    m.connectionLabel = new QLabel(bar);
    m.connectionLabel->setObjectName(QStringLiteral("connectionLabel"));
    QFont big = m.connectionLabel->font();
    // The label font is four points above the bar's font, for example 9 becomes 13, and bold.
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    m.connectionLabel->setFont(big);
    bar->addWidget(m.connectionLabel);
}

} // namespace

MainMenus MainMenus::build(QMainWindow& window, const LanguageCaption& lang, const TSettings& settings,
                           const ByteText& text) {
    MainMenus m;
    Builder b(m, window, lang);
    buildMenuBar(b, settings);
    buildToolBar(b, settings);
    // This has to run after buildToolBar, because it writes to quickConnect.
    m.showQuickConnect(lang, settings, text);
    return m;
}

void MainMenus::retranslate(const LanguageCaption& lang) const {
    // Replays the closures in the order they were built, changing each action in place.
    for (const auto& caption : captions)
        caption(lang);
}

void MainMenus::showQuickConnect(const LanguageCaption& lang, const TSettings& settings,
                                 const ByteText& text) const {
    quickConnect->setToolTip(settings.QuickConnect.empty() ? lang(266)
                                                           : text.toDisplay(settings.QuickConnect));
}

void MainMenus::showLotwSearch(bool on) const {
    windowEntries[at(ViewId::LOTW)]->setVisible(on);
    // The entry is also disabled, so it cannot be triggered while LoTW search is off.
    windowEntries[at(ViewId::LOTW)]->setEnabled(on);
    // The tool-bar button is only hidden, not disabled.
    viewButtons[at(ViewId::LOTW)]->setVisible(on);
}

} // namespace veluna
