#pragma once

// The Extras page of the options dialog.

#include "OptionsPage.h"

namespace veluna {

class ExtrasPage : public OptionsPage {
    Q_OBJECT
public:
    ExtrasPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

    // Brings the prefix cell of a DXCC link row forward and selects it (a link the confirmation refused).
    void selectLinkCell(int row);
};

} // namespace veluna
