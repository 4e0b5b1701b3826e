#pragma once

// The Spelling page of the options dialog.

#include "OptionsPage.h"

namespace veluna {

class SpellingPage : public OptionsPage {
    Q_OBJECT
public:
    SpellingPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;
};

} // namespace veluna
