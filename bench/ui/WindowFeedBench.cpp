// How the main window keeps up with a busy feed: a stream file arrives on connection 2 with the DX view
// shown, either at a steady rate of lines per second (as a busy node sends them) or, with rate 0, all as
// fast as the engine takes it (a backlog). Prints the lines per second processed, the longest time the
// event loop was held (what the operator would feel as a freeze) and the event that held it, and how often
// the shown grid was published.
// Usage: window_feed_bench DATA_FOLDER STREAM_FILE [LINES_PER_SECOND]

#include "LineGrid.h"
#include "MainWindow.h"
#include "PacedFeed.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

using namespace veluna;
using veluna::bench::PacedFeed;
using veluna::bench::TimedApplication;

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

    PacedFeed feed(window.engine(), 2, stream, rate, false);
    QTimer end;
    end.setInterval(0);
    QObject::connect(&end, &QTimer::timeout, [&] {
        if (feed.finished())
            app.quit();
    });
    feed.start();
    end.start();
    app.exec();
    const double seconds = feed.elapsedNs() / 1e9;
    window.grid(ViewId::DX).lineModel().publish();

    std::cout << "lines: " << lines
              << (rate > 0 ? " at " + std::to_string(static_cast<long>(rate)) + " lines per second"
                           : std::string(" unpaced"))
              << "\n"
              << "fed and processed in " << seconds << " s: " << static_cast<long>(lines / seconds)
              << " lines per second\n"
              << "longest event-loop hold: " << feed.longestHold / 1e6 << " ms (" << feed.holdsOver50ms
              << " holds over 50 ms)\n"
              << "DX grid publishes: " << publishes << " (" << publishes / seconds << " per second)\n"
              << "longest single event: " << app.longest / 1e6 << " ms, " << app.longestWhat.toStdString()
              << "\n"
              << "DX rows shown at the end: " << window.grid(ViewId::DX).model()->rowCount() << std::endl;
    return 0;
}
