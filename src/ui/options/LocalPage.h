#pragma once

// The Local page of the options dialog.

#include "OptionsPage.h"

namespace veluna {

class LocalPage : public OptionsPage {
    Q_OBJECT
public:
    LocalPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;
};

} // namespace veluna
