/*
 * Drives the window that replaces the country table COUNTRY.DAT from a chosen cty.dat or from a
 * download, checking the table written, the COUNTRY.BAK backup, the messages shown, the remembered
 * folder and address, and the table the resolver uses afterwards. The work goes on while the event
 * loop runs, so each test starts it, serves events with serveUntil until running() turns false,
 * and reads the single outcome handed to onFinished. A local chooser answers the file question, a
 * local list server plays each kind of HTTP answer, and the last test goes through the main
 * window's Tools entry and a real file dialog.
 */
#include "CountryFileRefreshWindow.h"
#include "ByteText.h"
#include "DataToolsCommands.h"
#include "FileChooser.h"
#include "FileDialogAnswer.h"
#include "HttpListServer.h"
#include "MainWindowFixture.h"
#include "MessageBoxWatcher.h"
#include "RecordingNotifier.h"
#include "SettingsStore.h"
#include "TSettings.h"
#include "TempDir.h"
#include "WindowShot.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Holds the small cty.dat and the COUNTRY.DAT.expected it converts to.
const std::filesystem::path kCty = std::filesystem::path(VELUNA_DATA) / "../tests/fixtures/callsign/cty";
// The counts belong to the small fixture file, so the text holds only for a refresh from it.
const char* const kReplaced =
    "COUNTRY.DAT replaced: 8 entities (before 8), 7 whole callsigns. The previous table is COUNTRY.BAK.";

// Answers the file question with the prepared file (none: cancelled) and keeps where it opened.
class CountryFileChooser : public FileChooser {
public:
    std::optional<std::filesystem::path> answer;
    // Each folder openFile was given, so a test can check the remembered folder was offered.
    std::vector<std::filesystem::path> openedIn;

    std::optional<std::filesystem::path> openFile(const QString&, const QStringList&,
                                                  const std::filesystem::path& folder) override {
        openedIn.push_back(folder);
        return answer;
    }
    std::optional<std::filesystem::path> saveFile(const QString&, const QStringList&, const QString&,
                                                  const std::filesystem::path&) override {
        // The refresh only opens a file; any save question fails the test.
        ADD_FAILURE() << "no file is saved";
        return std::nullopt;
    }
};

// Serves the event loop until done() holds; the deadline only keeps a broken build from hanging.
template <typename Done> bool serveUntil(Done done) {
    QDeadlineTimer deadline(20000);
    while (!done() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asks done() again instead of trusting the loop, so a condition met on the last pass counts
    // and a timeout gives false.
    return done();
}

// The window over a started engine whose table is the small country file's, with Montenegro's key once
// catching YU6 calls as the old converter listed it.
class CountryFileRefreshWindowTest : public MainWindowFixture {
protected:
    TempDir downloads;
    CountryFileChooser chooser;
    RecordingNotifier notifier;
    ByteText text;
    // Handed to the window, which offers it to the chooser and, after a file refresh that replaced
    // the table, holds the chosen file's folder.
    std::filesystem::path lastFolder = "/somewhere/before";
    std::string old;
    std::unique_ptr<CountryFileRefreshWindow> refresh;
    std::vector<CountryFileUpdateResult> outcomes;

    void SetUp() override {
        MainWindowFixture::SetUp();
        old = readBytes(kCty / "COUNTRY.DAT.expected");
        // Montenegro's key gains YU6, so the old table maps YU6 calls there and the refresh can be
        // seen to undo it; if the fixture lacked "#4O#", find would give npos and replace would
        // throw.
        old.replace(old.find("#4O#"), 4, "#YU6#4O#");
        writeBytes(dir / "COUNTRY.DAT", old);
        DownloadOptions impatient;
        // Half a second without data ends the download, so the stalled case fails fast.
        impatient.stallTimeout = std::chrono::milliseconds(500);
        refresh = std::make_unique<CountryFileRefreshWindow>(window->engine(), chooser, lastFolder, notifier,
                                                             text, nullptr, impatient);
        // One result is expected per finished run; a cancelled run leaves this empty.
        refresh->onFinished([this](const CountryFileUpdateResult& r) { outcomes.push_back(r); });
    }
    void TearDown() override {
        // The refresh window was built over the main window's engine, so it goes before the
        // fixture tears that down.
        refresh.reset();
        MainWindowFixture::TearDown();
    }
    bool ended() {
        return serveUntil([this] { return !refresh->running(); });
    }
    std::string storedAddress() {
        // A missing entry reads as "", which never equals a server address.
        return window->engine().store().open(false)->readString("CountryFileAddress").value_or("");
    }
};

TEST_F(CountryFileRefreshWindowTest, NoFileChosenDoesNothing) {
    // With no answer the chooser reports a cancelled question.
    refresh->refreshFromFile();
    EXPECT_EQ(chooser.openedIn, std::vector<std::filesystem::path>{"/somewhere/before"});
    EXPECT_FALSE(refresh->isVisible());
    EXPECT_FALSE(refresh->running());
    EXPECT_EQ(lastFolder, "/somewhere/before");
    EXPECT_TRUE(notifier.boxes().empty());
    EXPECT_EQ(readBytes(dir / "COUNTRY.DAT"), old);
}

TEST_F(CountryFileRefreshWindowTest, TheChosenFileIsConvertedAwayFromTheWindowAndReplacesTheTable) {
    writeBytes(downloads / "cty.dat", readBytes(kCty / "cty.dat"));
    chooser.answer = downloads / "cty.dat";
    refresh->refreshFromFile();
    // The call returned with the conversion under way: the window shows it and the event loop goes on.
    EXPECT_TRUE(refresh->running());
    EXPECT_TRUE(refresh->isVisible());
    EXPECT_TRUE(notifier.boxes().empty());
    // Fails after the 20 second deadline rather than hanging.
    ASSERT_TRUE(ended());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].replaced) << outcomes[0].error;
    EXPECT_EQ(readBytes(dir / "COUNTRY.DAT"), readBytes(kCty / "COUNTRY.DAT.expected"));
    // The replaced table survives as the backup, byte for byte the modified one.
    EXPECT_EQ(readBytes(dir / "COUNTRY.BAK"), old);
    EXPECT_EQ(lastFolder, downloads.path());
    // The shipped DXCC database is checked against the small table first: its other entities are named.
    ASSERT_EQ(notifier.shown().size(), 2u);
    EXPECT_EQ(notifier.shown()[0].kind, BoxKind::Warning);
    EXPECT_NE(notifier.shown()[0].text.find("DL"), std::string::npos);
    EXPECT_EQ(notifier.shown()[1], (Box{BoxKind::Information, kReplaced}));
    EXPECT_FALSE(refresh->isVisible());
    // The table in use takes the new file: YU6 calls are Serbian again.
    EXPECT_EQ(window->engine().parts().resolver().resolveEntity("YU6ABC"), "YU");
}

TEST_F(CountryFileRefreshWindowTest, ACutFileChangesNothingAndSaysWhy) {
    const std::string whole = readBytes(kCty / "cty.dat");
    // Ends the file just before the K0(4) entry, so the text breaks off inside K.
    writeBytes(downloads / "cty.dat", whole.substr(0, whole.find("K0(4)")));
    chooser.answer = downloads / "cty.dat";
    refresh->refreshFromFile();
    ASSERT_TRUE(ended());
    EXPECT_EQ(readBytes(dir / "COUNTRY.DAT"), old);
    // A refused file leaves no backup behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "COUNTRY.BAK"));
    EXPECT_EQ(
        notifier.shown(),
        (std::vector<Box>{{BoxKind::Warning, "cty.dat: not a whole country file: the country file ends in "
                                             "the middle of K (truncated?). COUNTRY.DAT is unchanged."}}));
}

// Every way the server can answer, with what the operator is told and what becomes of the table.
TEST_F(CountryFileRefreshWindowTest, EachAnswerOfTheServerEndsWithItsMessage) {
    const QByteArray whole = QByteArray::fromStdString(readBytes(kCty / "cty.dat"));
    const QByteArray cut = whole.left(whole.indexOf("K0(4)"));
    struct Case {
        const char* what;
        ListServer::Mode mode;
        QByteArray body;
        bool replaced;
        std::string warning; // after the address and ": "
    };
    const Case cases[] = {
        {"with its length", ListServer::Mode::WithLength, whole, true, ""},
        {"without a length", ListServer::Mode::WithoutLength, whole, true, ""},
        {"a cut file served whole", ListServer::Mode::WithLength, cut, false,
         "not a whole country file: the country file ends in the middle of K (truncated?)"},
        {"cut without a length", ListServer::Mode::WithoutLength, cut, false,
         "not a whole country file: the country file ends in the middle of K (truncated?)"},
        {"broken off", ListServer::Mode::BrokenOff, whole, false, "the download failed"},
        {"not found", ListServer::Mode::NotFound, whole, false, "the download failed"},
        {"stalled", ListServer::Mode::Stalled, whole, false, "the download failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the old table, drops the backup and clears messages and outcomes, so each case
        // starts as the first did.
        writeBytes(dir / "COUNTRY.DAT", old);
        std::filesystem::remove(dir / "COUNTRY.BAK");
        notifier = RecordingNotifier();
        outcomes.clear();
        // The server lives for this iteration only; each case gets its own address.
        ListServer server(c.body, c.mode);
        refresh->refreshFromAddress();
        ASSERT_TRUE(refresh->isVisible());
        EXPECT_FALSE(refresh->running()); // the address is shown first, to be changed or fetched
        refresh->addressField().setText(QString::fromStdString(server.address()));
        refresh->fetchButton().click();
        EXPECT_TRUE(refresh->running());
        ASSERT_TRUE(ended());
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].replaced, c.replaced);
        EXPECT_EQ(readBytes(dir / "COUNTRY.DAT"),
                  c.replaced ? readBytes(kCty / "COUNTRY.DAT.expected") : old);
        EXPECT_EQ(std::filesystem::exists(dir / "COUNTRY.BAK"), c.replaced);
        // Failures read "address: reason. COUNTRY.DAT is unchanged.", such as "address: the
        // download failed. COUNTRY.DAT is unchanged." for a 404.
        const Box box = c.replaced ? Box{BoxKind::Information, kReplaced}
                                   : Box{BoxKind::Warning,
                                         server.address() + ": " + c.warning + ". COUNTRY.DAT is unchanged."};
        // A replacement brings the DXCC check's warning before the notice, so the expected box is
        // always the last one.
        ASSERT_EQ(notifier.shown().size(), c.replaced ? 2u : 1u); // with the DXCC check's warning
        EXPECT_EQ(notifier.shown().back(), box);
        // Only an address that gave a new table is kept.
        EXPECT_EQ(window->engine().settings().CountryFileAddress == server.address(), c.replaced);
        EXPECT_EQ(storedAddress() == server.address(), c.replaced);
    }
}

TEST_F(CountryFileRefreshWindowTest, TheAddressOfTheSettingsIsOfferedAndCancelStopsTheDownload) {
    ListServer server(QByteArray::fromStdString(readBytes(kCty / "cty.dat")), ListServer::Mode::Silent);
    window->engine().settings().CountryFileAddress = server.address();
    refresh->refreshFromAddress();
    EXPECT_EQ(refresh->addressField().text().toStdString(), server.address());
    refresh->fetchButton().click();
    // Waits until the request has reached the server, so Cancel stops a download already under
    // way.
    ASSERT_TRUE(serveUntil([&] { return server.requests() > 0; }));
    refresh->cancelButton().click();
    EXPECT_FALSE(refresh->isVisible());
    ASSERT_TRUE(ended());
    // A cancelled download reports no outcome and shows no message.
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(notifier.boxes().empty());
    EXPECT_EQ(readBytes(dir / "COUNTRY.DAT"), old);
}

TEST_F(CountryFileRefreshWindowTest, CountryFileRefreshWindowShot) {
    window->engine().settings().CountryFileAddress = "https://www.country-files.com/cty/cty.dat";
    refresh->refreshFromAddress();
    // Sets a progress value so the picture shows a partly filled bar.
    refresh->progressBar().setValue(40);
    saveWindowShot(*refresh, QStringLiteral("country-file-refresh"));
}

// Uses the main window's data folder with its shipped table, not the small one.
class CountryRefreshFromMainWindowTest : public MainWindowFixture {};

TEST_F(CountryRefreshFromMainWindowTest, TheToolsEntryRefreshesTheTableFromTheChosenFile) {
    QAction* entry = window->menuAction("updateCountryFile");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    ASSERT_NE(window->menuAction("updateCountryFileFromAddress"), nullptr);
    // The shipped table is in place: the small country file is refused as cut short, the table stays.
    const std::string before = readBytes(dir / "COUNTRY.DAT");
    TempDir chosen;
    writeBytes(chosen / "cty.dat", readBytes(kCty / "cty.dat"));
    // Answers the file dialog when it appears by selecting the prepared file and accepting through
    // the event loop.
    whenDialogOpens([&](QFileDialog& d) {
        d.selectFile(displayPath(chosen / "cty.dat"));
        QMetaObject::invokeMethod(&d, "accept");
    });
    MessageBoxWatcher boxes;
    entry->trigger();
    // The result arrives as a message box once the background work ends, so events are served
    // until one is recorded.
    ASSERT_TRUE(serveUntil([&] { return !boxes.texts.isEmpty(); }));
    EXPECT_TRUE(boxes.texts[0].contains("it looks cut short")) << boxes.texts[0].toStdString();
    EXPECT_EQ(readBytes(dir / "COUNTRY.DAT"), before);
}

} // namespace
