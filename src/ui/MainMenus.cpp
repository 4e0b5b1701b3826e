#include "MainMenus.h"

#include "ByteText.h"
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

std::size_t at(ViewId v) {
    return static_cast<std::size_t>(v);
}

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

void buildMenuBar(MainMenus& m, QMainWindow& window, const std::function<QString(int)>& lang,
                  const TSettings& settings) {
    QMenuBar* bar = window.menuBar();
    bar->clear();
    auto add = [](QMenu* menu, const QString& name, const QString& text, const QKeySequence& keys,
                  bool enabled) { return withKeys(menu->addAction(text), name, keys, enabled); };
    // Entries of the bar itself that open a window.
    auto top = [&](const QString& name, const QString& text, const QKeySequence& keys, bool enabled) {
        QAction* a = withKeys(bar->addAction(text), name, keys, enabled);
        if (!keys.isEmpty())
            window.addAction(a);
        return a;
    };

    QMenu* file = bar->addMenu(lang(1));
    m.sendText = add(file, "sendText", lang(2), QKeySequence(Qt::CTRL | Qt::Key_S), false);
    m.capture = add(file, "capture", lang(3), QKeySequence(Qt::CTRL | Qt::Key_R), false);
    file->addSeparator();
    m.saveWindow = add(file, "saveWindow", lang(5), {}, true);
    m.clearWindow = add(file, "clearWindow", lang(6), {}, true);
    file->addSeparator();
    m.quit = add(file, "quit", lang(7), {}, true);

    const char* kinds[] = {"ANN", "CHAT", "DX", "TALK", "WWV"};
    QMenu* show = bar->addMenu(lang(8));
    for (int i = 0; i < 5; ++i)
        add(show, QStringLiteral("show%1").arg(kinds[i]), kinds[i], QKeySequence(Qt::CTRL | (Qt::Key_F1 + i)),
            false);
    QMenu* search = bar->addMenu(lang(9));
    for (int i = 0; i < 4; ++i)
        add(search, QStringLiteral("search%1").arg(kinds[i]), kinds[i],
            QKeySequence(Qt::CTRL | Qt::SHIFT | (Qt::Key_F1 + i)), false);
    top("dxcc", QStringLiteral("DXCC"), QKeySequence(Qt::Key_F8), false);
    top("iota", QStringLiteral("IOTA"), QKeySequence(Qt::Key_F9), false);
    top("country", lang(11), QKeySequence(Qt::Key_F10), false);

    QMenu* windows = bar->addMenu(lang(13));
    auto* group = new QActionGroup(&window);
    const QString viewTexts[] = {lang(14) + " 1",       lang(14) + " 2",      lang(14) + " 3",
                                 lang(14) + " 4",       QStringLiteral("DX"), lang(15),
                                 QStringLiteral("LOTW")};
    const int keys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7};
    for (ViewId id : kAllViews) {
        if (id == ViewId::DX)
            windows->addSeparator();
        QAction* a = add(windows, QStringLiteral("window%1").arg(viewName(id)), viewTexts[at(id)],
                         QKeySequence(keys[at(id)]), true);
        a->setCheckable(true);
        group->addAction(a);
        m.windowEntries[at(id)] = a;
    }
    m.windowEntries[at(ViewId::LOTW)]->setVisible(settings.LotwSearch);

    m.commands = top("commands", lang(16), {}, true);
    top("scripts", lang(17), {}, false);
    QMenu* tools = bar->addMenu(lang(18));
    m.simulation = add(tools, "simulation", lang(10), QKeySequence(Qt::CTRL | Qt::Key_M), true);
    tools->addSeparator();
    add(tools, "updateIota", lang(19), {}, false);
    add(tools, "updateLotw", lang(20), {}, false);
    tools->addSeparator();
    add(tools, "adifDxcc", lang(22) + " (DXCC)", {}, false);
    add(tools, "adifIota", lang(22) + " (IOTA)", {}, false);
    add(tools, "lotwReport", lang(23), {}, false);
    tools->addSeparator();
    add(tools, "saveDatabases", lang(21), {}, false);
    add(tools, "exportSettings", lang(24), {}, false);
    top("options", lang(12), {}, false);
    m.about = top("about", lang(25), {}, true);
}

void buildToolBar(MainMenus& m, QMainWindow& window, const std::function<QString(int)>& lang,
                  const TSettings& settings, const ByteText& text) {
    QToolBar* bar = window.addToolBar(QStringLiteral("main"));
    bar->setObjectName(QStringLiteral("toolBar"));
    bar->setMovable(false);
    QStyle* s = window.style();
    auto button = [&](const char* name, const char* theme, QStyle::StandardPixmap fallback,
                      const QString& caption, const QString& hint, bool enabled) {
        QAction* a = bar->addAction(QIcon::fromTheme(theme, s->standardIcon(fallback)), caption);
        a->setObjectName(name);
        a->setToolTip(hint);
        a->setEnabled(enabled);
        return a;
    };
    m.tx = button("txButton", "document-send", QStyle::SP_ArrowUp, "TX", lang(2), false);
    m.rx = button("rxButton", "document-save", QStyle::SP_ArrowDown, "RX", lang(3), false);
    m.clear = button("clearButton", "edit-clear", QStyle::SP_DialogResetButton, "Clear", lang(6), true);
    bar->addSeparator();
    button("shdxButton", "document-open", QStyle::SP_FileIcon, "SH/DX", lang(8), false);
    button("searchButton", "edit-find", QStyle::SP_FileDialogContentsView, "Search", lang(9), false);
    bar->addSeparator();

    auto* group = new QActionGroup(&window);
    auto viewButton = [&](ViewId id, const QString& caption, int hint) {
        QAction* a = bar->addAction(caption);
        a->setObjectName(QStringLiteral("button%1").arg(viewName(id)));
        a->setCheckable(true);
        a->setToolTip(lang(hint));
        group->addAction(a);
        m.viewButtons[at(id)] = a;
    };
    for (int t = 1; t <= 4; ++t)
        viewButton(terminalView(t), QStringLiteral("Mon %1").arg(t), 26);
    bar->addSeparator();
    viewButton(ViewId::DX, "DX", 27);
    viewButton(ViewId::Alarm, "Alarm", 28);
    viewButton(ViewId::LOTW, "LOTW", 29);
    m.viewButtons[at(ViewId::LOTW)]->setVisible(settings.LotwSearch);
    bar->addSeparator();
    button("telnetButton", "network-server", QStyle::SP_DriveNetIcon, "Telnet", QStringLiteral("Telnet"),
           false);
    bar->addSeparator();
    const QString quickHint =
        settings.QuickConnect.empty() ? lang(266) : text.toDisplay(settings.QuickConnect);
    m.quickConnect =
        button("quickConnect", "network-connect", QStyle::SP_MediaPlay, "Connect", quickHint, true);
    bar->addSeparator();
    m.sound = button("soundButton", "audio-volume-high", QStyle::SP_MediaVolume, "Sound", lang(177), true);
    m.sound->setCheckable(true);
    m.sound->setChecked(settings.Sound);
    bar->addSeparator();
    m.connectionLabel = new QLabel(bar);
    m.connectionLabel->setObjectName(QStringLiteral("connectionLabel"));
    QFont big = m.connectionLabel->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    m.connectionLabel->setFont(big);
    bar->addWidget(m.connectionLabel);
}

} // namespace

MainMenus MainMenus::build(QMainWindow& window, const std::function<QString(int)>& lang,
                           const TSettings& settings, const ByteText& text) {
    MainMenus m;
    buildMenuBar(m, window, lang, settings);
    buildToolBar(m, window, lang, settings, text);
    return m;
}

} // namespace veluna
