#pragma once

// The Dxcc page of the options dialog.

#include "OptionsPage.h"

namespace veluna {

class DxccPage : public OptionsPage {
    Q_OBJECT
public:
    DxccPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;
};

} // namespace veluna
