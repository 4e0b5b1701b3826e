// Connection 1 over the packet engine: two direwolf engines back to back, VELUNA an AGW client of the first,
// a test node an AGW client of the second. The port list, monitored frames while not linked, a connected
// session with data both ways, and its end.

#include "AgwNode.h"
#include "DirewolfPair.h"
#include "EngineRig.h"
#include "EventLoopWaiter.h"
#include "NonReadingNode.h"
#include "OutgoingQueueLimit.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

TEST(AgwSession, PortsMonitorConnectDataAndDisconnect) {
    EngineRig rig;
    DirewolfPair engines(rig.dir.path());
    AgwNode node(engines.agwPortB());
    ASSERT_TRUE(node.registered()) << engines.log("b");

    rig.integer("Interface", 1);
    rig.integer("AgwPort", engines.agwPortA());
    rig.start(1);
    ASSERT_TRUE(rig.hooks.messages.empty()) << rig.hooks.messages.front();
    Connections& links = rig.links();
    AgwLink& agw = links.agw();
    ASSERT_TRUE(agw.polling());

    // The engine's two radio ports: port 2 can be chosen, port 3 cannot.
    ASSERT_TRUE(waitUntil([&] { return agw.MaxPort() == 1; }));
    EXPECT_TRUE(rig.rowContains(ViewId::T1, "Port2"));
    links.input().enter(1, "\x1b"
                           "S 2");
    EXPECT_EQ(agw.Port(), 1);
    links.input().enter(1, "\x1b"
                           "S 3");
    EXPECT_EQ(agw.Port(), 1);
    EXPECT_TRUE(rig.hasRow(ViewId::T1, "Current packet port --> 2"));
    EXPECT_TRUE(rig.hasRow(ViewId::T1, "Invalid packet port number: 3"));
    links.input().enter(1, "\x1b"
                           "S 1");
    EXPECT_EQ(agw.Port(), 0);

    // Monitored traffic shows while no station is linked.
    node.sendUnproto("first monitored frame");
    ASSERT_TRUE(waitUntil([&] { return rig.rowContains(ViewId::T1, "first monitored frame"); }, 20000))
        << engines.log("a");

    // A connected session: the node's greeting and spot come in, a typed line goes out.
    links.input().enter(1, std::string("\x1b") + "C " + AgwNode::kCall);
    ASSERT_TRUE(waitUntil([&] { return agw.Linked(); }, 30000)) << engines.log("a");
    EXPECT_EQ(agw.label(), std::string("  ") + AgwNode::kCall);
    ASSERT_TRUE(waitUntil([&] { return rig.rowContains(ViewId::DX, "JA1XYZ"); }, 20000));
    EXPECT_TRUE(rig.hasRow(ViewId::T1, "Welcome to the packet node"));
    EXPECT_TRUE(rig.hasRow(ViewId::T1, AgwNode::kSpot));

    links.input().enter(1, "sh/dx");
    ASSERT_TRUE(waitUntil([&] { return !node.lines().empty(); }, 20000));
    EXPECT_EQ(node.lines().front(), "sh/dx");
    ASSERT_TRUE(waitUntil([&] { return rig.rowContains(ViewId::T1, "<K1ABC>"); }, 20000));

    // While linked, monitored traffic is not shown; data sent after it is.
    node.sendUnproto("second monitored frame");
    node.sendData("after the monitored frame");
    ASSERT_TRUE(waitUntil([&] { return rig.hasRow(ViewId::T1, "after the monitored frame"); }, 20000));
    pump(500);
    EXPECT_FALSE(rig.rowContains(ViewId::T1, "second monitored frame"));

    // The end of the session.
    links.input().enter(1, "\x1b"
                           "D");
    EXPECT_EQ(agw.RemoteCall(), "");
    ASSERT_TRUE(waitUntil([&] { return !agw.Linked(); }, 30000)) << engines.log("a");
    EXPECT_EQ(agw.label(), "");
    ASSERT_TRUE(waitUntil([&] { return !node.linked(); }, 10000));
}

TEST(AgwSession, AnEngineThatIsNotThereIsReported) {
    EngineRig rig;
    ensureApplication();
    QTcpServer s; // a port nobody serves
    s.listen(QHostAddress::LocalHost, 0);
    const int port = s.serverPort();
    s.close();
    rig.integer("Interface", 1);
    rig.integer("AgwPort", port);
    rig.start(1);
    ASSERT_EQ(rig.hooks.messages.size(), 1u);
    EXPECT_EQ(rig.hooks.messages[0], "MESSAGE\t34\t" + rig.engine->texts()[329]);
    EXPECT_FALSE(rig.links().agw().polling());
    rig.links().input().enter(1, "\x1b"
                                 "C NODE1"); // nothing happens, nothing breaks
    EXPECT_EQ(rig.links().agw().RemoteCall(), "");
}

TEST(AgwSession, AnEngineThatReadsNothingIsDroppedWithATextSayingSo) {
    ensureApplication();
    NonReadingNode node; // stands for an engine that has stopped reading
    EventLoopWaiter waiter;
    AgwTcpEngine engine(waiter);
    engine.setAddress("127.0.0.1", node.port());
    ASSERT_TRUE(engine.load());
    ASSERT_TRUE(waitUntil([&] { return node.accept(); }));
    const std::string data(1000, 'x');
    std::size_t peak = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (int i = 0; i < 50 && engine.loaded(); ++i) {
                engine.AGWPutData("F5ABC", data, 'D', 0);
                peak = std::max(peak, engine.queued());
            }
            return !engine.loaded();
        },
        60000));
    EXPECT_LE(peak, kOutgoingQueueLimit);
    const auto frame = engine.AGWGetData();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->kind, 'd');
    EXPECT_EQ(frame->data, std::string(AgwTcpEngine::kNotReadingText) + "\r");
}
