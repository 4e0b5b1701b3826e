#include "SpellingPage.h"

namespace veluna {

SpellingPage::SpellingPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {}

void SpellingPage::fill() {}

void SpellingPage::take(OptionsForm&) const {}

void SpellingPage::retranslate() {}

} // namespace veluna
