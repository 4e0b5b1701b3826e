#pragma once

// The Filters page of the options dialog.

#include "OptionsPage.h"

namespace veluna {

class FiltersPage : public OptionsPage {
    Q_OBJECT
public:
    FiltersPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;
};

} // namespace veluna
