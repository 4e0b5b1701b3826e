#pragma once

// The Spots page of the options dialog.

#include "OptionsPage.h"

namespace veluna {

class SpotsPage : public OptionsPage {
    Q_OBJECT
public:
    SpotsPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;
};

} // namespace veluna
