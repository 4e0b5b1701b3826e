#include "GeneralPage.h"

namespace veluna {

GeneralPage::GeneralPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {}

void GeneralPage::fill() {}

void GeneralPage::take(OptionsForm&) const {}

void GeneralPage::retranslate() {}

} // namespace veluna
