// The packet link above the engine, and the frames of the engine's TCP/IP interface.

#include "AgwFrameCodec.h"
#include "AgwFrameMapping.h"
#include "LinkRig.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Every test in this fixture starts the link with Interface set to 1. In the rig, frames queues
// what the engine will deliver and puts records what the link sent.
class AgwLinkTest : public ::testing::Test {
protected:
    LinkRig rig;
    void SetUp() override {
        rig.settings.Interface = 1;
        ASSERT_EQ(rig.agw.start(), AgwLink::StartResult::Started);
    }
    // A queued frame is delivered only by a later pollOnce.
    void frame(char kind, const std::string& data) { rig.engine.frames.push_back({kind, data}); }
    void pollAll() {
        // pollOnce returns true while it handled a frame, so the loop ends once the queue is
        // drained.
        while (rig.agw.pollOnce()) {
        }
    }
};

} // namespace

// Starting sends exactly one request, a port list query of kind 'P', and turns polling on.
TEST_F(AgwLinkTest, StartRequestsThePortList) {
    ASSERT_EQ(rig.engine.puts.size(), 1u);
    EXPECT_EQ(rig.engine.puts[0].kind, 'P');
    EXPECT_TRUE(rig.agw.polling());
}

// An engine that cannot be loaded gives Unusable, and later commands put nothing. An engine that
// loads but does not accept gives Refused and no polling.
TEST(AgwLinkStart, AnEngineThatCannotBeReachedOrRefuses) {
    LinkRig rig;
    rig.engine.loadable = false;
    EXPECT_EQ(rig.agw.start(), AgwLink::StartResult::Unusable);
    rig.agw.runEscCommand("\x1b"
                          "C NODE1\r"); // commands do nothing without an engine
    EXPECT_TRUE(rig.engine.puts.empty());
    rig.engine.loadable = true;
    rig.engine.accepts = false;
    EXPECT_EQ(rig.agw.start(), AgwLink::StartResult::Refused);
    EXPECT_FALSE(rig.agw.polling());
}

// Two port frames make MaxPort 1, the highest zero-based index. Each port line reaches terminal 1
// with CR turned into CR LF and followed by an empty line. "S 2" selects index 1. "S 3" is past
// MaxPort and leaves the port unchanged. "S" alone reports the port.
TEST_F(AgwLinkTest, ThePortListDecidesWhichPortsCanBeSelected) {
    frame('P', "Port1 first soundcard left\r");
    frame('P', "Port2 first soundcard right\r");
    pollAll();
    EXPECT_EQ(rig.agw.MaxPort(), 1);
    EXPECT_EQ(rig.fedToTerminal1, "Port1 first soundcard left\r\n\r\nPort2 first soundcard right\r\n\r\n");
    rig.agw.runEscCommand("\x1b"
                          "S 2\r");
    EXPECT_EQ(rig.agw.Port(), 1);
    rig.agw.runEscCommand("\x1b"
                          "S 3\r");
    EXPECT_EQ(rig.agw.Port(), 1);
    rig.agw.runEscCommand("\x1b"
                          "S\r");
    EXPECT_EQ(rig.rowsOf(1),
              (std::vector<std::string>{"Current packet port --> 2", "Invalid packet port number: 3",
                                        "Current packet port: 2"}));
}

// The connect command is upper-cased, and "v" or "VIA" both bring in digipeaters, joined to the
// call by a space and sent as a 'v' request. A later connect replaces the station. Linked turns
// true only when the engine's connected frame arrives, and the label is two spaces and the call.
// Once disconnected, both the disconnect command and sendData put nothing.
TEST_F(AgwLinkTest, ConnectDataAndDisconnect) {
    rig.outgoing = "\x1b"
                   "c node1 v digi1\r";
    rig.agw.runEscCommand(rig.outgoing);
    EXPECT_EQ(rig.agw.RemoteCall(), "NODE1 DIGI1");
    EXPECT_EQ(rig.engine.puts.back().kind, 'v');
    rig.agw.runEscCommand("\x1b"
                          "C NODE1 VIA DIGI2\r");
    EXPECT_EQ(rig.agw.RemoteCall(), "NODE1 DIGI2");
    rig.agw.runEscCommand("\x1b"
                          "C NODE1\r");
    EXPECT_EQ(rig.engine.puts.back().kind, 'c');
    EXPECT_EQ(rig.engine.puts.back().destination, "NODE1");
    EXPECT_FALSE(rig.agw.Linked());

    frame('c', std::string("*** CONNECTED With Station NODE1\r") + '\0');
    pollAll();
    EXPECT_TRUE(rig.agw.Linked());
    EXPECT_EQ(rig.observer.packetLabel, "  NODE1");

    rig.agw.sendData("sh/dx\r");
    EXPECT_EQ(rig.engine.puts.back().kind, 'D');
    EXPECT_EQ(rig.engine.puts.back().data, "sh/dx\r"); // no LF added

    rig.fedToTerminal1.clear();
    frame('U', " 1:Fm X To Y <UI>\rmonitored\r"); // monitored traffic is not shown while linked
    frame('D', "DX de K1ABC: 14025.0 JA1XYZ\r");
    pollAll();
    // Only the data frame reaches the terminal, with CR turned into CR LF.
    EXPECT_EQ(rig.fedToTerminal1, "DX de K1ABC: 14025.0 JA1XYZ\r\n");
    EXPECT_EQ(rig.agw.LastFrameText(), "DX de K1ABC: 14025.0 JA1XYZ\r\n");

    rig.agw.runEscCommand("\x1b"
                          "D\r");
    EXPECT_EQ(rig.engine.puts.back().kind, 'd');
    // RemoteCall is cleared as soon as the command is sent, before the engine confirms with its
    // 'd' frame.
    EXPECT_EQ(rig.agw.RemoteCall(), "");
    frame('d', "*** DISCONNECTED From Station NODE1\r");
    pollAll();
    EXPECT_FALSE(rig.agw.Linked());
    EXPECT_EQ(rig.observer.packetLabel, "");

    const std::size_t puts = rig.engine.puts.size();
    rig.agw.runEscCommand("\x1b"
                          "D\r"); // no station: nothing
    rig.agw.sendData("dropped\r");
    EXPECT_EQ(rig.engine.puts.size(), puts);

    rig.fedToTerminal1.clear();
    frame('U', " 1:Fm X To Y <UI>\rmonitored\r");
    pollAll();
    EXPECT_EQ(rig.fedToTerminal1, " 1:Fm X To Y <UI>\r\nmonitored\r\n");
}

// A disconnect frame arriving before any link, such as a failed connect attempt, leaves the
// station to call in place.
TEST_F(AgwLinkTest, ADisconnectFrameWhileNotLinkedKeepsTheStation) {
    rig.agw.runEscCommand("\x1b"
                          "C NODE1\r");
    frame('d', "*** DISCONNECTED RETRYOUT With NODE1\r");
    pollAll();
    EXPECT_EQ(rig.agw.RemoteCall(), "NODE1");
}

// Each frame is a 36-byte header plus its data: 36+6 for the data frame and 36 for the empty 'G'
// frame. Feeding the reader one byte at a time shows it joins frames across any chunk boundary.
TEST(AgwFrames, EncodedAndReadBackInAnyChunks) {
    AgwWireFrame f;
    f.port = 1;
    f.kind = 'D';
    f.pid = 0xF0;
    f.callFrom = "F5XYZ";
    f.callTo = "VERYLONGCALLSIGN";
    f.data = "hello\r";
    const std::string wire = encodeAgwFrame(f) + encodeAgwFrame(AgwWireFrame{0, 'G', 0, "", "", ""});
    EXPECT_EQ(wire.size(), 36u + 6u + 36u);
    AgwFrameReader r;
    for (char c : wire)
        r.append(std::string(1, c));
    auto a = r.next();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->port, 1);
    EXPECT_EQ(a->kind, 'D');
    EXPECT_EQ(a->pid, 0xF0);
    EXPECT_EQ(a->callFrom, "F5XYZ");
    EXPECT_EQ(a->callTo, "VERYLONGC"); // nine characters and the NUL
    EXPECT_EQ(a->data, "hello\r");
    EXPECT_EQ(r.next()->kind, 'G');
    EXPECT_FALSE(r.next());

    AgwFrameReader bad;
    std::string header(36, '\0');
    header[31] = '\x7f'; // a data length of about two gigabytes
    bad.append(header);
    // The reader refuses to wait for such a body and marks itself broken rather than buffering it.
    EXPECT_FALSE(bad.next());
    EXPECT_TRUE(bad.broken());
}

// A 'P' request becomes the engine's 'G' port query. A connect takes its calls upper-cased and its
// port, and sends no data. A digipeated connect sends a count byte and then each digipeater in a
// ten-byte NUL-padded field: 1+10+10 = 21 bytes. Data goes to the first call of the remote call
// only, and with no remote call no request is made.
TEST(AgwFrames, RequestsAndDeliveriesAreMapped) {
    EXPECT_EQ(agwRequest("f5xyz", "", "", 'P', 0)->kind, 'G');
    const auto connect = agwRequest("f5xyz", "node1",
                                    "\x1b"
                                    "C NODE1\r",
                                    'c', 1);
    EXPECT_EQ(connect->kind, 'C');
    EXPECT_EQ(connect->callFrom, "F5XYZ");
    EXPECT_EQ(connect->callTo, "NODE1");
    EXPECT_EQ(connect->port, 1);
    EXPECT_EQ(connect->data, "");
    const auto via = agwRequest("F5XYZ", "NODE1 DIGI1 DIGI2", "", 'v', 0);
    EXPECT_EQ(via->kind, 'v');
    EXPECT_EQ(via->data, std::string("\x02"
                                     "DIGI1\0\0\0\0\0"
                                     "DIGI2\0\0\0\0\0",
                                     21));
    EXPECT_EQ(agwRequest("F5XYZ", "NODE1 DIGI1", "x\r", 'D', 0)->callTo, "NODE1");
    EXPECT_FALSE(agwRequest("F5XYZ", "", "x\r", 'D', 0));

    AgwWireFrame ports{0,  'G', 0,
                       "", "",  std::string("2;Port1 left;Port2 right;Port3 INVALID CHANNEL;\0", 49)};
    // The 'G' reply lists three ports, yet only two 'P' deliveries come out, each ending in CR.
    const auto p = agwDelivered(ports);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].kind, 'P');
    EXPECT_EQ(p[0].data, "Port1 left\r");
    EXPECT_EQ(p[1].data, "Port2 right\r");
    EXPECT_EQ(agwDelivered({0, 'C', 0, "NODE1", "F5XYZ", "*** CONNECTED With Station NODE1\r"})[0].kind, 'c');
    // The 'X' registration reply delivers nothing to the link, while a 'C' frame arrives as 'c'
    // and monitored 'U' frames keep their kind.
    EXPECT_TRUE(agwDelivered({0, 'X', 0, "F5XYZ", "", "\x01"}).empty());
    EXPECT_EQ(agwDelivered({0, 'U', 0, "A", "B", "mon"})[0].kind, 'U');
}
