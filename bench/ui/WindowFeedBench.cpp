// How the main window keeps up with a busy feed: a stream file arrives on connection 2 with the DX view
// shown, either at a steady rate of lines per second (as a busy node sends them) or, with rate 0, all as
// fast as the engine takes it (a backlog). Prints the lines per second processed, the longest time the
// event loop was held (what the operator would feel as a freeze) and the event that held it, and how often
// the shown grid was published.
// Usage: window_feed_bench DATA_FOLDER STREAM_FILE [LINES_PER_SECOND]

#include "LineGrid.h"
#include "MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

using namespace veluna;

namespace {

// Times every event the loop dispatches, to find what holds it.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        if (depth_++ > 0) {
            const bool r = QApplication::notify(receiver, event);
            --depth_;
            return r;
        }
        QElapsedTimer t;
        t.start();
        const int type = event->type();
        const QString name =
            QString::fromLatin1(receiver->metaObject()->className()) + "/" + receiver->objectName();
        const bool r = QApplication::notify(receiver, event);
        const qint64 ns = t.nsecsElapsed();
        if (ns > longest) {
            longest = ns;
            longestWhat = name + " event " + QString::number(type);
        }
        --depth_;
        return r;
    }
    qint64 longest = 0;
    QString longestWhat;

private:
    int depth_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: window_feed_bench DATA_FOLDER STREAM_FILE [LINES_PER_SECOND]" << std::endl;
        return 2;
    }
    const double rate = argc == 4 ? std::atof(argv[3]) : 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    const std::filesystem::path data = argv[1];
    std::ifstream in(argv[2], std::ios::binary);
    const std::string stream((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto lines = std::count(stream.begin(), stream.end(), '\n');

    EngineOptions options;
    options.dataFolder = data;
    options.storeFile = data / "store.sqlite";
    options.clock = Clock::frozenAt(*Clock::parseUtc("2026-12-12T12:34:30Z"));
    MainWindow window(options);
    if (auto fatal = window.startUp()) {
        std::cerr << *fatal << std::endl;
        return 3;
    }
    window.setConfirmExit(false);
    window.resize(900, 600);
    window.show();
    window.SetRunMode('D');

    int publishes = 0;
    QObject::connect(&window.grid(ViewId::DX).lineModel(), &QAbstractItemModel::rowsInserted,
                     [&publishes] { ++publishes; });

    // A socket delivers at most a few kilobytes per read; the next read comes on the next loop turn. At a
    // steady rate the bytes due by the clock arrive, up to a line end.
    constexpr std::size_t kChunk = 4096;
    const double bytesPerLine =
        static_cast<double>(stream.size()) / static_cast<double>(std::max<long>(lines, 1));
    std::size_t at = 0;
    QElapsedTimer clock;
    qint64 lastTurn = -1;
    qint64 longestHold = 0;
    int holdsOver50ms = 0;
    QTimer feed;
    feed.setInterval(0);
    QObject::connect(&feed, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (lastTurn >= 0) {
            longestHold = std::max(longestHold, now - lastTurn);
            holdsOver50ms += now - lastTurn > 50'000'000;
        }
        lastTurn = now;
        if (at < stream.size()) {
            std::size_t n = std::min(kChunk, stream.size() - at);
            if (rate > 0) {
                const auto due = static_cast<std::size_t>(now / 1e9 * rate * bytesPerLine);
                n = due > at ? std::min(n, due - at) : 0;
            }
            if (n > 0) {
                window.engine().receive(2, std::string_view(stream).substr(at, n));
                at += n;
            }
        } else if (!window.engine().hasPendingInput()) {
            feed.stop();
            app.quit();
        }
    });
    clock.start();
    feed.start();
    app.exec();
    const double seconds = clock.nsecsElapsed() / 1e9;
    window.grid(ViewId::DX).lineModel().publish();

    std::cout << "lines: " << lines
              << (rate > 0 ? " at " + std::to_string(static_cast<long>(rate)) + " lines per second"
                           : std::string(" unpaced"))
              << "\n"
              << "fed and processed in " << seconds << " s: " << static_cast<long>(lines / seconds)
              << " lines per second\n"
              << "longest event-loop hold: " << longestHold / 1e6 << " ms (" << holdsOver50ms
              << " holds over 50 ms)\n"
              << "DX grid publishes: " << publishes << " (" << publishes / seconds << " per second)\n"
              << "longest single event: " << app.longest / 1e6 << " ms, " << app.longestWhat.toStdString()
              << "\n"
              << "DX rows shown at the end: " << window.grid(ViewId::DX).model()->rowCount() << std::endl;
    return 0;
}
