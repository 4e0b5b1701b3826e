#pragma once

// The LoTW page of the options dialog: the search for known LoTW users, with portable calls and LoTW alarms,
// and the site the user list is updated from.

#include "OptionsPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace veluna {

class LotwPage : public OptionsPage {
    Q_OBJECT
public:
    LotwPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

private:
    void applyEnabling();

    QCheckBox* search_ = nullptr;
    QCheckBox* portable_ = nullptr;
    QCheckBox* alarms_ = nullptr;
    QLabel* siteLabel_ = nullptr;
    QLineEdit* site_ = nullptr;
};

} // namespace veluna
