#pragma once

// The Chat page of the options dialog.

#include "OptionsPage.h"

namespace veluna {

class ChatPage : public OptionsPage {
    Q_OBJECT
public:
    ChatPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;
};

} // namespace veluna
