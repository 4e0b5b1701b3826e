#pragma once

// The Commands page of the options dialog.

#include "OptionsPage.h"

namespace veluna {

class CommandsPage : public OptionsPage {
    Q_OBJECT
public:
    CommandsPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;
};

} // namespace veluna
