#pragma once

// The Terminals page of the options dialog.

#include "OptionsPage.h"

namespace veluna {

class TerminalsPage : public OptionsPage {
    Q_OBJECT
public:
    TerminalsPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;
};

} // namespace veluna
