#pragma once

// The Sound page of the options dialog.

#include "OptionsPage.h"

namespace veluna {

class SoundPage : public OptionsPage {
    Q_OBJECT
public:
    SoundPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;
};

} // namespace veluna
