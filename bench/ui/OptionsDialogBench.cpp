// What the options dialog costs on the event loop: filling its eighteen pages from the settings (at start-up
// and at every close), showing it (working state, language and voice lists, the machine's serial ports) and
// OK with nothing changed (the sixteen groups written to the store). Prints the median and the longest of
// each over the rounds, in milliseconds.
// Usage: options_dialog_bench DATA_FOLDER [ROUNDS]

#include "MainWindow.h"
#include "OptionsDialog.h"
#include "StepTimes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <vector>

using namespace veluna;
using namespace veluna::bench;

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: options_dialog_bench DATA_FOLDER [ROUNDS]" << std::endl;
        return 2;
    }
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int rounds = argc == 3 ? std::max(1, std::atoi(argv[2])) : 20;
    QTemporaryDir store;
    EngineOptions options;
    options.dataFolder = argv[1];
    options.storeFile = std::filesystem::path(store.path().toStdString()) / "settings.sqlite";
    MainWindow window(options);
    if (auto fatal = window.startUp()) {
        std::cerr << *fatal << std::endl;
        return 1;
    }
    window.setConfirmExit(false);
    window.show();
    OptionsDialog& dialog = *window.optionsDialog();
    std::vector<double> fill, show, ok;
    for (int i = 0; i < rounds; ++i) {
        fill.push_back(timedStep([&] { dialog.fillOptionControls(); }));
        show.push_back(timedStep([&] { window.openOptions(); }));
        ok.push_back(timedStep([&] { dialog.confirmOptions(); }));
    }
    reportSteps("fill the pages", fill);
    reportSteps("show the dialog", show);
    reportSteps("OK, nothing changed", ok);
    window.close();
    return 0;
}
