#pragma once

// The Filters page of the options dialog: old spots, self spots, digital modes by keywords only, and the
// CQ zones whose spotters are rejected.

#include "OptionsPage.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace veluna {

class FiltersPage : public OptionsPage {
    Q_OBJECT
public:
    FiltersPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

    static constexpr int kZones = 40;

private:
    void applyEnabling();

    QGroupBox* filterGroup_ = nullptr;
    QCheckBox* rejectOld_ = nullptr;
    QLabel* thresholdLabel_ = nullptr;
    QSpinBox* threshold_ = nullptr;
    QCheckBox* rejectSelf_ = nullptr;
    QCheckBox* digitalByKeywords_ = nullptr;
    QGroupBox* zoneGroup_ = nullptr;
    std::array<QCheckBox*, kZones + 1> zones_{}; // 1..40
};

} // namespace veluna
