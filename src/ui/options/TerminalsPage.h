#pragma once

// The Terminals page of the options dialog: what connection 1 runs over (serial TNC, packet engine or
// telnet) and the serial port with its line settings; terminals 2 to 4 are always telnet. Whether any of
// these choices was clicked while the dialog is shown decides whether OK touches the port at all.

#include "OptionsPage.h"

#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace veluna {

class TerminalsPage : public OptionsPage {
    Q_OBJECT
public:
    TerminalsPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void beginShowing() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

    bool portsChanged() const { return portsChanged_; }

private:
    void applyEnabling();
    bool serialChosen() const;

    bool portsChanged_ = false;
    std::vector<std::string> portItems_;

    QGroupBox* terminal1Group_ = nullptr;
    QGroupBox* interfaceGroup_ = nullptr;
    QButtonGroup* interface_ = nullptr;
    QRadioButton* serial_ = nullptr;
    QRadioButton* packetEngine_ = nullptr;
    QRadioButton* telnet_ = nullptr;
    QLabel* portLabel_ = nullptr;
    QComboBox* port_ = nullptr;
    QLabel* speedLabel_ = nullptr;
    QComboBox* speed_ = nullptr;
    QLabel* parityLabel_ = nullptr;
    QComboBox* parity_ = nullptr;
    QLabel* dataBitsLabel_ = nullptr;
    QComboBox* dataBits_ = nullptr;
    QLabel* stopBitsLabel_ = nullptr;
    QComboBox* stopBits_ = nullptr;
    QLabel* flowLabel_ = nullptr;
    QComboBox* flow_ = nullptr;
    QGroupBox* othersGroup_ = nullptr;
    QLabel* othersNote_ = nullptr;
};

} // namespace veluna
