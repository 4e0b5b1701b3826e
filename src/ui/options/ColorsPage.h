#pragma once

// The Colors page of the options dialog.

#include "OptionsPage.h"

namespace veluna {

class ColorsPage : public OptionsPage {
    Q_OBJECT
public:
    ColorsPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;
};

} // namespace veluna
