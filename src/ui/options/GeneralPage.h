#pragma once

// The General page of the options dialog.

#include "OptionsPage.h"

namespace veluna {

class GeneralPage : public OptionsPage {
    Q_OBJECT
public:
    GeneralPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;
};

} // namespace veluna
