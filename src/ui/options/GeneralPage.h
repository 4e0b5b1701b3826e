#pragma once

// The General page of the options dialog: local echo, confirmation on exit, line and page lengths, the
// window shown at start, the language, the two passwords, the lines each view keeps and the clock's time.

#include "OptionsPage.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace veluna {

class GeneralPage : public OptionsPage {
    Q_OBJECT
public:
    GeneralPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void beginShowing() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

private:
    void selectCurrentLanguage();

    QGroupBox* generalGroup_ = nullptr;
    QCheckBox* echo_ = nullptr;
    QCheckBox* warningOnExit_ = nullptr;
    QLabel* lineLengthLabel_ = nullptr;
    QSpinBox* lineLength_ = nullptr;
    QLabel* pageLengthLabel_ = nullptr;
    QSpinBox* pageLength_ = nullptr;
    QLabel* startWindowLabel_ = nullptr;
    QComboBox* startWindow_ = nullptr;
    QLabel* languageLabel_ = nullptr;
    QComboBox* language_ = nullptr;
    std::array<QLabel*, 2> passwordLabels_{};
    std::array<QLineEdit*, 2> passwords_{};
    QGroupBox* linesGroup_ = nullptr;
    std::array<QLabel*, 4> linesLabels_{};
    std::array<QSpinBox*, 4> lines_{};
    QGroupBox* timeGroup_ = nullptr;
    QRadioButton* localTime_ = nullptr;
    QRadioButton* utcTime_ = nullptr;
};

} // namespace veluna
