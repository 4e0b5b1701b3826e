#include "ColorsPage.h"

namespace veluna {

ColorsPage::ColorsPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {}

void ColorsPage::fill() {}

void ColorsPage::take(OptionsForm&) const {}

void ColorsPage::retranslate() {}

} // namespace veluna
