// OK in the options dialog while connection 1 runs over a serial TNC (a socat pty pair standing for the
// cable) or over the packet engine (direwolf): untouched terminal choices leave the port and the engine
// alone; touched ones set connection 1 up again.

#include "Connections.h"
#include "OptionsConfirmationRig.h"
#include "PtyPair.h"
#include "connections/DirewolfPair.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// The line speed the tty of the port stands at.
speed_t portSpeed(const std::filesystem::path& port) {
    const int fd = ::open(port.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    EXPECT_GE(fd, 0);
    termios t{};
    EXPECT_EQ(::tcgetattr(fd, &t), 0);
    ::close(fd);
    return cfgetospeed(&t);
}

// Sets the tty of the port to speed behind the program's back: only opening the port again resets it.
void markPortSpeed(const std::filesystem::path& port, speed_t speed) {
    const int fd = ::open(port.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    termios t{};
    ASSERT_EQ(::tcgetattr(fd, &t), 0);
    cfsetispeed(&t, speed);
    cfsetospeed(&t, speed);
    ASSERT_EQ(::tcsetattr(fd, TCSANOW, &t), 0);
    ::close(fd);
}

int rowsContaining(OptionsConfirmationRig& rig, const std::string& part) {
    const LineView& view = rig.engine->parts().view(ViewId::T1);
    if (!view.firstRowWritten())
        return 0;
    int count = 0;
    for (std::size_t i = 0; i < view.rowCount(); ++i)
        count += view.text(i).find(part) != std::string::npos;
    return count;
}

} // namespace

TEST(OptionsConfirmationPorts, TheSerialPortIsReopenedOnlyWhenTheTerminalChoicesWereTouched) {
    OptionsConfirmationRig rig;
    PtyPair pty(rig.dir.path(), "tnc");
    rig.integer("Interface", kInterfaceSerial);
    rig.integer("COMPortNr", 7);
    rig.text("SerialDevice7", pty.port().string());
    rig.start(true);
    ASSERT_TRUE(rig.notifier.boxes().empty()) << rig.notifier.boxes().front().text;
    ASSERT_EQ(portSpeed(pty.port()), B9600);
    markPortSpeed(pty.port(), B2400);

    // The operator looked at the terminal page but changed nothing there; the form still shows other
    // choices (a page that fills them differently must not reach the port either).
    OptionsForm form = rig.form();
    form.values.SerialBaudIndex = 4;
    form.values.Interface = kInterfaceTelnet;
    rig.confirm(form);
    pump(300);
    EXPECT_EQ(portSpeed(pty.port()), B2400); // never closed, never set up again
    EXPECT_EQ(rig.settings().Interface, kInterfaceSerial);
    EXPECT_EQ(rig.settings().SerialBaudIndex, 3);
    EXPECT_EQ(rig.storeKey()->readInteger("COMPortSettings"), 364);
    pty.write("still here\r\n");
    ASSERT_TRUE(waitUntil([&] { return rowsContaining(rig, "still here") == 1; }));

    // 19200 baud chosen: the port is closed, set up and opened again, and keeps receiving.
    form = rig.form();
    form.portsChanged = true;
    form.values.SerialBaudIndex = 4;
    form.comPortItem = "COM7 (" + pty.port().string() + ")";
    rig.confirm(form);
    EXPECT_TRUE(rig.notifier.boxes().empty()) << rig.notifier.boxes().front().text;
    EXPECT_EQ(portSpeed(pty.port()), B19200);
    EXPECT_EQ(rig.storeKey()->readInteger("COMPortSettings"), 364 + 4);
    pty.write("reopened\r\n");
    ASSERT_TRUE(waitUntil([&] { return rowsContaining(rig, "reopened") == 1; }));
    EXPECT_TRUE(rig.engine->connections().connection1Open());
}

TEST(OptionsConfirmationPorts, APortThatCannotBeOpenedIsReported) {
    OptionsConfirmationRig rig;
    rig.start(true); // connection 1 on telnet
    rig.text("SerialDevice9", (rig.dir / "no-such-device").string());
    OptionsForm form = rig.form();
    form.portsChanged = true;
    form.values.Interface = kInterfaceSerial;
    form.comPortItem = "COM9";
    form.comPortCount = 1;
    const OptionsOutcome outcome = rig.confirm(form);
    EXPECT_EQ(
        rig.notifier.shown(),
        (std::vector<Box>{{BoxKind::Error, "COM 9: Unable to open this serial port. (" +
                                               (rig.dir / "no-such-device").string() + " does not exist)"}}));
    EXPECT_FALSE(outcome.closeBlocked); // the dialog closes; the port stays closed
    EXPECT_FALSE(rig.engine->connections().connection1Open());
    EXPECT_EQ(rig.storeKey()->readInteger("Interface"), kInterfaceSerial);
}

TEST(OptionsConfirmationPorts, ThePacketEngineRegistersAgainOnlyWhenTheTerminalChoicesWereTouched) {
    OptionsConfirmationRig rig;
    DirewolfPair engines(rig.dir.path());
    rig.integer("Interface", kInterfacePacketEngine);
    rig.integer("AgwPort", engines.agwPortA());
    rig.start(true);
    ASSERT_TRUE(rig.notifier.boxes().empty()) << rig.notifier.boxes().front().text;
    AgwLink& agw = rig.engine->connections().agw();
    ASSERT_TRUE(agw.polling());
    // Each registration asks the engine for its radio ports, which it lists in terminal 1.
    ASSERT_TRUE(waitUntil([&] { return rowsContaining(rig, "Port2") == 1; })) << engines.log("a");

    OptionsForm form = rig.form();
    form.values.Interface = kInterfaceSerial;
    rig.confirm(form);
    pump(1000);
    EXPECT_EQ(rowsContaining(rig, "Port2"), 1);
    EXPECT_TRUE(agw.polling());
    EXPECT_EQ(rig.settings().Interface, kInterfacePacketEngine);

    // The packet engine chosen again on the terminal page: connection 1 registers anew.
    form = rig.form();
    form.portsChanged = true;
    rig.confirm(form);
    EXPECT_TRUE(rig.notifier.boxes().empty()) << rig.notifier.boxes().front().text;
    ASSERT_TRUE(waitUntil([&] { return rowsContaining(rig, "Port2") == 2; })) << engines.log("a");
    EXPECT_TRUE(agw.polling());
}
