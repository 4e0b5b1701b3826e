// The LoTW list update window against an HTTP server on loopback that the test starts itself.

#include "LotwUpdateWindow.h"
#include "ByteText.h"
#include "DataToolsCommands.h"
#include "HttpListServer.h"
#include "LanguageText.h"
#include "LotwCheckPanel.h"
#include "LotwUpdate.h"
#include "LotwUserList.h"
#include "MainWindowFixture.h"
#include "MessageBoxWatcher.h"
#include "RecordingNotifier.h"
#include "TSettings.h"
#include "TempDir.h"
#include "WindowShot.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// The remote list holds four calls and the local one only W1XY. A complete update raises the count
// from 1 to 4 and adds W1ABC.
const QByteArray kRemoteList = "AA1AA\r\nDL1ABC\r\nW1ABC\r\nW1XY\r\n";
const std::string kLocalList = "W1XY\r\n";

// Serves the event loop until done() holds; the deadline only keeps a broken build from hanging.
template <typename Done> bool serveUntil(Done done) {
    QDeadlineTimer deadline(20000);
    while (!done() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // Asks done() once more, so the result says whether the condition held rather than whether the
    // deadline passed.
    return done();
}

class LotwUpdateWindowTest : public ::testing::Test {
protected:
    TempDir dir;
    TSettings settings;
    LotwUserList list;
    RecordingNotifier notifier;
    LanguageText texts;
    ByteText text;
    int reloads = 0;

    void SetUp() override {
        // Every text gets a placeholder; the two below are real, for the title and the cancel
        // button.
        for (int n = 1; n <= LanguageText::kEntries; ++n)
            texts.set(n, "Text " + std::to_string(n));
        texts.set(20, "Update &LoTW DB from Internet");
        texts.set(35, "&Cancel");
        writeBytes(dir / LotwUserList::kFileName, kLocalList);
        // Each test starts from the one-call local file, loaded into the list.
        list.LoadLotwUsers(dir / LotwUserList::kFileName, settings);
    }

    std::unique_ptr<LotwUpdateWindow> makeWindow(const ListServer& server) {
        // The window downloads from the loopback server.
        settings.VELUNAsite = server.site();
        DownloadOptions impatient;
        // A 500 ms stall timeout lets the stalled case fail quickly.
        impatient.stallTimeout = std::chrono::milliseconds(500);
        auto window = std::make_unique<LotwUpdateWindow>(settings, dir.path(), list, notifier, texts, text,
                                                         nullptr, impatient);
        // Counts reloads; the callback should fire only when a new list is taken.
        window->onListReloaded([this] { ++reloads; });
        return window;
    }
};

// Every way the server can answer, with what the operator is told and what becomes of the list and the file.
TEST_F(LotwUpdateWindowTest, EachAnswerOfTheServerEndsWithItsMessage) {
    struct Case {
        const char* what;
        ListServer::Mode mode;
        QByteArray body;
        Box box;
        std::string file;  // LOTW1.TXT afterwards
        std::size_t count; // entries of the list afterwards
        bool knowsW1Abc;   // the new list is in memory
    };
    // Only the complete case replaces the file and reloads. "not larger" sends 6 bytes against the
    // 6-byte local file and is refused with text 337, like a reply without a length. A broken-off,
    // missing or stalled transfer ends in error 338.
    const Case cases[] = {
        {"complete",
         ListServer::Mode::WithLength,
         kRemoteList,
         {BoxKind::Information, "Text 336"},
         kRemoteList.toStdString(),
         4,
         true},
        {"not larger",
         ListServer::Mode::WithLength,
         "W1AB\r\n",
         {BoxKind::Information, "Text 337"},
         kLocalList,
         1,
         false},
        {"no length",
         ListServer::Mode::WithoutLength,
         kRemoteList,
         {BoxKind::Information, "Text 337"},
         kLocalList,
         1,
         false},
        {"truncated",
         ListServer::Mode::BrokenOff,
         kRemoteList,
         {BoxKind::Error, "Text 338"},
         kLocalList,
         1,
         false},
        {"not found",
         ListServer::Mode::NotFound,
         kRemoteList,
         {BoxKind::Error, "Text 338"},
         kLocalList,
         1,
         false},
        {"stalled",
         ListServer::Mode::Stalled,
         kRemoteList,
         {BoxKind::Error, "Text 338"},
         kLocalList,
         1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restore the local file and list, and clear the messages and reload count, before each
        // case.
        writeBytes(dir / LotwUserList::kFileName, kLocalList);
        list.LoadLotwUsers(dir / LotwUserList::kFileName, settings);
        notifier.clear();
        reloads = 0;
        ListServer server(c.body, c.mode);
        auto window = makeWindow(server);
        window->start();
        // The download runs behind the shown window; start() came back at once.
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->running());
        EXPECT_TRUE(notifier.shown().empty());
        // The case ends when the single message appears.
        ASSERT_TRUE(serveUntil([&] { return !notifier.shown().empty(); }));
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(notifier.shown(), std::vector<Box>{c.box});
        EXPECT_EQ(readBytes(dir / LotwUserList::kFileName), c.file);
        EXPECT_EQ(list.count(), c.count);
        EXPECT_EQ(list.FindLotwUser("W1ABC"), c.knowsW1Abc);
        EXPECT_EQ(reloads, c.knowsW1Abc ? 1 : 0);
    }
}

TEST_F(LotwUpdateWindowTest, TheEventLoopRunsWhileTheListArrivesAndCancelKeepsTheOldList) {
    // A thousand copies of the list; the server stops partway and keeps the connection open.
    ListServer server(kRemoteList.repeated(1000), ListServer::Mode::Stalled);
    auto window = makeWindow(server);
    // A timer of the window's event loop keeps firing while the transfer hangs.
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(5);
    window->start();
    EXPECT_EQ(window->addressLabel().text(), QString::fromStdString(lotwListAddress(server.site())));
    // Half the list arrives, then nothing more.
    ASSERT_TRUE(serveUntil([&] { return window->progressBar().value() == 50 && ticks >= 3; }));
    EXPECT_TRUE(window->running());

    window->cancelButton().click();
    ASSERT_TRUE(serveUntil([&] { return !window->running(); }));
    // Lets the window finish reacting to the cancel before its state is checked.
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(notifier.shown().empty()); // the operator called it off: nothing to tell
    // Cancelling leaves the file and the list as they were.
    EXPECT_EQ(readBytes(dir / LotwUserList::kFileName), kLocalList);
    EXPECT_EQ(list.count(), 1u);
    EXPECT_EQ(reloads, 0);

    // The window can be used again.
    ListServer complete(kRemoteList, ListServer::Mode::WithLength);
    // Only the site changes; the same window object downloads again.
    settings.VELUNAsite = complete.site();
    window->start();
    ASSERT_TRUE(serveUntil([&] { return !notifier.shown().empty(); }));
    EXPECT_EQ(notifier.shown(), (std::vector<Box>{{BoxKind::Information, "Text 336"}}));
    EXPECT_EQ(list.count(), 4u);
}

TEST_F(LotwUpdateWindowTest, LotwUpdateWindowShot) {
    ListServer server(kRemoteList.repeated(1000), ListServer::Mode::Stalled);
    auto window = makeWindow(server);
    window->start();
    ASSERT_TRUE(serveUntil([&] { return window->progressBar().value() > 0; }));
    EXPECT_EQ(window->windowTitle(), "Update LoTW DB from Internet");
    EXPECT_EQ(window->cancelButton().text(), "&Cancel");
    saveWindowShot(*window, QStringLiteral("lotw-update"));
    // Cancels the stalled transfer before the test ends.
    window->cancelButton().click();
}

// The Tools entry of the main window: the new list takes the place of the old one and its count is shown.
class LotwUpdateEntryTest : public MainWindowFixture {};

TEST_F(LotwUpdateEntryTest, TheToolsEntryFetchesTheListAndShowsTheNewCount) {
    // One extra call makes five, so the new count can be told from the old one.
    ListServer server(kRemoteList + "ZZ9ZZZ\r\n", ListServer::Mode::WithLength);
    window->engine().settings().VELUNAsite = server.site();
    const QString before = window->lotwPanel().countLabel().text();
    auto* entry = window->findChild<QAction*>(QStringLiteral("updateLotw"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    MessageBoxWatcher boxes;
    entry->trigger();
    ASSERT_NE(window->dataTools().lotwUpdateWindow(), nullptr);
    ASSERT_TRUE(serveUntil([&] { return !boxes.texts.isEmpty(); }));
    // The main window's own texts give this sentence, not the placeholders.
    EXPECT_EQ(boxes.texts, QStringList{"The LoTW user list has been updated."});
    EXPECT_EQ(window->engine().parts().lotwUsers().count(), 5u);
    EXPECT_TRUE(window->engine().parts().lotwUsers().FindLotwUser("ZZ9ZZZ"));
    EXPECT_NE(window->lotwPanel().countLabel().text(), before);
    // The count label now shows the new total.
    EXPECT_TRUE(window->lotwPanel().countLabel().text().contains(QLatin1String("5")));
}

} // namespace
