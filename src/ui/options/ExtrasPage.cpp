#include "ExtrasPage.h"

namespace veluna {

ExtrasPage::ExtrasPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {}

void ExtrasPage::fill() {}

void ExtrasPage::take(OptionsForm&) const {}

void ExtrasPage::retranslate() {}

void ExtrasPage::selectLinkCell(int) {}

} // namespace veluna
