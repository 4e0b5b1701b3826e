#pragma once

// The Lotw page of the options dialog.

#include "OptionsPage.h"

namespace veluna {

class LotwPage : public OptionsPage {
    Q_OBJECT
public:
    LotwPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;
};

} // namespace veluna
