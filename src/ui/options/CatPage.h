#pragma once

// The Cat page of the options dialog.

#include "OptionsPage.h"

namespace veluna {

class CatPage : public OptionsPage {
    Q_OBJECT
public:
    CatPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;
};

} // namespace veluna
