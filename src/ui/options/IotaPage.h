#pragma once

// The Iota page of the options dialog.

#include "OptionsPage.h"

namespace veluna {

class IotaPage : public OptionsPage {
    Q_OBJECT
public:
    IotaPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;
};

} // namespace veluna
