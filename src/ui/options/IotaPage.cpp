#include "IotaPage.h"

namespace veluna {

IotaPage::IotaPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {}

void IotaPage::fill() {}

void IotaPage::take(OptionsForm&) const {}

void IotaPage::retranslate() {}

} // namespace veluna
