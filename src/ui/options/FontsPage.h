#pragma once

// The Fonts page of the options dialog: the font of the terminals and spot windows and the font of the
// input lines, each shown on a sample and changed with a font picker. The page edits working fonts taken
// when the dialog is shown; OK takes them back.

#include "OptionsPage.h"

class QFont;
class QGroupBox;
class QLabel;
class QPushButton;

namespace veluna {

class FontsPage : public OptionsPage {
    Q_OBJECT
public:
    FontsPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void beginShowing() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

    const TFontSetting& workingTerminalFont() const { return terminalFont_; }
    const TFontSetting& workingInputFont() const { return inputFont_; }

private:
    bool japanese() const;
    void takeWorkingFonts();
    void showSamples();
    void pickFont(TFontSetting& font);

    TFontSetting terminalFont_;
    TFontSetting inputFont_;

    QGroupBox* group_ = nullptr;
    QLabel* terminalSample_ = nullptr;
    QPushButton* terminalChange_ = nullptr;
    QLabel* inputSample_ = nullptr;
    QPushButton* inputChange_ = nullptr;
};

} // namespace veluna
