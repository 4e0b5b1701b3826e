#include "FiltersPage.h"

namespace veluna {

FiltersPage::FiltersPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {}

void FiltersPage::fill() {}

void FiltersPage::take(OptionsForm&) const {}

void FiltersPage::retranslate() {}

} // namespace veluna
