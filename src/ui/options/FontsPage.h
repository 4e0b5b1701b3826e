#pragma once

// The Fonts page of the options dialog.

#include "OptionsPage.h"

namespace veluna {

class FontsPage : public OptionsPage {
    Q_OBJECT
public:
    FontsPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;
};

} // namespace veluna
