#pragma once

// The Commands page of the options dialog: the nine command lines of Shift-F1 .. Shift-F9 and the quick
// connection, which may run at program start.

#include "OptionsPage.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace veluna {

class CommandsPage : public OptionsPage {
    Q_OBJECT
public:
    CommandsPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

private:
    void applyEnabling();

    QGroupBox* shortcutGroup_ = nullptr;
    std::array<QLabel*, 9> shortcutLabels_{};
    std::array<QLineEdit*, 9> shortcuts_{};
    QGroupBox* quickGroup_ = nullptr;
    QLineEdit* quickConnect_ = nullptr;
    QCheckBox* autoConnect_ = nullptr;
};

} // namespace veluna
