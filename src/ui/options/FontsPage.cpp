#include "FontsPage.h"

namespace veluna {

FontsPage::FontsPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {}

void FontsPage::fill() {}

void FontsPage::take(OptionsForm&) const {}

void FontsPage::retranslate() {}

} // namespace veluna
