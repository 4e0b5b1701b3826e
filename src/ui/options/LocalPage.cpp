#include "LocalPage.h"

namespace veluna {

LocalPage::LocalPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {}

void LocalPage::fill() {}

void LocalPage::take(OptionsForm&) const {}

void LocalPage::retranslate() {}

} // namespace veluna
