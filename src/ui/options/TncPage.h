#pragma once

// The TNC page of the options dialog: the commands sent to the TNC or packet engine at program start and
// at exit, one per line.

#include "OptionsPage.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;

namespace veluna {

class TncPage : public OptionsPage {
    Q_OBJECT
public:
    TncPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

private:
    QGroupBox* group_ = nullptr;
    QLabel* startLabel_ = nullptr;
    QPlainTextEdit* startCommands_ = nullptr;
    QLabel* exitLabel_ = nullptr;
    QPlainTextEdit* exitCommands_ = nullptr;
};

} // namespace veluna
