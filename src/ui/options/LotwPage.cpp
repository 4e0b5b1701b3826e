#include "LotwPage.h"

namespace veluna {

LotwPage::LotwPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {}

void LotwPage::fill() {}

void LotwPage::take(OptionsForm&) const {}

void LotwPage::retranslate() {}

} // namespace veluna
