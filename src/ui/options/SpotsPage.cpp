#include "SpotsPage.h"

namespace veluna {

SpotsPage::SpotsPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {}

void SpotsPage::fill() {}

void SpotsPage::take(OptionsForm&) const {}

void SpotsPage::retranslate() {}

} // namespace veluna
