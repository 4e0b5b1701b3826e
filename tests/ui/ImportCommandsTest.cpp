#include "ImportCommands.h"

#include "CommandLine.h"
#include "CommandLineRunner.h"
#include "DxccFile.h"
#include "FileChooser.h"
#include "ImportProgressWindow.h"
#include "IotaFile.h"
#include "MainWindowFixture.h"
#include "RecordingNotifier.h"
#include "WindowShot.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <sstream>

using namespace veluna;
using namespace veluna::testing;

namespace {

// The ADIF test file published with the ADIF standard (6,191 QSOs).
const std::filesystem::path kTestFile = VELUNA_ADIF_TEST_FILE;

// Answers the open question with the prepared file (none: cancelled) and keeps where it opened.
class PreparedChooser : public FileChooser {
public:
    std::optional<std::filesystem::path> answer;
    QStringList titles;
    std::vector<std::filesystem::path> openedIn;

    std::optional<std::filesystem::path> openFile(const QString& title, const QStringList&,
                                                  const std::filesystem::path& folder) override {
        titles << title;
        openedIn.push_back(folder);
        return answer;
    }
    std::optional<std::filesystem::path> saveFile(const QString&, const QStringList&, const QString&,
                                                  const std::filesystem::path&) override {
        ADD_FAILURE() << "no file is saved";
        return std::nullopt;
    }
};

ImportProgressWindow* progressWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<ImportProgressWindow*>(w); p && p->isVisible())
            return p;
    return nullptr;
}

// Calls step on the progress window at every turn of the event loop while it is open, until step says it
// is done with it.
void whileOpen(std::function<bool(ImportProgressWindow&)> step) {
    auto* poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        ImportProgressWindow* w = progressWindow();
        if (w && !step(*w))
            return;
        if (w)
            poll->deleteLater();
    });
    poll->start();
}

class ImportCommandsTest : public MainWindowFixture {
protected:
    ImportCommands commands() {
        return ImportCommands(window->engine(), text, notifier, chooser, window->awardWindows(), lastFolder,
                              window.get());
    }
    std::string dxccFile() { return readBytes(dir / "DXCC.DAT"); }
    std::string iotaFile() { return readBytes(dir / "IOTA.DAT"); }

    ByteText text;
    RecordingNotifier notifier;
    PreparedChooser chooser;
    std::filesystem::path lastFolder = "/somewhere/before";
};

// The test file imported through the progress window leaves the DXCC.DAT the command line leaves in a copy
// of the same data folder; the window ends with its counters, the status completed and OK to close it, and
// the last folder becomes the log's folder.
TEST_F(ImportCommandsTest, ImportsTheTestFileAsTheCommandLineDoes) {
    if (!std::filesystem::exists(kTestFile))
        GTEST_SKIP() << "no " << kTestFile;
    TempDir copy;
    for (const char* name : {"COUNTRY.DAT", "DXCC.DAT", "IOTA.DAT", "VLNMSG83.ENU"})
        std::filesystem::copy_file(dir / name, copy / name);
    const auto parsed =
        parseCommandLine({"--data", copy.path().string(), "--store", (copy / "s.sqlite").string(),
                          "--import-adif", kTestFile.string(), "--db", "dxcc"});
    ASSERT_TRUE(parsed.line) << parsed.error;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(runCommandLine(*parsed.line, out, err, nullptr), kExitOk) << err.str();

    chooser.answer = kTestFile;
    QStringList shown;
    whileOpen([&](ImportProgressWindow& w) {
        if (!w.okButton().isEnabled())
            return false;
        shown << w.databaseLabel().text() << w.recordsLabel().text() << w.updatesLabel().text()
              << w.statusLabel().text();
        EXPECT_FALSE(w.cancelButton().isEnabled());
        EXPECT_EQ(w.progressBar().value(), w.progressBar().maximum());
        w.okButton().click();
        return true;
    });
    const auto result = commands().importAdif(AwardDatabase::Dxcc);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, ImportStatus::Done) << result->error;
    EXPECT_EQ(result->records, 6191);
    EXPECT_EQ(dxccFile(), readBytes(copy / "DXCC.DAT"));
    EXPECT_EQ(DxccFile::encode(window->engine().parts().dxcc().records()), dxccFile());
    EXPECT_EQ(shown, (QStringList{"Database: DXCC", "Records read: 6191",
                                  QStringLiteral("Records updated: %1").arg(result->updates),
                                  "Status: Completed."}));
    EXPECT_EQ(chooser.titles, QStringList{"ADIF import"});
    EXPECT_EQ(chooser.openedIn, std::vector<std::filesystem::path>{"/somewhere/before"});
    EXPECT_EQ(lastFolder, kTestFile.parent_path());
    EXPECT_TRUE(notifier.shown().empty());
}

// The window as the operator sees it at the end of an import, for a person to look at.
TEST_F(ImportCommandsTest, ImportProgressWindowShot) {
    TempDir logs;
    writeBytes(logs / "short.adi", "<ADIF_VER:5>3.1.4 <EOH>\r\n"
                                   "<CALL:6>DL1ABC <BAND:3>20M <MODE:2>CW <QSL_RCVD:1>Y <EOR>\r\n"
                                   "<CALL:4>W1AW <BAND:3>40M <MODE:3>SSB <EOR>\r\n");
    chooser.answer = logs / "short.adi";
    bool shot = false;
    whileOpen([&](ImportProgressWindow& w) {
        if (!w.okButton().isEnabled())
            return false;
        saveWindowShot(w, QStringLiteral("import-progress"));
        shot = true;
        w.okButton().click();
        return true;
    });
    ASSERT_TRUE(commands().importAdif(AwardDatabase::Dxcc));
    EXPECT_TRUE(shot);
}

// A long log cancelled while the window reads it: the window was drawn with part of the file read (the
// import did not hold the event loop to its end), and DXCC.DAT, IOTA.DAT, the databases in memory and the
// last folder are as they were.
TEST_F(ImportCommandsTest, CancelWhileReadingChangesNothing) {
    const char* bands[] = {"160M", "80M", "40M", "20M", "15M", "10M"};
    std::string log = "<ADIF_VER:5>3.1.4 <EOH>\n";
    for (int i = 0; i < 60000; ++i)
        log += "<CALL:4>W1AW <QSO_DATE:8>20200101 <TIME_ON:4>1200 <BAND:" +
               std::to_string(std::string(bands[i % 6]).size()) + ">" + bands[i % 6] +
               " <MODE:2>CW <IOTA:6>EU-005 <DXCC:3>291 <EOR>\n";
    writeBytes(dir / "long.adi", log);
    chooser.answer = dir / "long.adi";
    for (AwardDatabase database : {AwardDatabase::Dxcc, AwardDatabase::Iota}) {
        const std::string dxccBefore = dxccFile();
        const std::string iotaBefore = iotaFile();
        int partRead = -1;
        whileOpen([&](ImportProgressWindow& w) {
            const int value = w.progressBar().value();
            if (value == 0)
                return false;
            partRead = value;
            EXPECT_FALSE(w.okButton().isEnabled());
            w.cancelButton().click();
            return true;
        });
        EXPECT_FALSE(commands().importAdif(database));
        EXPECT_GT(partRead, 0);
        EXPECT_LT(partRead, 1000);
        EXPECT_EQ(dxccFile(), dxccBefore);
        EXPECT_EQ(iotaFile(), iotaBefore);
        EXPECT_EQ(DxccFile::encode(window->engine().parts().dxcc().records()), dxccBefore);
        EXPECT_EQ(IotaFile::encode(window->engine().parts().iota().records()), iotaBefore);
        EXPECT_EQ(lastFolder, "/somewhere/before");
        EXPECT_EQ(progressWindow(), nullptr);
    }
}

// A file the import does not take is refused with its message before any window opens; no file chosen does
// nothing at all.
TEST_F(ImportCommandsTest, RefusesFilesItDoesNotTake) {
    writeBytes(dir / "notes.txt", "just some notes\n");
    writeBytes(dir / "log.adi", "<CALL:4>W1AW <BAND:3>20M <MODE:2>CW <EOR>\n");
    const std::string dxccBefore = dxccFile();
    struct Case {
        std::optional<std::filesystem::path> file;
        bool lotw;
        std::vector<Box> boxes;
    } cases[] = {
        {dir / "notes.txt", false, {{BoxKind::Error, "This file is not an ADIF log file."}}},
        {dir / "log.adi",
         true,
         {{BoxKind::Error, "This file is not a LoTW QSL report (ADIF file from Logbook of The World)."}}},
        {std::nullopt, false, {}},
        {std::nullopt, true, {}},
    };
    for (const Case& c : cases) {
        notifier.clear();
        chooser.answer = c.file;
        const auto result =
            c.lotw ? commands().importLotwReport() : commands().importAdif(AwardDatabase::Dxcc);
        EXPECT_EQ(result.has_value(), c.file.has_value());
        EXPECT_EQ(notifier.shown(), c.boxes);
        EXPECT_EQ(dxccFile(), dxccBefore);
        EXPECT_EQ(lastFolder, "/somewhere/before");
    }
}

// The three entries of the Tools menu are there to use.
TEST_F(ImportCommandsTest, ToolsEntriesAreEnabled) {
    for (const char* name : {"adifDxcc", "adifIota", "lotwReport"}) {
        QAction* a = window->menuAction(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->isEnabled()) << name;
    }
}

} // namespace
