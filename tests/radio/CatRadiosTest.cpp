/*
 * Drives CatRadios end to end over PtyPair devices, each standing in for one radio's serial line.
 * SerialDevice entries in the SettingsStore map port numbers to device paths, and the fixture's
 * TSettings gives each slot its type, line settings and MHz range. A test builds CatRadios, calls
 * setUpPorts, then calls TuneFromSpot and reads what reached the far end. reconfigure, closePorts
 * and destruction all close the ports. Failures come back as a CatTuneStatus with
 * catTuneFailureText, or as a box recorded by RecordingNotifier that quotes text 333 from
 * LanguageText.
 */
#include "CatRadios.h"
#include "LanguageText.h"
#include "PtyPair.h"
#include "RadioTestSupport.h"
#include "RecordingNotifier.h"
#include "SerialDeviceMap.h"
#include "SettingsStore.h"
#include "TempDir.h"
#include "UnreadPty.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <termios.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

class CatRadiosTest : public ::testing::Test {
protected:
    // argc and argv are static because QCoreApplication keeps referring to them for its whole
    // life. The instance() check stops a second suite in the same binary from creating another
    // application object.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "radio_port_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            app_ = new QCoreApplication(argc, argv);
    }

    // Text 333 is the sentence that port-error boxes quote. The two pairs become SerialDevice2 and
    // SerialDevice3, and SerialDevice7 names a path that is never created.
    // ThePortTakesTheLineSettings expects slot 0 at 4800 baud with two stop bits and slot 1 at
    // 19200 baud with one.
    void SetUp() override {
        texts.set(333, "Unable to open this serial port.");
        radio1 = std::make_unique<PtyPair>(dir.path(), "radio1");
        radio2 = std::make_unique<PtyPair>(dir.path(), "radio2");
        auto key = store.open(true);
        ASSERT_TRUE(key);
        key->writeString("SerialDevice2", radio1->port().string());
        key->writeString("SerialDevice3", radio2->port().string());
        key->writeString("SerialDevice7", (dir / "no-such-device").string());
        key->close();
        settings.Cat[0] = TCatRadio{2, 2, 1, false, false, 1, 0, 1, 10, 1, 30};  // Kenwood, 1-30 MHz
        settings.Cat[1] = TCatRadio{3, 4, 0, true, true, 2, 0, 11, 15, 50, 450}; // FT-847, 50-450 MHz
    }

    static QCoreApplication* app_;
    TempDir dir;
    SettingsStore store{dir / "settings.sqlite"};
    SerialDeviceMap devices{store};
    TSettings settings;
    LanguageText texts;
    RecordingNotifier notifier;
    std::unique_ptr<PtyPair> radio1;
    std::unique_ptr<PtyPair> radio2;
};

QCoreApplication* CatRadiosTest::app_ = nullptr;

} // namespace

TEST_F(CatRadiosTest, EachRadioReceivesTheSpotsOfItsRange) {
    CatRadios radios(settings, texts, notifier, devices);
    ASSERT_TRUE(radios.setUpPorts());
    EXPECT_TRUE(notifier.shown().empty());

    EXPECT_EQ(radios.TuneFromSpot(spotLine("K1AB", "7005.0", "DL1ABC")).status, CatTuneStatus::Sent);
    // 18 is the length of "MD3;FA00007005000;", the mode and frequency texts written back to back.
    EXPECT_EQ(radio1->read(18), "MD3;FA00007005000;");

    // The FT-847 is put into CAT mode before every tuning.
    const CatTuneResult vhf = radios.TuneFromSpot(spotLine("K1AB", "144300.0", "DL1ABC"));
    EXPECT_EQ(vhf.status, CatTuneStatus::Sent);
    EXPECT_EQ(vhf.radio, 1);
    // Fifteen bytes are the CAT-on, mode and frequency commands at five bytes each, with no
    // separator on the line.
    EXPECT_EQ(hex(radio2->read(15)), "00 00 00 00 00 01 00 00 00 07 14 43 00 00 01");
    radios.TuneFromSpot(spotLine("K1AB", "50090.0", "DL1ABC"));
    EXPECT_EQ(hex(radio2->read(15)), "00 00 00 00 00 02 00 00 00 07 05 00 90 00 01");

    // Outside both ranges nothing is sent anywhere.
    EXPECT_EQ(radios.TuneFromSpot(spotLine("K1AB", "40000.0", "DL1ABC")).status, CatTuneStatus::OutOfRange);
    // drain takes whatever is pending, so an empty sum shows that neither port received the 40000
    // kHz spot.
    EXPECT_EQ(radio1->drain() + radio2->drain(), "");

    // Confirming the options takes the FT-847 out of CAT mode before its port is closed; the Kenwood gets
    // nothing.
    ASSERT_TRUE(radios.reconfigure());
    // The five bytes equal CatOffCommand. The later tuning shows that slot 0 works again after
    // reconfigure.
    EXPECT_EQ(hex(radio2->read(5)), "00 00 00 00 80");
    EXPECT_EQ(radio1->drain(), "");
    radios.TuneFromSpot(spotLine("K1AB", "14025.0", "DL1ABC"));
    EXPECT_EQ(radio1->read(18), "MD3;FA00014025000;");
}

TEST_F(CatRadiosTest, EveryFamilyOnTheLine) {
    const struct {
        std::int32_t type;
        std::int32_t civ;
        std::string bytes;
    } cases[] = {
        {1, 0, hex(std::string("MD3;FA00014025000;"))},
        {2, 0, "00 00 00 00 00 02 00 00 00 07 01 40 25 00 01"},
        {3, 0, "00 00 00 02 0C 00 25 40 01 0A"},
        {4, 0x5C, "FE FE 5C E0 06 03 FD FE FE 5C E0 05 00 50 02 14 00 FD"},
        {4, 0x04, "FE FE 04 E0 06 03 FD FE FE 04 E0 05 00 50 02 14 FD"},
        {5, 0, hex(std::string("*RMM2\r*AF14.0250\r"))},
        {6, 0, "02 00 00 00 07 01 40 25 00 01"},
    };
    for (const auto& c : cases) {
        // Each family in turn sits on slot 0 while slot 1 has no type, so only radio1 may receive
        // bytes.
        settings.Cat[0].CATTxvr = c.type;
        settings.Cat[0].CATciv = c.civ;
        settings.Cat[1].CATTxvr = 0;
        {
            CatRadios radios(settings, texts, notifier, devices);
            ASSERT_TRUE(radios.setUpPorts());
            radios.TuneFromSpot(spotLine("K1AB", "14025.0", "DL1ABC"));
            // hex text uses three characters per byte except the last, so adding one and dividing
            // by three gives the byte count. For example, "MD3;" renders as "4D 44 33 3B", which
            // is 11 characters, and (11 + 1) / 3 = 4.
            const std::size_t expected = (c.bytes.size() + 1) / 3;
            EXPECT_EQ(hex(radio1->read(expected)), c.bytes) << "type " << c.type;
            // Leaving this block destroys CatRadios, and only type 2 writes the CAT-off bytes as
            // it closes.
            EXPECT_FALSE(radios.isOpen(1));
        }
        // Closing at the end of the run takes an FT-847 out of CAT mode too.
        EXPECT_EQ(hex(radio1->drain()), c.type == 2 ? "00 00 00 00 80" : "") << "type " << c.type;
    }
}

TEST_F(CatRadiosTest, ThePortTakesTheLineSettings) {
    CatRadios radios(settings, texts, notifier, devices);
    ASSERT_TRUE(radios.setUpPorts());
    const struct {
        const PtyPair& pair;
        speed_t speed;
        bool twoStopBits;
    } cases[] = {{*radio1, B4800, true}, {*radio2, B19200, false}};
    for (const auto& c : cases) {
        // A second descriptor reads the settings back. O_NOCTTY keeps the test from taking the
        // device as its controlling terminal. Besides speed and stop bits, every port must have 8
        // data bits, no parity and no flow control.
        const int fd = ::open(c.pair.port().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        termios t{};
        ASSERT_EQ(::tcgetattr(fd, &t), 0);
        ::close(fd);
        EXPECT_EQ(::cfgetospeed(&t), c.speed);
        EXPECT_EQ((t.c_cflag & CSIZE), static_cast<tcflag_t>(CS8));
        EXPECT_EQ((t.c_cflag & PARENB), 0u);
        EXPECT_EQ((t.c_cflag & CRTSCTS), 0u);
        EXPECT_EQ((t.c_iflag & (IXON | IXOFF)), 0u);
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.twoStopBits);
    }
}

// setUpPorts returns false, and a single Error box gives the COM number, text 333 and the reason
// in parentheses. Slot 0 still opens, so one failing port does not stop the other, and a spot for
// slot 1 gets PortClosed.
TEST_F(CatRadiosTest, APortThatCannotBeOpenedIsReportedAndTunesNothing) {
    settings.Cat[1].CATport = 7;
    CatRadios radios(settings, texts, notifier, devices);
    EXPECT_FALSE(radios.setUpPorts());
    ASSERT_EQ(notifier.shown().size(), 1u);
    EXPECT_EQ(notifier.shown()[0].kind, BoxKind::Error);
    EXPECT_EQ(notifier.shown()[0].text, "COM 7: Unable to open this serial port. (" +
                                            (dir / "no-such-device").string() + " does not exist)");
    EXPECT_TRUE(radios.isOpen(0));
    EXPECT_FALSE(radios.isOpen(1));
    EXPECT_EQ(radios.TuneFromSpot(spotLine("K1AB", "144300.0", "DL1ABC")).status, CatTuneStatus::PortClosed);

    // A radio without a type opens no port; after closing nothing is written.
    settings.Cat[1].CATTxvr = 0;
    // Clearing first shows that reconfigure with a typeless slot raises no box. After closePorts
    // even slot 0 reports PortClosed.
    notifier.clear();
    EXPECT_TRUE(radios.reconfigure());
    EXPECT_TRUE(notifier.shown().empty());
    radios.closePorts();
    EXPECT_EQ(radios.TuneFromSpot(spotLine("K1AB", "7005.0", "DL1ABC")).status, CatTuneStatus::PortClosed);
    EXPECT_EQ(radio1->drain() + radio2->drain(), "");
}

TEST_F(CatRadiosTest, CommandsThePortDoesNotTakeAreAFailureAndAreDropped) {
    UnreadPty cable;
    {
        auto key = store.open(true);
        key->writeString("SerialDevice5", cable.port().string());
    }
    settings.Cat[0].CATport = 5;
    CatRadios radios(settings, texts, notifier, devices);
    ASSERT_TRUE(radios.setUpPorts());
    // After fill() the far end takes no more bytes, so the 18-byte write cannot finish within its
    // one-second limit and the tuning returns WriteFailed.
    cable.fill();

    const CatTuneResult stuck = radios.TuneFromSpot(spotLine("K1AB", "7005.0", "DL1ABC"));
    EXPECT_EQ(stuck.status, CatTuneStatus::WriteFailed);
    EXPECT_EQ(catTuneFailureText(stuck),
              "the port of radio 1 (" + cable.port().string() +
                  ") did not take the commands within a second; the radio was not tuned");

    // Once the device reads again, the next tuning arrives alone: the one that failed does not come late.
    const std::string filling = cable.drain();
    // The pending bytes hold no "MD3;", so the failed commands were dropped rather than queued,
    // and the next tuning arrives as exactly its own 18 bytes.
    EXPECT_EQ(filling.find("MD3;"), std::string::npos);
    EXPECT_EQ(radios.TuneFromSpot(spotLine("K1AB", "14025.0", "DL1ABC")).status, CatTuneStatus::Sent);
    EXPECT_EQ(cable.drain(), "MD3;FA00014025000;");
}

// Three causes give three reasons: a stored path that is missing, a number with neither a
// SerialDevice entry nor a system device, and port 2, which slot 0 already holds. Slot 0 stays
// open in every case.
TEST_F(CatRadiosTest, ThePortErrorSaysWhichDeviceFailedAndWhy) {
    const struct {
        std::int32_t port; // of radio 2; radio 1 holds port 2
        std::string reason;
    } cases[] = {
        {7, (dir / "no-such-device").string() + " does not exist"},
        {999,
         "no serial device has the number 999 on this machine; the setting SerialDevice999 can name one"},
        {2, radio1->port().string() + " is busy: it is already in use"},
    };
    for (const auto& c : cases) {
        settings.Cat[1].CATport = c.port;
        notifier.clear();
        CatRadios radios(settings, texts, notifier, devices);
        EXPECT_FALSE(radios.setUpPorts());
        ASSERT_EQ(notifier.shown().size(), 1u) << c.port;
        EXPECT_EQ(notifier.shown()[0].kind, BoxKind::Error);
        EXPECT_EQ(notifier.shown()[0].text,
                  "COM " + std::to_string(c.port) + ": Unable to open this serial port. (" + c.reason + ")");
        EXPECT_TRUE(radios.isOpen(0));
    }
}

// setUpPorts still succeeds but raises one Warning for 0xE5. Each tuning then returns
// InvalidCivAddress without another box and without writing, whatever the frequency.
TEST_F(CatRadiosTest, AStoredCivAddressNoRadioCanHaveIsReportedOnceAndNothingIsSent) {
    settings.Cat[0].CATTxvr = 4;
    settings.Cat[0].CATciv = 0xE5;
    settings.Cat[1].CATTxvr = 0;
    CatRadios radios(settings, texts, notifier, devices);
    EXPECT_TRUE(radios.setUpPorts());
    ASSERT_EQ(notifier.shown().size(), 1u);
    EXPECT_EQ(notifier.shown()[0].kind, BoxKind::Warning);
    EXPECT_EQ(notifier.shown()[0].text,
              "Transceiver 1: the CI-V address 0xE5 is outside the addresses VELUNA sends to (0x00 to "
              "0x7F); it is not tuned until the address is corrected on the CAT page.");
    for (const char* frequency : {"7005.0", "14025.0"}) {
        const CatTuneResult result = radios.TuneFromSpot(spotLine("K1AB", frequency, "DL1ABC"));
        EXPECT_EQ(result.status, CatTuneStatus::InvalidCivAddress);
        EXPECT_EQ(catTuneFailureText(result),
                  "radio 1: the CI-V address 0xE5 is outside the addresses VELUNA sends to (0x00 to 0x7F)");
    }
    EXPECT_EQ(notifier.shown().size(), 1u);
    EXPECT_EQ(radio1->drain(), "");
}

// Numbers 999 and 0 have neither a stored entry nor a system device, so they map to an empty path.
TEST_F(CatRadiosTest, PortNumbersWithoutAStoredDeviceFollowTheSystemList) {
    // Numbers beyond the ports of the system have no device.
    EXPECT_EQ(devices.devicePath(2), radio1->port().string());
    EXPECT_EQ(devices.devicePath(999), "");
    EXPECT_EQ(devices.devicePath(0), "");
}
