/*
 * Checks the terminals page. The six serial-line lists are enabled only with the serial interface,
 * and portsChanged is set only by the operator's own choices. Choosing serial or a port asks for a
 * port check through portChosen. The port list is built from the three ports the fixture puts in
 * the context. It also checks that fill then take returns the interface and every serial index,
 * and checks the list items and captions.
 */
#include "TerminalsPage.h"

#include "PageFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace veluna;

namespace {

class TerminalsPageTest : public veluna::testing::PageFixture {
protected:
    std::unique_ptr<TerminalsPage> page;

    void open() { page = makePage<TerminalsPage>(); }
    QComboBox* list(const char* name) { return child<QComboBox>(*page, name); }
    QRadioButton* radio(const char* name) { return child<QRadioButton>(*page, name); }
};

// The six lists whose enabling follows the interface choice.
constexpr const char* kSerialControls[] = {"serialPort",     "serialSpeed",    "serialParity",
                                           "serialDataBits", "serialStopBits", "serialFlow"};

} // namespace

TEST_F(TerminalsPageTest, TheSerialChoicesAreEnabledOnlyForTheSerialInterface) {
    const std::pair<const char*, bool> cases[] = {
        {"serialInterface", true}, {"packetEngineInterface", false}, {"telnetInterface", false}};
    // The interface constants in the same order as the radio names in cases.
    const std::int32_t interfaces[] = {kInterfaceSerial, kInterfacePacketEngine, kInterfaceTelnet};
    for (int i = 0; i < 3; ++i) {
        const auto& [name, serial] = cases[i];
        SCOPED_TRACE(name);
        settings.Interface = interfaces[i];
        open();
        for (const char* control : kSerialControls)
            EXPECT_EQ(list(control)->isEnabled(), serial) << control;
        // A click on another interface and back on this one.
        radio(serial ? "telnetInterface" : "serialInterface")->click();
        for (const char* control : kSerialControls)
            EXPECT_EQ(list(control)->isEnabled(), !serial) << control;
        radio(name)->click();
        for (const char* control : kSerialControls)
            EXPECT_EQ(list(control)->isEnabled(), serial) << control;
    }
}

TEST_F(TerminalsPageTest, PortsChangedOnlyByTheOperatorsChoices) {
    open();
    EXPECT_FALSE(taken(*page).portsChanged);
    // Filling again while shown (as the dialog's close does) is no change either.
    settings.SerialBaudIndex = 7;
    page->fill();
    EXPECT_FALSE(taken(*page).portsChanged);

    // With the baud index left at 7, Key_Up moves the speed list to index 6, a real change.
    const std::function<void()> clicks[] = {
        [&] { radio("telnetInterface")->click(); },
        [&] { radio("serialInterface")->click(); },
        [&] { QTest::keyClick(list("serialSpeed"), Qt::Key_Up); },
        [&] { QTest::keyClick(list("serialParity"), Qt::Key_Down); },
        [&] { QTest::keyClick(list("serialDataBits"), Qt::Key_Up); },
        [&] { QTest::keyClick(list("serialStopBits"), Qt::Key_Down); },
        [&] { QTest::keyClick(list("serialFlow"), Qt::Key_Up); },
        [&] { choose(list("serialPort"), 2); },
    };
    // Each pass refills with the serial interface so the serial lists are enabled. The ASSERT
    // shows that fill with beginShowing clears the flag left by the previous pass.
    for (std::size_t i = 0; i < std::size(clicks); ++i) {
        settings.Interface = kInterfaceSerial;
        page->fill();
        page->beginShowing();
        ASSERT_FALSE(taken(*page).portsChanged) << i;
        clicks[i]();
        EXPECT_TRUE(taken(*page).portsChanged) << i;
    }
}

TEST_F(TerminalsPageTest, ChoosingSerialOrAPortAsksForThePortCheck) {
    settings.Interface = kInterfaceTelnet;
    open();
    radio("packetEngineInterface")->click();
    radio("telnetInterface")->click();
    // Packet engine and telnet ask for no check.
    EXPECT_TRUE(portChecks.empty());
    radio("serialInterface")->click();
    choose(list("serialPort"), 1);
    // The serial click and the port choice each add one TerminalPort request.
    EXPECT_EQ(portChecks, (std::vector<PortChoice>{PortChoice::TerminalPort, PortChoice::TerminalPort}));
}

TEST_F(TerminalsPageTest, ThePortListShowsTheMachinesPortsWithTheChosenNumber) {
    settings.COMPortNr = 3;
    open();
    auto* ports = list("serialPort");
    // Items are named by each port's own number, not by position: COMPortNr 3 selects index 1,
    // "COM3 (/dev/ttyUSB0)".
    ASSERT_EQ(ports->count(), 3);
    EXPECT_EQ(ports->itemText(0), QStringLiteral("COM1 (/dev/ttyS0)"));
    EXPECT_EQ(ports->currentText(), QStringLiteral("COM3 (/dev/ttyUSB0)"));
    choose(ports, 2);
    const OptionsForm form = taken(*page);
    // take writes the item text, the number of items in the list and the chosen port's number.
    EXPECT_EQ(form.comPortItem, "COM4 (/dev/pts/5)");
    EXPECT_EQ(form.comPortCount, 3);
    EXPECT_EQ(form.values.COMPortNr, 4);
}

TEST_F(TerminalsPageTest, APortNumberWithoutDeviceChoosesNoItemAndIsKept) {
    settings.COMPortNr = 7;
    open();
    // Port 7 has no device, so no item is selected and comPortItem is empty, while the number
    // comes back unchanged.
    EXPECT_EQ(list("serialPort")->currentIndex(), -1);
    const OptionsForm form = taken(*page);
    EXPECT_EQ(form.comPortItem, "");
    EXPECT_EQ(form.comPortCount, 3);
    EXPECT_EQ(form.values.COMPortNr, 7);

    context.serialPorts.clear();
    open();
    // With no ports the list is empty and the count is 0.
    EXPECT_EQ(taken(*page).comPortCount, 0);
}

TEST_F(TerminalsPageTest, FillThenTakeGivesTheSettingsBack) {
    struct Case {
        std::int32_t interface, port, baud, parity, dataBits, stopBits, flow;
    };
    const Case cases[] = {
        {kInterfaceSerial, 4, 7, 2, 0, 1, 1},
        {kInterfacePacketEngine, 1, 0, 1, 1, 0, 2},
        {kInterfaceTelnet, 3, 3, 0, 1, 0, 3},
        {kInterfaceSerial, 1, 5, 0, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interface);
        settings.Interface = c.interface;
        settings.COMPortNr = c.port;
        settings.SerialBaudIndex = c.baud;
        settings.SerialParityIndex = c.parity;
        settings.SerialDataBitsIndex = c.dataBits;
        settings.SerialStopBitsIndex = c.stopBits;
        settings.SerialFlowIndex = c.flow;
        open();
        OptionsForm form;
        // Every field starts at -1, a value no case uses, so the test only passes if the page
        // writes each one.
        form.values.Interface = -1;
        form.values.COMPortNr = -1;
        form.values.SerialBaudIndex = form.values.SerialParityIndex = form.values.SerialDataBitsIndex = -1;
        form.values.SerialStopBitsIndex = form.values.SerialFlowIndex = -1;
        page->take(form);
        EXPECT_EQ(form.values.Interface, c.interface);
        EXPECT_EQ(form.values.COMPortNr, c.port);
        EXPECT_EQ(form.values.SerialBaudIndex, c.baud);
        EXPECT_EQ(form.values.SerialParityIndex, c.parity);
        EXPECT_EQ(form.values.SerialDataBitsIndex, c.dataBits);
        EXPECT_EQ(form.values.SerialStopBitsIndex, c.stopBits);
        EXPECT_EQ(form.values.SerialFlowIndex, c.flow);
        // Fill and take alone never set portsChanged.
        EXPECT_FALSE(form.portsChanged);
    }
}

TEST_F(TerminalsPageTest, ChoicesAndCaptions) {
    open();
    // Eight speeds, from 1200 to 115200. Some parity, flow and interface items come from
    // language-file entries and others are fixed text.
    EXPECT_EQ(list("serialSpeed")->count(), 8);
    EXPECT_EQ(list("serialSpeed")->itemText(0), QStringLiteral("1200"));
    EXPECT_EQ(list("serialSpeed")->itemText(7), QStringLiteral("115200"));
    EXPECT_EQ(list("serialParity")->itemText(1).toStdString(), texts[194]);
    EXPECT_EQ(list("serialFlow")->itemText(0).toStdString(), texts[199]);
    EXPECT_EQ(list("serialFlow")->itemText(3), QStringLiteral("XON/XOFF"));
    EXPECT_EQ(radio("serialInterface")->text().toStdString(), texts[190]);
    EXPECT_EQ(radio("packetEngineInterface")->text(), QStringLiteral("AGW Packet Engine"));
    EXPECT_EQ(child<QLabel>(*page, "otherTerminalsNote")->text().toStdString(), texts[201]);
}
