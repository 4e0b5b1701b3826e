#include "TncPage.h"

namespace veluna {

TncPage::TncPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {}

void TncPage::fill() {}

void TncPage::take(OptionsForm&) const {}

void TncPage::retranslate() {}

} // namespace veluna
