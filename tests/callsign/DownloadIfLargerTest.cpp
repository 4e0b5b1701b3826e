// The LoTW list download against a small HTTP server on loopback that the test starts itself.

#include "HttpDownload.h"
#include "HttpListServer.h"
#include "LanguageText.h"
#include "LotwUpdate.h"
#include "LotwUserList.h"
#include "TSettings.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using namespace veluna;
using namespace veluna::testing;

namespace {

// QCoreApplication keeps argc and argv by reference, so both live in static storage. The static
// local creates the application at most once per process and only when none exists yet; it is
// never deleted.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "download_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

// Serves the event loop until done() holds; the deadline only keeps a broken build from hanging.
template <typename Done> bool serveUntil(Done done) {
    // Waits at most 20 seconds, with each processEvents pass blocking for up to 50 ms. The final
    // done() call reports whether the condition holds, not whether the deadline ran out.
    QDeadlineTimer deadline(20000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

// The served list: four CRLF-terminated callsigns, 28 bytes in all, which the update test expects
// as a count of 4.
const QByteArray kRemoteList = "AA1AA\r\nDL1ABC\r\nW1ABC\r\nW1XY\r\n";

// Each test gets its own TempDir, so the target file and any leftovers never carry over between
// tests.
class DownloadIfLargerTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }
    std::filesystem::path target() const { return dir / LotwUserList::kFileName; }
    // The folder holds nothing but the target: no temporary file was left behind.
    void expectOnlyTheTarget() const {
        // EXPECT_LE rather than EXPECT_EQ, so a folder where no target was ever written also
        // passes.
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
            ++files;
        EXPECT_LE(files, 1u);
    }
    TempDir dir;
};

// A 6-byte local file against the 28 bytes the server announces gives kDownloaded. The checks also
// pin the request path and the User-Agent header.
TEST_F(DownloadIfLargerTest, ALargerRemoteFileReplacesTheLocalOne) {
    ListServer server(kRemoteList, ListServer::Mode::WithLength);
    writeBytes(target(), "W1XY\r\n");
    EXPECT_EQ(DownloadIfLarger(server.address(), target()), kDownloaded);
    EXPECT_EQ(readBytes(target()), kRemoteList.toStdString());
    EXPECT_TRUE(server.lastRequest().startsWith("GET /lotw/lotw1.txt HTTP/1.1\r\n"));
    EXPECT_TRUE(server.lastRequest().contains("User-Agent: veluna\r\n"));
    expectOnlyTheTarget();

    // A missing local file counts as empty.
    std::filesystem::remove(target());
    EXPECT_EQ(DownloadIfLarger(server.address(), target()), kDownloaded);
    EXPECT_EQ(readBytes(target()), kRemoteList.toStdString());
}

// A local file of 28 bytes (equal) and then 32 bytes (larger) both give kNotLarger and stay
// untouched. The server still counts one request per call, two in all.
TEST_F(DownloadIfLargerTest, AnEqualOrSmallerRemoteFileIsNotFetched) {
    ListServer server(kRemoteList, ListServer::Mode::WithLength);
    const std::string same(static_cast<std::size_t>(kRemoteList.size()), 'x');
    writeBytes(target(), same);
    EXPECT_EQ(DownloadIfLarger(server.address(), target()), kNotLarger);
    EXPECT_EQ(readBytes(target()), same);
    writeBytes(target(), same + "more");
    EXPECT_EQ(DownloadIfLarger(server.address(), target()), kNotLarger);
    EXPECT_EQ(server.requests(), 2);
}

// With no length announced, even a missing local file, which otherwise counts as empty, gives
// kNotLarger and no file is created.
TEST_F(DownloadIfLargerTest, WithoutAContentLengthNothingIsFetched) {
    ListServer server(kRemoteList, ListServer::Mode::WithoutLength);
    EXPECT_EQ(DownloadIfLarger(server.address(), target()), kNotLarger);
    EXPECT_FALSE(std::filesystem::exists(target()));
    writeBytes(target(), "W1XY\r\n");
    EXPECT_EQ(DownloadIfLarger(server.address(), target()), kNotLarger);
    EXPECT_EQ(readBytes(target()), "W1XY\r\n");
}

TEST_F(DownloadIfLargerTest, ATransferThatBreaksOffLeavesTheOldFile) {
    ListServer server(kRemoteList, ListServer::Mode::BrokenOff);
    writeBytes(target(), "W1XY\r\n");
    EXPECT_EQ(DownloadIfLarger(server.address(), target()), kDownloadFailed);
    EXPECT_EQ(readBytes(target()), "W1XY\r\n");
    expectOnlyTheTarget();
}

// Each case below must return kDownloadFailed. The 404 body of 500 bytes is larger than the local
// file, so it is the status alone that stops the download.
TEST_F(DownloadIfLargerTest, FailuresLeaveTheFileAlone) {
    writeBytes(target(), "W1XY\r\n");
    {
        ListServer notFound(QByteArray(500, 'x'), ListServer::Mode::NotFound);
        EXPECT_EQ(DownloadIfLarger(notFound.address(), target()), kDownloadFailed);
    }
    std::string closedPort;
    {
        // The server is destroyed at the end of this block, leaving an address that nothing serves
        // any more.
        ListServer gone(kRemoteList, ListServer::Mode::WithLength);
        closedPort = gone.address();
    }
    EXPECT_EQ(DownloadIfLarger(closedPort, target()), kDownloadFailed);
    EXPECT_EQ(DownloadIfLarger("http:///lotw/lotw1.txt", target()), kDownloadFailed);
    EXPECT_EQ(DownloadIfLarger("ftp://127.0.0.1/lotw1.txt", target()), kDownloadFailed);

    ListServer silent(kRemoteList, ListServer::Mode::Silent);
    DownloadOptions impatient;
    // A 300 ms stall limit makes the Silent and Stalled servers fail quickly.
    impatient.stallTimeout = std::chrono::milliseconds(300);
    EXPECT_EQ(DownloadIfLarger(silent.address(), target(), impatient), kDownloadFailed);
    ListServer stalled(kRemoteList, ListServer::Mode::Stalled);
    EXPECT_EQ(DownloadIfLarger(stalled.address(), target(), impatient), kDownloadFailed);

    ListServer big(kRemoteList, ListServer::Mode::WithLength);
    DownloadOptions small;
    // The limit of 10 bytes is below the 28 announced, so the transfer is refused.
    small.maxBytes = 10;
    EXPECT_EQ(DownloadIfLarger(big.address(), target(), small), kDownloadFailed);
    EXPECT_EQ(readBytes(target()), "W1XY\r\n");
    expectOnlyTheTarget();
}

TEST_F(DownloadIfLargerTest, TheDownloadRunsOnTheEventLoopAndReportsItsProgress) {
    // 28 × 20000 = 560000 bytes, enough to need several progress reports.
    const QByteArray bigList = kRemoteList.repeated(20000); // arrives in several blocks
    ListServer server(bigList, ListServer::Mode::WithLength);
    HttpFileDownload download(server.address(), target());
    std::vector<std::int64_t> received;
    std::int64_t total = -1;
    // Captures locals by reference and keeps every byte count; total ends as the length given with
    // the last report.
    download.onProgress([&](std::int64_t bytes, std::int64_t length) {
        received.push_back(bytes);
        total = length;
    });
    std::optional<DownloadResult> result;
    download.onFinished([&](DownloadResult r) { result = r; });
    download.start();
    // start() returned before anything was fetched: the caller's event loop does the transfer.
    EXPECT_TRUE(download.running());
    EXPECT_FALSE(result);
    // ASSERT stops the test if the deadline passes, so *result is never read while empty.
    ASSERT_TRUE(serveUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, kDownloaded);
    EXPECT_FALSE(download.running());
    EXPECT_EQ(total, bigList.size());
    ASSERT_GE(received.size(), 2u);
    EXPECT_EQ(received.front(), 0);
    EXPECT_EQ(received.back(), bigList.size());
    // The byte counts must never fall, must start at 0 and must end at the full length.
    EXPECT_TRUE(std::is_sorted(received.begin(), received.end()));
    EXPECT_EQ(readBytes(target()), bigList.toStdString());
}

TEST_F(DownloadIfLargerTest, ACancelledDownloadLeavesTheOldFile) {
    writeBytes(target(), "W1XY\r\n");
    // A stalled server with 28000 bytes sends part of the list and then stops, so the cancel
    // always arrives mid-transfer.
    ListServer server(kRemoteList.repeated(1000), ListServer::Mode::Stalled);
    HttpFileDownload download(server.address(), target());
    std::int64_t received = 0;
    download.onProgress([&](std::int64_t bytes, std::int64_t) { received = bytes; });
    std::vector<DownloadResult> results;
    download.onFinished([&](DownloadResult r) { results.push_back(r); });
    download.start();
    ASSERT_TRUE(serveUntil([&] { return received > 0; }));
    download.cancel();
    EXPECT_TRUE(results.empty()); // the end is reported from the event loop
    ASSERT_TRUE(serveUntil([&] { return !results.empty(); }));
    // The extra processEvents lets any second report arrive before the check that exactly one
    // kDownloadFailed was seen.
    download.cancel(); // a second call changes nothing
    QCoreApplication::processEvents();
    EXPECT_EQ(results, std::vector<DownloadResult>{kDownloadFailed});
    EXPECT_EQ(readBytes(target()), "W1XY\r\n");
    expectOnlyTheTarget();
}

TEST_F(DownloadIfLargerTest, TheUpdateReloadsTheListAndSaysWhatHappened) {
    ListServer server(kRemoteList, ListServer::Mode::WithLength);
    TSettings settings;
    settings.VELUNAsite = server.site();
    LotwUserList list;
    // The first update fetches the list, reloads it and reports success with an information
    // caption.
    const LotwUpdateResult first = InetUpdateLotw(settings, dir.path(), list);
    EXPECT_EQ(first.result, kDownloaded);
    EXPECT_EQ(first.messageLine, kLineLotwUpdated);
    EXPECT_EQ(first.captionLine, LanguageText::kCaptionInformation);
    EXPECT_EQ(list.count(), 4u);
    EXPECT_TRUE(list.FindLotwUser("W1ABC"));

    // The second call finds the remote file no larger and reports the list as up to date.
    const LotwUpdateResult again = InetUpdateLotw(settings, dir.path(), list);
    EXPECT_EQ(again.messageLine, kLineLotwUpToDate);
    EXPECT_EQ(again.captionLine, LanguageText::kCaptionInformation);

    // With an empty site the update fails under an error caption, and the list keeps the four
    // entries it already had.
    settings.VELUNAsite = "";
    const LotwUpdateResult failed = InetUpdateLotw(settings, dir.path(), list);
    EXPECT_EQ(failed.messageLine, kLineLotwUpdateFailed);
    EXPECT_EQ(failed.captionLine, LanguageText::kCaptionError);
    EXPECT_EQ(list.count(), 4u);
}

} // namespace
