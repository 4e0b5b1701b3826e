#pragma once

// The Scripts page of the options dialog.

#include "OptionsPage.h"

namespace veluna {

class ScriptsPage : public OptionsPage {
    Q_OBJECT
public:
    ScriptsPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;
};

} // namespace veluna
