#pragma once

// The CAT page of the options dialog: for each of the two transceivers its type, serial port and line
// settings, the CI-V address of an Icom radio, the host and port of a radio served by rigctld, and the
// frequency range it is tuned for.

#include "OptionsPage.h"

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace veluna {

class CatPage : public OptionsPage {
    Q_OBJECT
public:
    CatPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

private:
    struct RadioControls {
        QGroupBox* group = nullptr;
        QComboBox* type = nullptr;
        QLabel* portLabel = nullptr;
        QComboBox* port = nullptr;
        QLabel* speedLabel = nullptr;
        QComboBox* speed = nullptr;
        QLabel* stopBitsLabel = nullptr;
        QComboBox* stopBits = nullptr;
        QCheckBox* dtrHigh = nullptr;
        QCheckBox* rtsHigh = nullptr;
        QLabel* civLabel = nullptr;
        QSpinBox* civ = nullptr;
        QLabel* rigctldLabel = nullptr;
        QLineEdit* rigctldHost = nullptr;
        QSpinBox* rigctldPort = nullptr;
        QComboBox* minBand = nullptr;
        QComboBox* maxBand = nullptr;
    };

    RadioControls makeRadio(int radio);
    void fillRadio(int radio);
    void takeRadio(int radio, TCatRadio& into) const;
    void typeChosen(int radio);
    void applyEnabling(int radio);

    std::array<RadioControls, 2> radios_{};
    std::vector<std::int32_t> portNumbers_;
};

} // namespace veluna
