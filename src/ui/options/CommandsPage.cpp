#include "CommandsPage.h"

namespace veluna {

CommandsPage::CommandsPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {}

void CommandsPage::fill() {}

void CommandsPage::take(OptionsForm&) const {}

void CommandsPage::retranslate() {}

} // namespace veluna
