#include "SoundPage.h"

namespace veluna {

SoundPage::SoundPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {}

void SoundPage::fill() {}

void SoundPage::take(OptionsForm&) const {}

void SoundPage::retranslate() {}

} // namespace veluna
