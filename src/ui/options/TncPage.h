#pragma once

// The Tnc page of the options dialog.

#include "OptionsPage.h"

namespace veluna {

class TncPage : public OptionsPage {
    Q_OBJECT
public:
    TncPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;
};

} // namespace veluna
