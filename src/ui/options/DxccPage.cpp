#include "DxccPage.h"

namespace veluna {

DxccPage::DxccPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {}

void DxccPage::fill() {}

void DxccPage::take(OptionsForm&) const {}

void DxccPage::retranslate() {}

} // namespace veluna
