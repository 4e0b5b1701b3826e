#pragma once

// The Chat page of the options dialog: the ten chat group names to look for.

#include "OptionsPage.h"

#include <array>

class QGroupBox;
class QLineEdit;

namespace veluna {

class ChatPage : public OptionsPage {
    Q_OBJECT
public:
    ChatPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void beginShowing() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

private:
    void loadFields();

    QGroupBox* group_ = nullptr;
    std::array<QLineEdit*, kMaxChatGroups> fields_{};
};

} // namespace veluna
