// A long log imported through the progress window while spots arrive: a generated ADIF log of many QSOs
// (entities by callsign and by DXCC number, every band and mode) goes into the DXCC database through the
// Tools entry's command, while a stream file arrives on connection 2 at a steady rate with the DX view
// shown. Prints the import time, the records read, and the longest time the event loop was held while the
// import ran (what the operator would feel as a freeze), with the number of spot lines processed meanwhile.
// Usage: import_while_feed_bench DATA_FOLDER STREAM_FILE [QSOS [LINES_PER_SECOND]]

#include "AwardWindows.h"
#include "FileChooser.h"
#include "ImportCommands.h"
#include "ImportProgressWindow.h"
#include "MainWindow.h"
#include "PacedFeed.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

using namespace veluna;
using veluna::bench::PacedFeed;
using veluna::bench::TimedApplication;

namespace {

class PreparedChooser : public FileChooser {
public:
    explicit PreparedChooser(std::filesystem::path file) : file_(std::move(file)) {}
    std::optional<std::filesystem::path> openFile(const QString&, const QStringList&,
                                                  const std::filesystem::path&) override {
        return file_;
    }
    std::optional<std::filesystem::path> saveFile(const QString&, const QStringList&, const QString&,
                                                  const std::filesystem::path&) override {
        return std::nullopt;
    }

private:
    std::filesystem::path file_;
};

std::string field(const std::string& name, const std::string& value) {
    return "<" + name + ":" + std::to_string(value.size()) + ">" + value + " ";
}

void writeLog(const std::filesystem::path& file, long qsos) {
    const char* calls[] = {"DL1ABC", "W1AW",  "JA1XYZ", "VK2ABC", "G4ABC",  "F5XYZ", "EA8AA", "ZS6ABC",
                           "PY2AA",  "LU1AA", "UA9ABC", "OH2AQ",  "SM5AAA", "VE3AB", "ZL1AB", "KH6AB"};
    const char* bands[] = {"160M", "80M", "40M", "30M", "20M", "17M", "15M", "12M", "10M", "6M", "2M"};
    const char* modes[] = {"CW", "SSB", "RTTY", "FT8", "PSK31"};
    std::ofstream out(file, std::ios::binary);
    out << "Generated log\r\n<ADIF_VER:5>3.1.4 <EOH>\r\n";
    for (long i = 0; i < qsos; ++i) {
        std::string r = field("CALL", calls[i % 16]) +
                        field("QSO_DATE", "2020" + std::string(i % 2 ? "0101" : "0615")) +
                        field("TIME_ON", "1200") + field("BAND", bands[i % 11]) + field("MODE", modes[i % 5]);
        if (i % 3 == 0)
            r += field("DXCC", std::to_string(1 + i % 520));
        if (i % 7 == 0)
            r += field("QSL_RCVD", "Y");
        out << r << "<EOR>\r\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::cerr << "usage: import_while_feed_bench DATA_FOLDER STREAM_FILE [QSOS [LINES_PER_SECOND]]"
                  << std::endl;
        return 2;
    }
    const long qsos = argc >= 4 ? std::atol(argv[3]) : 100000;
    const double rate = argc >= 5 ? std::atof(argv[4]) : 1000;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The import's window runs its own loop inside the timer event that started it: its events come one
    // level down.
    TimedApplication app(argc, argv, 1);
    app.timing = false;
    const std::filesystem::path data = argv[1];
    std::ifstream in(argv[2], std::ios::binary);
    const std::string stream((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::filesystem::path log = data / "bench-log.adi";
    writeLog(log, qsos);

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

    // The feed: the bytes due by the clock at the steady rate, from the stream again when it runs out.
    PacedFeed feed(window.engine(), 2, stream, rate, true);
    feed.measuring = false;
    qint64 importStart = 0;

    // The operator closes the window once OK is there.
    qint64 importEnd = 0;
    QTimer ok;
    ok.setObjectName(QStringLiteral("okWatch"));
    ok.setInterval(0);
    QObject::connect(&ok, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<ImportProgressWindow*>(w);
                p && p->isVisible() && p->okButton().isEnabled()) {
                importEnd = feed.elapsedNs();
                feed.measuring = false;
                app.timing = false;
                p->okButton().click();
            }
    });

    PreparedChooser chooser(log);
    std::filesystem::path lastFolder;
    const ByteText text;
    ImportCommands commands(window.engine(), text, window.notifier(), chooser, window.awardWindows(),
                            lastFolder, &window);
    std::optional<AwardImportResult> result;
    QTimer::singleShot(500, [&] {
        importStart = feed.elapsedNs();
        feed.measureFromNow();
        app.timing = true;
        result = commands.importAdif(AwardDatabase::Dxcc);
        app.quit();
    });
    feed.start();
    ok.start();
    app.exec();

    if (!result || result->status != ImportStatus::Done) {
        std::cerr << "the import did not complete" << (result ? ": " + result->error : std::string())
                  << std::endl;
        return 1;
    }
    std::cout << "log: " << qsos << " QSOs, " << std::filesystem::file_size(log) << " bytes\n"
              << "import time: " << (importEnd - importStart) / 1e9 << " s, records " << result->records
              << ", updates " << result->updates << "\n"
              << "spot feed: " << static_cast<long>(rate) << " lines per second, " << feed.linesFed
              << " lines fed during the import\n"
              << "longest event-loop hold during the import: " << feed.longestHold / 1e6 << " ms, from "
              << feed.longestHoldAt / 1e6 << " ms after the start\n"
              << "longest single event during the import: " << app.longest / 1e6 << " ms, "
              << app.longestWhat.toStdString() << std::endl;
    return 0;
}
