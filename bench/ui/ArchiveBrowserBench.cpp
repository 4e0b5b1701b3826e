// What the archive browser costs on the event loop with a large archive: opening it on a DXINFO.DAT of
// RECORDS records (1,000,000 by default), each key and a scroll bar drag, and a purge: its start on the event
// loop, its length in the background, and the longest the event loop waited while it ran. Prints the median
// and the longest of each step, in milliseconds.
// Usage: archive_browser_bench DATA_FOLDER [RECORDS]

#include "ArchiveBrowserWindow.h"
#include "ArchiveFile.h"
#include "ArchivePage.h"
#include "BackgroundSearch.h"
#include "BenchRun.h"
#include "ByteText.h"
#include "MainWindow.h"
#include "StepTimes.h"
#include "UserNotifier.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

using namespace veluna;
using namespace veluna::bench;

namespace {

// Answers every question with yes and keeps quiet otherwise.
class YesNotifier : public UserNotifier {
public:
    void show(BoxKind, const std::string&) override {}
    bool ask(BoxKind, const std::string&) override { return true; }
};

void writeDxArchive(const std::filesystem::path& file, long records) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    std::string block;
    for (long i = 0; i < records; ++i) {
        char line[81];
        std::snprintf(line, sizeof line, "  14%03ld.0  K%-9ld  12-Dec-26 1234Z CQ DX %-27ld<W3LPL>", i % 350,
                      i % 1000000, i);
        block += ArchiveFile::encode(line, archiveCapacity(ArchiveKind::Dx));
        if (block.size() > (1 << 20)) {
            out << block;
            block.clear();
        }
    }
    out << block;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: archive_browser_bench DATA_FOLDER [RECORDS]" << std::endl;
        return 2;
    }
    offscreenUnlessChosen();
    QApplication app(argc, argv);
    const long records = argc == 3 ? std::max(1L, std::atol(argv[2])) : 1000000L;
    QTemporaryDir work;
    const EngineOptions options = copiedDataRun(work, argv[1]);
    writeDxArchive(options.dataFolder / "DXINFO.DAT", records);
    MainWindow window(options);
    if (auto fatal = window.startUp()) {
        std::cerr << *fatal << std::endl;
        return 1;
    }
    window.setConfirmExit(false);
    window.show();

    ByteText text;
    YesNotifier yes;
    ArchiveBrowserWindow browser(window.engine(), text, yes);
    std::vector<double> open, keys, drags;
    for (int round = 0; round < 5; ++round) {
        open.push_back(timedStep([&] { browser.openArchive(ArchiveKind::Dx); }));
        for (int key : {Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_End,
                        Qt::Key_PageUp, Qt::Key_Up})
            keys.push_back(timedStep([&] {
                QTest::keyClick(&browser.page(), static_cast<Qt::Key>(key));
                browser.page().repaint();
            }));
        for (int position : {1000, 5000, 9000, 2500})
            drags.push_back(timedStep([&] {
                browser.scrollBar().setValue(position);
                browser.page().repaint();
            }));
    }
    reportSteps("open the browser on the last page", open);
    reportSteps("a key, the page painted", keys);
    reportSteps("a scroll bar drag, the page painted", drags);

    // The purge: the question answered, the rewrite in the background; a 1 ms timer measures how long the
    // event loop is held meanwhile.
    QElapsedTimer loop;
    double longestHold = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestHold = std::max(longestHold, static_cast<double>(loop.nsecsElapsed()) / 1e6);
        loop.restart();
    });
    browser.page().setFocus();
    const double start = timedStep([&] { browser.button("purge").click(); });
    QElapsedTimer whole;
    whole.start();
    loop.start();
    tick.start();
    while (browser.rewriting())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    tick.stop();
    const double background = static_cast<double>(whole.nsecsElapsed()) / 1e6;
    const double end = timedStep([&] { browser.waitForRewrite(); });
    std::cout << "purge of " << records << " records: " << start << " ms to start, " << background
              << " ms in the background, longest event-loop hold meanwhile " << longestHold << " ms, " << end
              << " ms to show the result\n";

    // The search: a call seen once in a thousand records, newest first; the time to the first rows and to
    // the end, and how soon Cancel stops a search that would read the whole archive.
    SearchCriteria rare(SearchScope::Dx);
    rare.setCall(true, "*999");
    BackgroundSearch search(options.dataFolder);
    QElapsedTimer clock;
    double firstRows = -1;
    QObject::connect(&search, &BackgroundSearch::rowsFound, [&](const std::vector<std::string>&) {
        if (firstRows < 0)
            firstRows = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    });
    bool ended = false;
    QObject::connect(&search, &BackgroundSearch::finished, [&](const SearchOutcome&) { ended = true; });
    clock.start();
    search.start(rare);
    while (!ended)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    std::cout << "search for one call in a thousand: first rows after " << firstRows
              << " ms, the whole search " << static_cast<double>(clock.nsecsElapsed()) / 1e6 << " ms\n";
    std::vector<double> cancels;
    for (int round = 0; round < 5; ++round) {
        SearchCriteria none(SearchScope::Dx);
        none.setCall(true, "NOSUCHCALL");
        ended = false;
        search.start(none);
        QTest::qWait(20);
        clock.restart();
        search.cancel();
        while (!ended)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        cancels.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    reportSteps("Cancel to the end of the search", cancels);
    return 0;
}
