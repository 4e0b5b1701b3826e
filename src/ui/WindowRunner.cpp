/*
 * Starts the windowed program. runWindow fills the engine options from the command line, takes the
 * single-instance lock, shows a splash and then the main window, and runs the Qt event loop. The
 * start-up work is queued on a zero timer so it runs inside the loop while the splash is up. A
 * fatal start-up error or a minimised window ends the loop with its own status, which wins over
 * the loop's return value. Environment variables drive scripted runs that feed bytes, save
 * screenshots and close the window without asking.
 */
#include "WindowRunner.h"

#include "MainWindow.h"
#include "OptionsDialog.h"
#include "SettingsStore.h"
#include "SingleInstance.h"
#include "Splash.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <ostream>

namespace veluna {

namespace {

// An empty value counts as unset.
bool set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Scripted runs of the window (the screenshot test): VELUNA_TEST_FEED names a file whose bytes arrive on
// connection 1 after start-up; VELUNA_TEST_SCREENSHOT names a PNG that receives the DX view once the feed
// is in, after which the window closes.
void startTestHooks(MainWindow& window) {
    // The feed is read whole and passed in one call; a file that cannot be opened is skipped
    // without a message.
    if (set("VELUNA_TEST_FEED")) {
        QFile feed(QString::fromLocal8Bit(std::getenv("VELUNA_TEST_FEED")));
        if (feed.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = feed.readAll();
            window.engine().receive(
                1, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        }
    }
    if (set("VELUNA_TEST_OPTIONS_SHOTS")) {
        // Every page of the options dialog saved as options-NN.png in that folder, then the window closes.
        const QString folder = QString::fromLocal8Bit(std::getenv("VELUNA_TEST_OPTIONS_SHOTS"));
        // Starts after the splash time plus half a second; the timer belongs to the window, so it
        // cannot fire after the window is gone.
        QTimer::singleShot(Splash::kShowMs + 500, &window, [&window, folder] {
            // Opened once without a page before optionsDialog() is dereferenced.
            window.openOptions();
            OptionsDialog& dialog = *window.optionsDialog();
            int saved = 0;
            for (int i = 0; i < kOptionsPages; ++i) {
                window.openOptions(static_cast<OptionsPageId>(i));
                // Lets the page switch lay out and paint before grab().
                QApplication::processEvents();
                const QString file =
                    QStringLiteral("%1/options-%2.png").arg(folder).arg(i + 1, 2, 10, QChar('0'));
                if (dialog.grab().save(file, "PNG"))
                    ++saved;
            }
            std::cout << "options screenshots " << saved << std::endl;
            dialog.hide();
            // Confirmation is turned off so that close() does not stop on a question.
            window.setConfirmExit(false);
            window.close();
        });
    }
    if (!set("VELUNA_TEST_SCREENSHOT"))
        return;
    const QString file = QString::fromLocal8Bit(std::getenv("VELUNA_TEST_SCREENSHOT"));
    // Parented to the window, so it is deleted with it.
    auto* poll = new QTimer(&window);
    poll->setInterval(100);
    QObject::connect(poll, &QTimer::timeout, &window, [&window, poll, file] {
        // Polls every 100 ms until the engine has no input left.
        if (window.engine().hasPendingInput())
            return;
        poll->stop();
        // The mode change and the publish come before the 500 ms delay, which gives the view time
        // to repaint.
        window.SetRunMode('D');
        window.grid(ViewId::DX).lineModel().publish();
        QTimer::singleShot(500, &window, [&window, file] {
            LineGrid& grid = window.grid(ViewId::DX);
            const QPoint origin = grid.mapToGlobal(QPoint(0, 0));
            QPixmap shot;
            // A screen grab of the grid's area shows what is really on screen; with no screen or
            // an empty grab, the widget renders itself instead.
            if (QScreen* screen = window.screen())
                shot = screen->grabWindow(0, origin.x(), origin.y(), grid.width(), grid.height());
            if (shot.isNull())
                shot = grid.grab();
            const bool saved = shot.save(file, "PNG");
            std::cout << (saved ? "screenshot " : "screenshot failed ") << file.toStdString() << std::endl;
            window.setConfirmExit(false);
            window.close();
        });
    });
    // The splash closes first, so that it does not cover the view.
    QTimer::singleShot(Splash::kShowMs + 500, poll, [poll] { poll->start(); });
}

} // namespace

// Only the environment is checked; a set variable does not prove that a display can be opened.
bool displayAvailable() {
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

int runWindow(const CommandLine& line, SecretVault* vault, std::ostream& err) {
    EngineOptions options;
    // No data folder means the current directory.
    options.dataFolder = line.dataFolder.empty() ? std::filesystem::path(".") : line.dataFolder;
    options.storeFile = line.storeFile;
    options.clock = line.clockStart ? Clock::startingAt(*line.clockStart) : Clock();
    options.vault = vault;
    options.connections = true;
    options.devices = true;
    QApplication::setApplicationName(QStringLiteral("VELUNA 8.3"));

    MainWindow* shown = nullptr;
    // The lock is keyed on the settings store path, the default one when none was given. The
    // callback runs when another start is refused; shown stays null until the main window is up,
    // so an early call does nothing.
    SingleInstance instance(line.storeFile.empty() ? SettingsStore::defaultPath() : line.storeFile, [&shown] {
        if (!shown)
            return;
        if (shown->isMinimized())
            shown->showNormal();
        shown->raise();
        shown->activateWindow();
    });
    // Another instance holds the lock: status 1.
    if (!instance.acquire())
        return 1;

    MainWindow window(options);
    auto* splash = new Splash([&window] { window.splashClosed(); });
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    // Lets the splash paint before the event loop starts.
    QApplication::processEvents();

    int status = 0;
    // A zero delay runs this on the first pass of the loop, with the splash already visible.
    QTimer::singleShot(0, &window, [&] {
        if (auto fatal = window.startUp()) {
            err << *fatal << std::endl;
            // Status 3 is kept even though exec() returns the exit code, because it is checked
            // first on return.
            status = 3;
            splash->close();
            QApplication::exit(3);
            return;
        }
        const TSettings& s = window.engine().settings();
        // Minimums of 200 by 150 keep a zero or tiny stored size usable: a stored width of 0
        // becomes 200.
        window.setGeometry(s.MainFormLeft, s.MainFormTop, std::max(200, s.MainFormWidth),
                           std::max(150, s.MainFormHeight));
        window.show();
        shown = &window;
        // The box is shown before closing, and the status is 1.
        if (window.isMinimized()) {
            window.notifier().show(BoxKind::Error, "VELUNA can't be started minimized !");
            status = 1;
            window.setConfirmExit(false);
            window.close();
            QApplication::exit(1);
            return;
        }
        // Keeps the splash above the main window until it closes.
        splash->raise();
        startTestHooks(window);
    });
    const int loop = QApplication::exec();
    // A status set during start-up wins; otherwise the loop's exit code.
    return status != 0 ? status : loop;
}

} // namespace veluna
