#pragma once

// The Scripts page of the options dialog: automatic reconnection after a time without received data, and
// how long a script waits for an expected text.

#include "OptionsPage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace veluna {

class ScriptsPage : public OptionsPage {
    Q_OBJECT
public:
    ScriptsPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

private:
    void applyEnabling();

    QGroupBox* group_ = nullptr;
    QCheckBox* autoReconnect_ = nullptr;
    QLabel* inactivityLabel_ = nullptr;
    QSpinBox* inactivity_ = nullptr;
    QLabel* rxTimerLabel_ = nullptr;
    QSpinBox* rxTimer_ = nullptr;
};

} // namespace veluna
