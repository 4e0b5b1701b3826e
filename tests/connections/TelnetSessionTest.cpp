// The telnet connections against a cluster node on loopback: a script logs in, the operator answers the
// challenge, spots reach the DX view, the link is brought back after the node drops it or falls silent,
// and the connect commands, the closed-connection row, the file send and the captures on real sockets.

#include "ClusterNode.h"
#include "EngineRig.h"
#include "LoopbackPeer.h"
#include "NonReadingNode.h"
#include "OutgoingQueueLimit.h"
#include "TelnetSocket.h"

#include "TTelnetRec.h"

#include <QTcpServer>
#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

std::string loginScript(const ClusterNode& node, int terminal) {
    return "# log in to the test node\r\nTERM " + std::to_string(terminal) + "\r\nTX ESC C " +
           node.address() + "\r\nRX login:\r\nTX F5XYZ\r\nRX Password:\r\nTX " + ClusterNode::kPassword +
           "\r\nRX challenge>\r\n";
}

// A port on loopback that refuses connections.
int refusedPort() {
    ensureApplication();
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const int port = s.serverPort();
    s.close();
    return port;
}

} // namespace

TEST(TelnetSession, ScriptLoginChallengeSpotsAndReconnection) {
    ClusterNode node;
    EngineRig rig;
    rig.integer("MaxInactivity", 1);
    rig.script("node", loginScript(node, 2));
    rig.start(1);
    Connections& links = rig.links();

    ASSERT_TRUE(links.scripts().RunScript("node"));
    EXPECT_TRUE(rig.state(2).Connected);
    EXPECT_EQ(rig.state(2).ReconnectScript, "node");
    EXPECT_EQ(node.session(0).lines, (std::vector<std::string>{"F5XYZ", ClusterNode::kPassword}));
    // The node's negotiation was refused and none of it reached the terminal.
    EXPECT_NE(node.session(0).telnetReplies.find("\xff\xfe\x01"), std::string::npos); // DONT ECHO
    EXPECT_NE(node.session(0).telnetReplies.find("\xff\xfc\x18"), std::string::npos); // WONT TERMINAL-TYPE
    ASSERT_TRUE(waitUntil([&] { return rig.hasRow(ViewId::T2, "Welcome to the test node"); }));
    EXPECT_FALSE(rig.rowContains(ViewId::T2, "\xff"));
    EXPECT_FALSE(rig.rowContains(ViewId::T2, ClusterNode::kPassword)); // the password reply is not echoed

    // The operator answers the challenge from terminal 2's last row.
    links.setCurrentTerminal(2);
    ASSERT_TRUE(waitUntil([&] { return rig.lastRow(ViewId::T2) == "challenge> 3 12 7 25 1"; }));
    links.input().AnswerPasswordChallenge("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    ASSERT_TRUE(waitUntil([&] { return node.loggedIn() == 1; }));
    EXPECT_TRUE(rig.hasRow(ViewId::T2, "*****"));

    // Spots in odd chunks with telnet commands between them reach the terminal and the DX view.
    // (Terminal 2 shows each chunk that ends without a line feed as a row of its own.)
    ASSERT_TRUE(waitUntil([&] { return rig.rowContains(ViewId::DX, "VK9XX"); }));
    EXPECT_TRUE(rig.rowContains(ViewId::DX, "JA1XYZ"));
    std::string shown;
    for (const auto& r : rig.rows(ViewId::T2))
        shown += r;
    for (const auto& spot : ClusterNode::kSpots)
        EXPECT_NE(shown.find(spot), std::string::npos) << spot;

    // The node drops the link; the reconnection runs the script again on connection 2's tick.
    node.dropAll();
    ASSERT_TRUE(waitUntil([&] { return !rig.state(2).Connected; }));
    links.reconnect().tick(); // connection 1: nothing to do
    EXPECT_EQ(node.logins(), 1);
    links.reconnect().tick(); // connection 2: down, its script runs
    EXPECT_EQ(node.logins(), 2);
    EXPECT_TRUE(rig.state(2).Connected);

    // The node falls silent: after MaxInactivity minutes of ticks the link is cut and logged in again.
    links.reconnect().tick(); // connection 3 has no script: one silent minute for connection 2
    EXPECT_EQ(node.logins(), 2);
    links.reconnect().tick(); // two silent minutes: more than MaxInactivity
    EXPECT_EQ(node.logins(), 3);
    EXPECT_TRUE(rig.state(2).Connected);
    EXPECT_FALSE(node.session(1).open);

    // "b" logs off: the node closes the link and no reconnection follows.
    links.input().enter(2, "b");
    EXPECT_EQ(rig.state(2).ReconnectScript, "");
    ASSERT_TRUE(waitUntil([&] { return !rig.state(2).Connected; }));
    EXPECT_EQ(node.last().lines.back(), "b");
    for (int i = 0; i < 4; ++i)
        links.reconnect().tick();
    EXPECT_EQ(node.logins(), 3);
}

TEST(TelnetSession, ConnectCommandsAndTheClosedConnectionRow) {
    ClusterNode node;
    ClusterNode other;
    EngineRig rig;
    rig.text("QuickConnect", "esc c " + node.address());
    TTelnetRec known; // the node directory names the host: the connection label follows
    known.setName("TESTNODE");
    known.setHost("127.0.0.1");
    known.setPort(std::to_string(node.port()));
    writeBytes(rig.dir / "TELNET.DAT", std::string(known.bytes()));
    rig.start(3);
    Connections& links = rig.links();

    links.input().quickConnect();
    ASSERT_TRUE(waitUntil([&] { return rig.state(3).Connected; }));
    EXPECT_EQ(node.logins(), 1);
    EXPECT_EQ(rig.state(3).NodeLabel, "  TESTNODE");

    // ESC C while connected does nothing.
    links.input().enter(3, "\x1b"
                           "C " +
                               other.address());
    pump(200);
    EXPECT_EQ(other.logins(), 0);
    EXPECT_EQ(rig.state(3).Port, std::to_string(node.port()));

    links.input().enter(3, "\x1b"
                           "D");
    ASSERT_TRUE(waitUntil([&] { return !rig.state(3).Connected; }));

    // The other spelling, on terminal 4.
    rig.engine->settings().QuickConnect = "ESCC " + other.address();
    links.setCurrentTerminal(4);
    links.input().quickConnect();
    ASSERT_TRUE(waitUntil([&] { return rig.state(4).Connected; }));
    EXPECT_EQ(other.logins(), 1);

    // A refused port: the connect fails, and a line typed then shows where it would have gone.
    const int refused = refusedPort();
    links.input().enter(2, "\x1b"
                           "C 127.0.0.1:" +
                               std::to_string(refused));
    pump(300);
    EXPECT_FALSE(rig.state(2).Connected);
    links.input().enter(2, "sh/dx");
    const std::string row = "Not connected (127.0.0.1:" + std::to_string(refused) + ")";
    EXPECT_TRUE(rig.hasRow(ViewId::T2, row));
    pump(300);
    links.input().enter(2, "sh/dx"); // the failed connect can be retried
    const auto rows = rig.rows(ViewId::T2);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), row), 2);

    // The node answers sh/dx on terminal 4.
    links.input().enter(4, "sh/dx");
    ASSERT_TRUE(waitUntil([&] { return rig.rowContains(ViewId::T4, "<K1ABC>"); }));
}

TEST(TelnetSession, FileSendAndTwoCapturesAtOnce) {
    ClusterNode a;
    ClusterNode b;
    EngineRig rig;
    rig.start(2);
    Connections& links = rig.links();
    ASSERT_TRUE(links.captures().StartCapture(2, rig.dir / "two.txt"));
    ASSERT_TRUE(links.captures().StartCapture(3, rig.dir / "three.txt"));
    links.input().enter(2, "\x1b"
                           "C " +
                               a.address());
    links.input().enter(3, "\x1b"
                           "C " +
                               b.address());
    ASSERT_TRUE(waitUntil([&] { return rig.state(2).Connected && rig.state(3).Connected; }));

    writeBytes(rig.dir / "send.txt", "0123456789\r\nabcdefghij\r\nABCDEFGHIJ\r\n");
    std::vector<int> shown;
    const auto r = links.sender().transfer(
        rig.dir / "send.txt", 2, [&](int p) { shown.push_back(p); }, [] { return true; });
    EXPECT_EQ(r.linesSent, 3);
    EXPECT_EQ(shown, (std::vector<int>{0, 33, 66, 100}));
    ASSERT_TRUE(waitUntil([&] { return a.session(0).lines.size() == 3; }));
    EXPECT_EQ(a.session(0).lines, (std::vector<std::string>{"0123456789", "abcdefghij", "ABCDEFGHIJ"}));

    // Cancel after the first line of a longer file.
    std::string longFile;
    for (int i = 0; i < 50; ++i)
        longFile += "line " + std::to_string(i) + "\r\n";
    writeBytes(rig.dir / "long.txt", longFile);
    int lines = 0;
    const auto c = links.sender().transfer(
        rig.dir / "long.txt", 3, [&](int p) { lines += p > 0 ? 1 : 0; }, [&] { return lines < 1; });
    EXPECT_TRUE(c.cancelled);
    EXPECT_EQ(c.linesSent, 1);
    ASSERT_TRUE(waitUntil([&] { return b.session(0).lines.size() == 1; }));
    pump(200);
    EXPECT_EQ(b.session(0).lines, (std::vector<std::string>{"line 0"}));

    // Every line each node sent is in its terminal's capture; stopping one leaves the other running.
    ASSERT_TRUE(waitUntil([&] {
        const std::string two = readBytes(rig.dir / "two.txt");
        return two.find("Sorry\r\n") != two.rfind("Sorry\r\n"); // both wrong passwords answered
    }));
    const std::string two = readBytes(rig.dir / "two.txt");
    EXPECT_EQ(two.rfind("Welcome to the test node\r\n", 0), 0u);
    EXPECT_EQ(readBytes(rig.dir / "three.txt").find("Sorry"), std::string::npos);
    links.captures().StopCapture(2);
    links.input().enter(2, "wrong again");
    links.input().enter(3, "wrong too");
    ASSERT_TRUE(
        waitUntil([&] { return readBytes(rig.dir / "three.txt").find("Sorry\r\n") != std::string::npos; }));
    const std::string three = readBytes(rig.dir / "three.txt");
    EXPECT_EQ(three.rfind("Welcome to the test node\r\n", 0), 0u);
    ASSERT_TRUE(waitUntil([&] { return a.session(0).lines.size() == 4; }));
    pump(100);
    EXPECT_EQ(readBytes(rig.dir / "two.txt"), two);
}

TEST(TelnetSession, ASocketToANodeThatNeverReadsKeepsItsQueueBoundedAndDrops) {
    ensureApplication();
    NonReadingNode node;
    bool disconnected = false;
    int notReading = 0;
    std::size_t peak = 0;
    TelnetSocket::Events events;
    events.connected = [](const std::string&) {};
    events.disconnected = [&] { disconnected = true; };
    events.connectFailed = [] {};
    events.received = [](std::string_view) {};
    events.notReading = [&] { ++notReading; };
    TelnetSocket socket(events);
    ASSERT_TRUE(socket.open("127.0.0.1", std::to_string(node.port())));
    ASSERT_TRUE(waitUntil(
        [&] {
            node.flood();
            peak = std::max(peak, socket.queued());
            return disconnected;
        },
        60000));
    EXPECT_EQ(notReading, 1);
    EXPECT_LE(peak, kOutgoingQueueLimit);
    EXPECT_TRUE(socket.idle());
}

TEST(TelnetSession, ANodeThatNeverReadsIsDisconnectedWithARowSayingSo) {
    NonReadingNode node;
    EngineRig rig;
    rig.start(2);
    rig.links().input().enter(2, "\x1b"
                                 "C " +
                                     node.address());
    const std::string row = "Disconnected: the node does not read what is sent";
    ASSERT_TRUE(waitUntil(
        [&] {
            node.flood();
            return rig.hasRow(ViewId::T2, row);
        },
        60000));
    // The link is down and can be opened again.
    ASSERT_TRUE(waitUntil([&] { return !rig.state(2).Connected; }));
    EXPECT_EQ(rig.state(2).Port, std::to_string(node.port()));
    EXPECT_FALSE(rig.rowContains(ViewId::T2, "\xff"));
}

namespace {

struct SocketWatch {
    std::size_t largestChunk = 0;
    std::size_t received = 0;
    int notReading = 0;
    bool disconnected = false;
    TelnetSocket::Events events() {
        TelnetSocket::Events e;
        e.connected = [](const std::string&) {};
        e.disconnected = [this] { disconnected = true; };
        e.connectFailed = [] {};
        e.received = [this](std::string_view text) {
            largestChunk = std::max(largestChunk, text.size());
            received += text.size();
        };
        e.notReading = [this] { ++notReading; };
        return e;
    }
};

// Runs the event loop with the peer taking its turns until done() holds (at most a minute).
bool pumpUntil(LoopbackPeer& peer, const std::function<bool()>& done) {
    return waitUntil(
        [&] {
            peer.pump();
            return done();
        },
        60000);
}

} // namespace

TEST(TelnetSession, AFloodIsTakenInAtMostTheReadLimitAtATimeAndNothingIsLost) {
    ensureApplication();
    constexpr std::size_t kFlood = 8 * 1024 * 1024;
    LoopbackPeer node(std::string(1000, 'x'), kFlood, true);
    SocketWatch watch;
    TelnetSocket socket(watch.events());
    ASSERT_TRUE(socket.open("127.0.0.1", std::to_string(node.port())));
    ASSERT_TRUE(pumpUntil(node, [&] { return watch.received == kFlood; }));
    EXPECT_LE(watch.largestChunk, kIncomingReadLimit);
}

TEST(TelnetSession, ANodeThatReadsIsNotDroppedForABurstOfOptionRequests) {
    ensureApplication();
    const std::string requests = optionRequests();
    const std::size_t kBurst = requests.size() * 2730; // about 4 MB
    LoopbackPeer node(requests, kBurst, true);
    SocketWatch watch;
    TelnetSocket socket(watch.events());
    ASSERT_TRUE(socket.open("127.0.0.1", std::to_string(node.port())));
    // Every WILL is refused once, so the node is sent half as much as it sent.
    ASSERT_TRUE(pumpUntil(node, [&] { return node.received() == kBurst / 2 || watch.disconnected; }));
    EXPECT_EQ(watch.notReading, 0);
    EXPECT_FALSE(watch.disconnected);
}

TEST(TelnetSession, AFullTransmitBufferThatNeverMovesDropsTheLink) {
    ensureApplication();
    LoopbackPeer node("", 0, false);
    SocketWatch watch;
    TelnetSocket socket(watch.events());
    ASSERT_TRUE(socket.open("127.0.0.1", std::to_string(node.port())));
    const std::string line(200, 'y');
    // Lines as a sender writes them, whenever there is room: the system's buffers fill, then the socket's,
    // which then never moves.
    ASSERT_TRUE(pumpUntil(node, [&] {
        for (int i = 0; i < 100 && !watch.disconnected && socket.freeSpace() > line.size(); ++i)
            socket.write(line);
        return watch.disconnected;
    }));
    EXPECT_EQ(watch.notReading, 1);
    EXPECT_LE(socket.queued(), kOutgoingQueueLimit);
}
