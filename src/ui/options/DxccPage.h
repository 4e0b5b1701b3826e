#pragma once

// The DXCC page of the options dialog: the modes and bands whose spots are rejected, those whose spots never
// sound, and the DXCC alarms with their band and mode conditions. The boxes say "reject" and "no beep"; the
// settings hold the opposite (accepted, may sound).

#include "OptionsPage.h"

#include <array>

class QCheckBox;
class QGroupBox;

namespace veluna {

class DxccPage : public OptionsPage {
    Q_OBJECT
public:
    DxccPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

    static constexpr int kBands = kHfBands + kVhfBands;

private:
    // One set of mode boxes and band boxes (reject, or no beep).
    struct ModeAndBandBoxes {
        QGroupBox* modeGroup = nullptr;
        std::array<QCheckBox*, kModes> modes{};
        QGroupBox* bandGroup = nullptr;
        std::array<QCheckBox*, kHfBands> hf{};
        std::array<QCheckBox*, kVhfBands> vhf{};
    };
    ModeAndBandBoxes makeBoxes(const char* prefix);
    static void showOpposite(ModeAndBandBoxes& boxes, const std::array<bool, kModes>& modes,
                             const std::array<bool, kHfBands>& hf, const std::array<bool, kVhfBands>& vhf);
    static void readOpposite(const ModeAndBandBoxes& boxes, std::array<bool, kModes>& modes,
                             std::array<bool, kHfBands>& hf, std::array<bool, kVhfBands>& vhf);
    void applyEnabling();

    ModeAndBandBoxes reject_;
    ModeAndBandBoxes noBeep_;
    QGroupBox* alarmGroup_ = nullptr;
    QCheckBox* alarms_ = nullptr;
    QCheckBox* alarmOnBand_ = nullptr;
    QCheckBox* alarmOnMode_ = nullptr;
};

} // namespace veluna
