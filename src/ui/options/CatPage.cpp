/*
 * Builds the CAT page for two transceivers. The constructor makes a group of controls per radio
 * through makeRadio. fill copies the stored settings into them and take writes them back into the
 * form. Choosing a type presets the port's speed and stop bits and enables only the controls that
 * type uses. The port list shows names, while portNumbers_ keeps the number of each row so take
 * can map the chosen row back; fill has to run before take for that map to match the list.
 */
#include "CatPage.h"

#include "CatCommands.h"
#include "ChoiceControls.h"
#include "PageWidgets.h"
#include "PortUseCheck.h"
#include "SettingsCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace veluna {

namespace {

// In the order of the stored type index: the row chosen is the value saved.
constexpr const char* kTypeNames[] = {
    "None", "Kenwood", "Yaesu (FT-847)",         "Yaesu (FT-900/920/990/1000)",
    "Icom", "Ten-Tec", "Yaesu (FT-817/857/897)", "Hamlib rigctld (network)",
};
// The field takes any byte; OK refuses, with a message, an address outside 0x00..0x7F.
constexpr int kMaxCivAddress = 0xFF;

// Radio 0 is Radio1; any other number maps to Radio2.
PortChoice portChoiceOf(int radio) {
    return radio == 0 ? PortChoice::Radio1 : PortChoice::Radio2;
}

// Up to ten significant digits in 'g' form drop trailing zeros: 14.35 shows as "14.35 MHz".
QString megahertz(double mhz) {
    return QString::number(mhz, 'g', 10) + QStringLiteral(" MHz");
}

} // namespace

CatPage::CatPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
    auto* layout = new QVBoxLayout(this);
    for (int radio = 0; radio < 2; ++radio) {
        radios_[static_cast<std::size_t>(radio)] = makeRadio(radio);
        layout->addWidget(radios_[static_cast<std::size_t>(radio)].group);
    }
    layout->addStretch(1);
}

CatPage::RadioControls CatPage::makeRadio(int radio) {
    RadioControls c;
    // Names are built as prefix plus suffix, for example radio2Speed for the second radio.
    const QString prefix = QStringLiteral("radio%1").arg(radio + 1);
    c.group = new QGroupBox(QStringLiteral("Transceiver %1").arg(radio + 1), this);
    auto combo = [&](const char* name) {
        return namedWidget<QComboBox>(prefix + QLatin1String(name), c.group);
    };
    c.type = combo("Type");
    for (const char* name : kTypeNames)
        c.type->addItem(QLatin1String(name));
    c.port = combo("Port");
    c.port->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    c.speed = combo("Speed");
    addSerialSpeeds(*c.speed);
    c.stopBits = combo("StopBits");
    c.stopBits->addItems({QStringLiteral("1"), QStringLiteral("2")});
    c.dtrHigh =
        namedWidget<QCheckBox>(prefix + QStringLiteral("DtrHigh"), QStringLiteral("DTR high"), c.group);
    c.rtsHigh =
        namedWidget<QCheckBox>(prefix + QStringLiteral("RtsHigh"), QStringLiteral("RTS high"), c.group);
    c.civ = namedWidget<QSpinBox>(prefix + QStringLiteral("Civ"), c.group);
    c.civ->setRange(0, kMaxCivAddress);
    // Shown in hex with a 0x prefix, while the value itself stays an integer: 0x58 is stored as
    // 88.
    c.civ->setDisplayIntegerBase(16);
    c.civ->setPrefix(QStringLiteral("0x"));
    c.rigctldHost = namedWidget<QLineEdit>(prefix + QStringLiteral("RigctldHost"), c.group);
    c.rigctldPort = namedWidget<QSpinBox>(prefix + QStringLiteral("RigctldPort"), c.group);
    c.rigctldPort->setRange(1, 65535);
    c.minBand = combo("MinBand");
    c.maxBand = combo("MaxBand");
    // The band limits end where the list of upper limits ends (every upper limit is above 0).
    for (std::int32_t i = 0; codec::catMaxMHz(i) > 0; ++i) {
        c.minBand->addItem(megahertz(codec::catMinMHz(i)));
        c.maxBand->addItem(megahertz(codec::catMaxMHz(i)));
    }

    auto label = [&](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, c.group);
        l->setBuddy(buddy);
        return l;
    };
    // Speed and stop-bit labels start empty; retranslate sets their text from the language lines.
    c.speedLabel = label(QString(), c.speed);
    c.stopBitsLabel = label(QString(), c.stopBits);
    c.civLabel = label(QStringLiteral("CI-V address"), c.civ);
    c.portLabel = label(QStringLiteral("Port"), c.port);
    c.rigctldLabel = label(QStringLiteral("rigctld"), c.rigctldHost);
    auto* range = new QHBoxLayout;
    range->addWidget(c.minBand);
    range->addWidget(new QLabel(QStringLiteral("-"), c.group));
    range->addWidget(c.maxBand);
    range->addStretch(1);
    auto* lines = new QHBoxLayout;
    lines->addWidget(c.dtrHigh);
    lines->addWidget(c.rtsHigh);
    lines->addStretch(1);
    auto* rigctld = new QHBoxLayout;
    rigctld->addWidget(c.rigctldHost, 1);
    rigctld->addWidget(new QLabel(QStringLiteral("Port"), c.group));
    rigctld->addWidget(c.rigctldPort);

    auto* grid = new QGridLayout(c.group);
    grid->addWidget(label(QStringLiteral("Type"), c.type), 0, 0);
    grid->addWidget(c.type, 0, 1);
    grid->addWidget(c.portLabel, 0, 2);
    grid->addWidget(c.port, 0, 3);
    grid->addWidget(c.speedLabel, 1, 0);
    grid->addWidget(c.speed, 1, 1);
    grid->addWidget(c.stopBitsLabel, 1, 2);
    grid->addWidget(c.stopBits, 1, 3);
    grid->addWidget(c.civLabel, 2, 0);
    grid->addWidget(c.civ, 2, 1);
    grid->addLayout(lines, 2, 2, 1, 2);
    grid->addWidget(c.rigctldLabel, 3, 0);
    grid->addLayout(rigctld, 3, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Range"), c.minBand), 4, 0);
    grid->addLayout(range, 4, 1, 1, 3);
    // The empty fifth column takes the spare width, so the controls stay packed to the left.
    grid->setColumnStretch(4, 1);

    // activated fires only on the operator's choice, not on the setCurrentIndex calls of fill, so
    // filling never presets a port.
    connect(c.type, &QComboBox::activated, this, [this, radio] { typeChosen(radio); });
    connect(c.port, &QComboBox::activated, this,
            [this, radio] { context().portChosen(portChoiceOf(radio)); });
    return c;
}

void CatPage::fill() {
    // Rebuilt in the same order in which showSerialPorts adds rows, so row i has number
    // portNumbers_[i].
    portNumbers_.clear();
    for (const SerialPortChoice& p : context().serialPorts)
        portNumbers_.push_back(p.number);
    for (int radio = 0; radio < 2; ++radio)
        fillRadio(radio);
}

void CatPage::fillRadio(int radio) {
    const RadioControls& c = radios_[static_cast<std::size_t>(radio)];
    const TCatRadio& r = settings().Cat[static_cast<std::size_t>(radio)];
    showChoice(*c.type, r.CATTxvr);
    showSerialPorts(*c.port, context().serialPorts, context().text, r.CATport);
    showChoice(*c.speed, r.CATBaudIndex);
    showChoice(*c.stopBits, r.CATStopBitsIndex);
    c.dtrHigh->setChecked(r.CATDtrHigh);
    c.rtsHigh->setChecked(r.CATRtsHigh);
    c.civ->setValue(r.CATciv);
    c.rigctldHost->setText(context().text.toDisplay(r.CATRigctldHost));
    c.rigctldPort->setValue(r.CATRigctldPort);
    showChoice(*c.minBand, r.CATminBand);
    showChoice(*c.maxBand, r.CATmaxBand);
    // The enabling follows the stored type, not the one last chosen.
    applyEnabling(radio);
}

void CatPage::applyEnabling(int radio) {
    const RadioControls& c = radios_[static_cast<std::size_t>(radio)];
    const TransceiverType type = transceiverType(c.type->currentIndex());
    // The CI-V address is enabled only for an Icom radio.
    setWidgetsEnabled({c.civLabel, c.civ}, type == TransceiverType::Icom);
    // rigctld holds the radio's serial port itself; this program only needs its address.
    const bool rigctld = type == TransceiverType::Rigctld;
    setWidgetsEnabled({c.rigctldLabel, c.rigctldHost, c.rigctldPort}, rigctld);
    setWidgetsEnabled(
        {c.portLabel, c.port, c.speedLabel, c.speed, c.stopBitsLabel, c.stopBits, c.dtrHigh, c.rtsHigh},
        !rigctld);
}

void CatPage::typeChosen(int radio) {
    const RadioControls& c = radios_[static_cast<std::size_t>(radio)];
    // A copy of the stored radio, overlaid with what is on screen and then preset for the new
    // type. Only its speed and stop bits are shown back; the copy is then dropped and the settings
    // stay as they were.
    TCatRadio r = settings().Cat[static_cast<std::size_t>(radio)];
    takeRadio(radio, r);
    presetCatPort(r, r.CATTxvr);
    showChoice(*c.speed, r.CATBaudIndex);
    showChoice(*c.stopBits, r.CATStopBitsIndex);
    applyEnabling(radio);
    // Tells the context that this radio's port choice has changed.
    context().portChosen(portChoiceOf(radio));
}

void CatPage::takeRadio(int radio, TCatRadio& r) const {
    const RadioControls& c = radios_[static_cast<std::size_t>(radio)];
    takeChoice(*c.type, r.CATTxvr);
    // No choice (index -1), or a row without a number, leaves the stored port number as it was.
    const int port = c.port->currentIndex();
    if (port >= 0 && port < static_cast<int>(portNumbers_.size()))
        r.CATport = portNumbers_[static_cast<std::size_t>(port)];
    takeChoice(*c.speed, r.CATBaudIndex);
    takeChoice(*c.stopBits, r.CATStopBitsIndex);
    r.CATDtrHigh = c.dtrHigh->isChecked();
    r.CATRtsHigh = c.rtsHigh->isChecked();
    r.CATciv = c.civ->value();
    // Surrounding spaces are trimmed from the host before conversion.
    r.CATRigctldHost = context().text.fromInput(c.rigctldHost->text().trimmed());
    r.CATRigctldPort = c.rigctldPort->value();
    takeChoice(*c.minBand, r.CATminBand);
    takeChoice(*c.maxBand, r.CATmaxBand);
    // The MHz limits follow the chosen rows: row i gives catMinMHz(i) and catMaxMHz(i).
    r.CATminMHz = codec::catMinMHz(r.CATminBand);
    r.CATmaxMHz = codec::catMaxMHz(r.CATmaxBand);
}

void CatPage::take(OptionsForm& form) const {
    for (int radio = 0; radio < 2; ++radio)
        takeRadio(radio, form.values.Cat[static_cast<std::size_t>(radio)]);
}

void CatPage::retranslate() {
    for (const RadioControls& c : radios_) {
        // Both radios share the same two language lines.
        c.speedLabel->setText(lang(191));
        c.stopBitsLabel->setText(lang(197));
    }
}

} // namespace veluna
