// The LoTW list download against a small HTTP server on loopback that the test starts itself.

#include "HttpDownload.h"
#include "LanguageText.h"
#include "LotwUpdate.h"
#include "LotwUserList.h"
#include "TSettings.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <memory>

using namespace veluna;
using namespace veluna::testing;

namespace {

void ensureApplication() {
    static int argc = 1;
    static char name[] = "download_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

// Answers every request for the list the way it was told to.
class ListServer {
public:
    enum class Mode { WithLength, WithoutLength, BrokenOff, NotFound, Silent };

    ListServer(QByteArray body, Mode mode) : body_(std::move(body)), mode_(mode) {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept(); });
        if (!server_.listen(QHostAddress::LocalHost, 0))
            throw std::runtime_error("cannot listen on loopback");
    }

    std::string site() const { return "127.0.0.1:" + std::to_string(server_.serverPort()); }
    std::string address() const { return lotwListAddress(site()); }
    int requests() const { return requests_; }
    const QByteArray& lastRequest() const { return lastRequest_; }

private:
    void accept() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            auto request = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                *request += socket->readAll();
                if (!request->contains("\r\n\r\n"))
                    return;
                ++requests_;
                lastRequest_ = *request;
                respond(socket);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void respond(QTcpSocket* socket) {
        const QByteArray length = "Content-Length: " + QByteArray::number(body_.size()) + "\r\n";
        switch (mode_) {
        case Mode::WithLength:
            socket->write("HTTP/1.1 200 OK\r\n" + length + "Connection: close\r\n\r\n" + body_);
            break;
        case Mode::WithoutLength:
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body_);
            break;
        case Mode::BrokenOff:
            socket->write("HTTP/1.1 200 OK\r\n" + length + "Connection: close\r\n\r\n" +
                          body_.left(body_.size() / 2));
            break;
        case Mode::NotFound:
            socket->write("HTTP/1.1 404 Not Found\r\n" + length + "Connection: close\r\n\r\n" + body_);
            break;
        case Mode::Silent:
            return; // never answers
        }
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QByteArray body_;
    Mode mode_;
    int requests_ = 0;
    QByteArray lastRequest_;
};

const QByteArray kRemoteList = "AA1AA\r\nDL1ABC\r\nW1ABC\r\nW1XY\r\n";

class DownloadIfLargerTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }
    std::filesystem::path target() const { return dir / LotwUserList::kFileName; }
    // The folder holds nothing but the target: no temporary file was left behind.
    void expectOnlyTheTarget() const {
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
            ++files;
        EXPECT_LE(files, 1u);
    }
    TempDir dir;
};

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

TEST_F(DownloadIfLargerTest, FailuresLeaveTheFileAlone) {
    writeBytes(target(), "W1XY\r\n");
    {
        ListServer notFound(QByteArray(500, 'x'), ListServer::Mode::NotFound);
        EXPECT_EQ(DownloadIfLarger(notFound.address(), target()), kDownloadFailed);
    }
    std::string closedPort;
    {
        ListServer gone(kRemoteList, ListServer::Mode::WithLength);
        closedPort = gone.address();
    }
    EXPECT_EQ(DownloadIfLarger(closedPort, target()), kDownloadFailed);
    EXPECT_EQ(DownloadIfLarger("http:///lotw/lotw1.txt", target()), kDownloadFailed);
    EXPECT_EQ(DownloadIfLarger("ftp://127.0.0.1/lotw1.txt", target()), kDownloadFailed);

    ListServer silent(kRemoteList, ListServer::Mode::Silent);
    DownloadOptions impatient;
    impatient.stallTimeout = std::chrono::milliseconds(300);
    EXPECT_EQ(DownloadIfLarger(silent.address(), target(), impatient), kDownloadFailed);

    ListServer big(kRemoteList, ListServer::Mode::WithLength);
    DownloadOptions small;
    small.maxBytes = 10;
    EXPECT_EQ(DownloadIfLarger(big.address(), target(), small), kDownloadFailed);
    EXPECT_EQ(readBytes(target()), "W1XY\r\n");
    expectOnlyTheTarget();
}

TEST_F(DownloadIfLargerTest, TheUpdateReloadsTheListAndSaysWhatHappened) {
    ListServer server(kRemoteList, ListServer::Mode::WithLength);
    TSettings settings;
    settings.VELUNAsite = server.site();
    LotwUserList list;
    const LotwUpdateResult first = InetUpdateLotw(settings, dir.path(), list);
    EXPECT_EQ(first.result, kDownloaded);
    EXPECT_EQ(first.messageLine, kLineLotwUpdated);
    EXPECT_EQ(first.captionLine, LanguageText::kCaptionInformation);
    EXPECT_EQ(list.count(), 4u);
    EXPECT_TRUE(list.FindLotwUser("W1ABC"));

    const LotwUpdateResult again = InetUpdateLotw(settings, dir.path(), list);
    EXPECT_EQ(again.messageLine, kLineLotwUpToDate);
    EXPECT_EQ(again.captionLine, LanguageText::kCaptionInformation);

    settings.VELUNAsite = "";
    const LotwUpdateResult failed = InetUpdateLotw(settings, dir.path(), list);
    EXPECT_EQ(failed.messageLine, kLineLotwUpdateFailed);
    EXPECT_EQ(failed.captionLine, LanguageText::kCaptionError);
    EXPECT_EQ(list.count(), 4u);
}

} // namespace
