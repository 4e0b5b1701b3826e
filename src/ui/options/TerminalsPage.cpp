#include "TerminalsPage.h"

namespace veluna {

TerminalsPage::TerminalsPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {}

void TerminalsPage::fill() {}

void TerminalsPage::take(OptionsForm&) const {}

void TerminalsPage::retranslate() {}

} // namespace veluna
