/*
 * Builds the Terminals page: a group for the first terminal with the interface choice and the
 * serial line settings, and a group holding only a note about the other terminals. fill() shows
 * the interface and serial choices from the settings and lists context().serialPorts, keeping a
 * parallel list of port items that take() indexes by the combo box's current row. portsChanged_ is
 * cleared in beginShowing() and set only by the operator's clicks, and take() reports it in the
 * form with the chosen port. The serial controls are enabled only while the serial interface is
 * chosen.
 */
#include "TerminalsPage.h"

#include "ChoiceControls.h"
#include "PageWidgets.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace veluna {

TerminalsPage::TerminalsPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
    terminal1Group_ = new QGroupBox(this);
    interfaceGroup_ = new QGroupBox(terminal1Group_);
    interface_ = new QButtonGroup(this);
    // Button ids are the interface constants, which showChoice and takeChoice map to and from
    // Interface.
    auto addInterface = [this](std::int32_t id, const char* name, const QString& caption) {
        auto* choice = namedWidget<QRadioButton>(name, caption, interfaceGroup_);
        interface_->addButton(choice, id);
        return choice;
    };
    // The serial caption comes from entry 190 in retranslate(); the other two captions are fixed.
    serial_ = addInterface(kInterfaceSerial, "serialInterface", QString());
    packetEngine_ =
        addInterface(kInterfacePacketEngine, "packetEngineInterface", QStringLiteral("AGW Packet Engine"));
    telnet_ = addInterface(kInterfaceTelnet, "telnetInterface", QStringLiteral("Telnet"));
    auto* interfaces = new QVBoxLayout(interfaceGroup_);
    interfaces->addWidget(serial_);
    interfaces->addWidget(packetEngine_);
    interfaces->addWidget(telnet_);
    interfaces->addStretch(1);

    // Each combo box gets a label buddied to it, handed back through the reference to the member.
    auto makeChoice = [this](const char* name, QLabel*& label) {
        auto* box = namedWidget<QComboBox>(name, terminal1Group_);
        label = new QLabel(terminal1Group_);
        label->setBuddy(box);
        return box;
    };
    port_ = makeChoice("serialPort", portLabel_);
    port_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The port label is fixed and not retranslated.
    portLabel_->setText(QStringLiteral("Port"));
    speed_ = makeChoice("serialSpeed", speedLabel_);
    addSerialSpeeds(*speed_);
    parity_ = makeChoice("serialParity", parityLabel_);
    // Three empty items, so that retranslate() has rows 0 to 2 to caption from entries 193 to 195.
    parity_->addItems({QString(), QString(), QString()});
    dataBits_ = makeChoice("serialDataBits", dataBitsLabel_);
    dataBits_->addItems({QStringLiteral("7"), QStringLiteral("8")});
    stopBits_ = makeChoice("serialStopBits", stopBitsLabel_);
    stopBits_->addItems({QStringLiteral("1"), QStringLiteral("2")});
    flow_ = makeChoice("serialFlow", flowLabel_);
    // Only the first item is captioned by retranslate(), from entry 199; the others are fixed.
    flow_->addItems(
        {QString(), QStringLiteral("CTS/RTS"), QStringLiteral("DSR/DTR"), QStringLiteral("XON/XOFF")});

    auto* line = new QFormLayout;
    line->addRow(portLabel_, port_);
    line->addRow(speedLabel_, speed_);
    line->addRow(parityLabel_, parity_);
    line->addRow(dataBitsLabel_, dataBits_);
    line->addRow(stopBitsLabel_, stopBits_);
    line->addRow(flowLabel_, flow_);
    auto* terminal1 = new QHBoxLayout(terminal1Group_);
    terminal1->addWidget(interfaceGroup_);
    terminal1->addLayout(line, 1);

    othersGroup_ = new QGroupBox(this);
    othersNote_ = namedWidget<QLabel>("otherTerminalsNote", othersGroup_);
    othersNote_->setWordWrap(true);
    auto* others = new QVBoxLayout(othersGroup_);
    others->addWidget(othersNote_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(terminal1Group_);
    layout->addWidget(othersGroup_);
    layout->addStretch(1);

    // Only the operator's own choices count as a change: filling the page sets the same controls.
    connect(interface_, &QButtonGroup::idClicked, this, [this](int id) {
        portsChanged_ = true;
        applyEnabling();
        // Only a switch to the serial interface, and any port pick, tells the context of a chosen
        // port.
        if (id == kInterfaceSerial)
            this->context().portChosen(PortChoice::TerminalPort);
    });
    connect(port_, &QComboBox::activated, this, [this] {
        portsChanged_ = true;
        this->context().portChosen(PortChoice::TerminalPort);
    });
    // These settings mark the page changed without telling the context.
    for (QComboBox* box : {speed_, parity_, dataBits_, stopBits_, flow_})
        connect(box, &QComboBox::activated, this, [this] { portsChanged_ = true; });
}

void TerminalsPage::fill() {
    const TSettings& s = settings();
    showChoice(*interface_, s.Interface);

    // Rebuilt in the order of serialPorts; take() reads row i of the port box as portItems_[i].
    portItems_.clear();
    for (const SerialPortChoice& p : context().serialPorts)
        portItems_.push_back(p.item());
    showSerialPorts(*port_, context().serialPorts, context().text, s.COMPortNr);

    showChoice(*speed_, s.SerialBaudIndex);
    showChoice(*parity_, s.SerialParityIndex);
    showChoice(*dataBits_, s.SerialDataBitsIndex);
    showChoice(*stopBits_, s.SerialStopBitsIndex);
    showChoice(*flow_, s.SerialFlowIndex);
    // Needed after the showChoice calls so the serial controls match the interface shown.
    applyEnabling();
}

void TerminalsPage::beginShowing() {
    // Cleared on each showing, so only clicks made while the dialog is open count as a change.
    portsChanged_ = false;
}

bool TerminalsPage::serialChosen() const {
    return interface_->checkedId() == kInterfaceSerial;
}

void TerminalsPage::applyEnabling() {
    setWidgetsEnabled({portLabel_, port_, speedLabel_, speed_, parityLabel_, parity_, dataBitsLabel_,
                       dataBits_, stopBitsLabel_, stopBits_, flowLabel_, flow_},
                      serialChosen());
}

void TerminalsPage::take(OptionsForm& form) const {
    TSettings& v = form.values;
    takeChoice(*interface_, v.Interface);
    takeChoice(*speed_, v.SerialBaudIndex);
    takeChoice(*parity_, v.SerialParityIndex);
    takeChoice(*dataBits_, v.SerialDataBitsIndex);
    takeChoice(*stopBits_, v.SerialStopBitsIndex);
    takeChoice(*flow_, v.SerialFlowIndex);
    form.portsChanged = portsChanged_;
    // The number of listed ports is reported whatever the interface.
    form.comPortCount = port_->count();
    const int index = port_->currentIndex();
    // With no current row, or a row beyond portItems_, the item is cleared and COMPortNr keeps the
    // form's value.
    if (index >= 0 && index < static_cast<int>(portItems_.size())) {
        form.comPortItem = portItems_[static_cast<std::size_t>(index)];
        v.COMPortNr = portNumberOfItem(form.comPortItem);
    } else {
        form.comPortItem.clear();
    }
}

void TerminalsPage::retranslate() {
    terminal1Group_->setTitle(lang(188));
    interfaceGroup_->setTitle(lang(189));
    serial_->setText(lang(190));
    speedLabel_->setText(lang(191));
    parityLabel_->setText(lang(192));
    // Parity items 0 to 2 take entries 193 to 195, matching the three items made in the
    // constructor.
    for (int i = 0; i < 3; ++i)
        parity_->setItemText(i, lang(193 + i));
    dataBitsLabel_->setText(lang(196));
    stopBitsLabel_->setText(lang(197));
    flowLabel_->setText(lang(198));
    flow_->setItemText(0, lang(199));
    othersGroup_->setTitle(lang(200));
    othersNote_->setText(lang(201));
}

} // namespace veluna
