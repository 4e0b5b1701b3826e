#include "CatPage.h"

namespace veluna {

CatPage::CatPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {}

void CatPage::fill() {}

void CatPage::take(OptionsForm&) const {}

void CatPage::retranslate() {}

} // namespace veluna
