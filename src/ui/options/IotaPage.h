#pragma once

// The IOTA page of the options dialog: the IOTA alarms and the last issued reference number of each
// continent.

#include "OptionsPage.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QSpinBox;

namespace veluna {

class IotaPage : public OptionsPage {
    Q_OBJECT
public:
    IotaPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

    static constexpr int kContinents = 7;

private:
    QGroupBox* alarmGroup_ = nullptr;
    QCheckBox* alarms_ = nullptr;
    QGroupBox* lastGroup_ = nullptr;
    std::array<QSpinBox*, kContinents> last_{};
};

} // namespace veluna
