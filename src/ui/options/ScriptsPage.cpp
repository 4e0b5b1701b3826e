#include "ScriptsPage.h"

namespace veluna {

ScriptsPage::ScriptsPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {}

void ScriptsPage::fill() {}

void ScriptsPage::take(OptionsForm&) const {}

void ScriptsPage::retranslate() {}

} // namespace veluna
