#pragma once

// The Spots page of the options dialog: which kinds of lines the DX window shows, which are written to the
// archives, and which the Alarm window shows besides its spots.

#include "OptionsPage.h"

#include <array>

class QCheckBox;
class QGroupBox;

namespace veluna {

class SpotsPage : public OptionsPage {
    Q_OBJECT
public:
    SpotsPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

    // The five kinds in the page's order: DX, WWV/WCY, ANN, TALK, CHAT.
    static constexpr int kKinds = 5;

private:
    void applyEnabling(int kind);

    QGroupBox* showGroup_ = nullptr;
    std::array<QCheckBox*, kKinds> show_{};
    QGroupBox* archiveGroup_ = nullptr;
    std::array<QCheckBox*, kKinds> archive_{};
    QGroupBox* alarmGroup_ = nullptr;
    QCheckBox* alarmWwv_ = nullptr;
    QCheckBox* alarmTalk_ = nullptr;
};

} // namespace veluna
