// What the award windows cost on the event loop: opening the DXCC and IOTA windows, paging through every
// row of their grids (each page painted), changing a letter, and opening the two statistics windows. Runs on
// a copy of the data folder. Prints the median and the longest of each step, in milliseconds.
// Usage: award_windows_bench DATA_FOLDER [ROUNDS]

#include "AwardWindows.h"
#include "BenchRun.h"
#include "DxccGrid.h"
#include "DxccWindow.h"
#include "IotaWindow.h"
#include "MainWindow.h"
#include "StepTimes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <vector>

using namespace veluna;
using namespace veluna::bench;

namespace {

// Page Down from the first row to the last, each page painted at once.
void pageThrough(QAbstractItemView& grid, std::vector<double>& steps) {
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    const int rows = grid.model()->rowCount();
    while (grid.currentIndex().row() < rows - 1) {
        const int before = grid.currentIndex().row();
        steps.push_back(timedStep([&] {
            QTest::keyClick(&grid, Qt::Key_PageDown);
            grid.viewport()->repaint();
        }));
        if (grid.currentIndex().row() == before)
            break;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: award_windows_bench DATA_FOLDER [ROUNDS]" << std::endl;
        return 2;
    }
    offscreenUnlessChosen();
    QApplication app(argc, argv);
    const int rounds = argc == 3 ? std::max(1, std::atoi(argv[2])) : 10;
    QTemporaryDir work;
    const EngineOptions options = copiedDataRun(work, argv[1]);
    MainWindow window(options);
    if (auto fatal = window.startUp()) {
        std::cerr << *fatal << std::endl;
        return 1;
    }
    window.setConfirmExit(false);
    window.show();

    std::vector<double> dxccOpen, iotaOpen, dxccPages, iotaPages, letter, dxccStats, iotaStats;
    for (int i = 0; i < rounds; ++i) {
        dxccOpen.push_back(timedStep([&] { window.openDxccWindow(); }));
        DxccWindow& dxcc = *window.dxccWindow();
        pageThrough(dxcc.grid(), dxccPages);
        QTest::keyClick(&dxcc.grid(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&dxcc.grid(), Qt::Key_Right);
        QTest::keyClick(&dxcc.grid(), Qt::Key_Right);
        letter.push_back(timedStep([&] {
            QTest::keyClick(&dxcc.grid(), Qt::Key_Return);
            QTest::keyClick(&dxcc.grid(), Qt::Key_W);
            QTest::keyClick(&dxcc.grid(), Qt::Key_Escape);
        }));
        dxccStats.push_back(timedStep([&] { dxcc.statisticsButton().click(); }));

        iotaOpen.push_back(timedStep([&] { window.openIotaWindow(); }));
        IotaWindow& iota = *window.iotaWindow();
        pageThrough(iota.grid(), iotaPages);
        iotaStats.push_back(
            timedStep([&] { iota.findChild<QPushButton*>(QStringLiteral("statsButton"))->click(); }));
    }
    reportSteps("open the DXCC window", dxccOpen);
    reportSteps("DXCC grid, one page down and painted", dxccPages);
    reportSteps("DXCC letter changed (Enter, W, Esc)", letter);
    reportSteps("DXCC statistics shown", dxccStats);
    reportSteps("open the IOTA window", iotaOpen);
    reportSteps("IOTA grid, one page down and painted", iotaPages);
    reportSteps("IOTA statistics shown", iotaStats);
    return 0;
}
