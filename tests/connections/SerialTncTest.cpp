// Connection 1 over a serial TNC, with a socat pty pair standing for the cable: the start lines with CAN,
// received bytes in terminal 1, typed lines, the exit lines at shutdown, and the older flow choice.

#include "EngineRig.h"
#include "EventLoopHelpers.h"
#include "PtyPair.h"
#include "SettingsCodec.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// What the TNC's end receives until count bytes came or ms passed, with the event loop running (the serial
// port writes from it).
std::string readServing(PtyPair& pty, std::size_t count, int ms = 5000) {
    std::string got;
    waitUntil(
        [&] {
            got += pty.readAvailable();
            return got.size() >= count;
        },
        ms);
    return got;
}

} // namespace

TEST(SerialTnc, StartLinesReceivedBytesTypedLinesAndExitLines) {
    EngineRig rig;
    PtyPair pty(rig.dir.path(), "tnc");
    rig.integer("Interface", 0);
    rig.integer("COMPortNr", 7);
    rig.text("SerialDevice7", pty.port().string());
    rig.integer("COMPortSettings", 364 + 32); // flow index 4, the older XON/XOFF choice
    rig.text("TNCINI", "MYCALL F5XYZ\r\n# the monitor stays off\r\nesc k");
    rig.text("TNCEXI", "ESC D");
    rig.start(1);

    EXPECT_TRUE(rig.hooks.messages.empty()) << rig.hooks.messages.front();
    EXPECT_EQ(readServing(pty, 16), "\x18"
                                    "MYCALL F5XYZ\r"
                                    "\x1b"
                                    "k\r");

    // Used as XON/XOFF, and stored as such from now on.
    EXPECT_EQ(rig.engine->settings().SerialFlowIndex, 3);
    {
        SettingsStore store(rig.dir / "settings.sqlite");
        EXPECT_EQ(((*store.open(false)->readInteger("COMPortSettings")) >> 5) & 7, 3);
    }
    const int fd = ::open(pty.port().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    termios t{};
    ASSERT_EQ(::tcgetattr(fd, &t), 0);
    ::close(fd);
    EXPECT_TRUE(t.c_iflag & IXON);
    EXPECT_TRUE(t.c_iflag & IXOFF);

    // What the TNC sends appears in terminal 1, and its spots in the DX view.
    pty.write("cmd:\r\n*** CONNECTED to NODE1\r\n");
    pty.write("DX de K1ABC:     14025.0  JA1XYZ       CQ DX up 2                     1225Z\r\n");
    ASSERT_TRUE(waitUntil([&] { return rig.rowContains(ViewId::DX, "JA1XYZ"); }));
    EXPECT_TRUE(rig.hasRow(ViewId::T1, "*** CONNECTED to NODE1"));

    EXPECT_TRUE(rig.links().input().enter(1, "sh/dx"));
    EXPECT_EQ(readServing(pty, 6), "sh/dx\r");

    rig.engine->shutdown();
    EXPECT_EQ(readServing(pty, 4), "\x18"
                                   "\x1b"
                                   "D\r");
}

TEST(SerialTnc, APortThatCannotBeOpenedIsReportedAndTypedLinesStay) {
    EngineRig rig;
    rig.integer("Interface", 0);
    rig.integer("COMPortNr", 9);
    rig.text("SerialDevice9", (rig.dir / "no-such-device").string());
    rig.start(1);
    ASSERT_EQ(rig.hooks.messages.size(), 1u);
    EXPECT_EQ(rig.hooks.messages[0], "MESSAGE\t34\tCOM 9: Unable to open this serial port. (" +
                                         (rig.dir / "no-such-device").string() + " does not exist)");
    EXPECT_FALSE(rig.links().input().enter(1, "sh/dx"));
}
