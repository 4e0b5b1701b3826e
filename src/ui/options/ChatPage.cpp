#include "ChatPage.h"

namespace veluna {

ChatPage::ChatPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {}

void ChatPage::fill() {}

void ChatPage::take(OptionsForm&) const {}

void ChatPage::retranslate() {}

} // namespace veluna
