#pragma once

// The Spelling page of the options dialog: how an alarm is spelled (Morse tones, Morse recordings, a
// recorded voice, or not at all), the Morse speed and pitch, what the voice says and which voice, and the
// Test button. Its controls only act while sound is on; the sound page tells it through setSoundActive.

#include "OptionsPage.h"
#include "SoundFolders.h"
#include "SpellingChoice.h"

#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace veluna {

class SpellingPage : public OptionsPage {
    Q_OBJECT
public:
    SpellingPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void beginShowing() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

    // The voice folder the Test button and OK use.
    const std::string& workingVoice() const { return workingVoice_; }

public slots:
    // The sound-active box of the sound page.
    void setSoundActive(bool active);

private:
    SpellingChoice::Mode chosenMode() const;
    SpellingChoice currentChoice() const;
    void applyEnabling();
    // The voice list with voice selected (when a folder has it); voice becomes the working voice.
    void loadVoices(const std::string& voice);
    void showSliderValues();

    bool soundActive_ = true;
    SoundFolders folders_;
    std::string workingVoice_;
    std::vector<std::string> voiceItems_;

    QGroupBox* choiceGroup_ = nullptr;
    QButtonGroup* choices_ = nullptr;
    QRadioButton* cwTones_ = nullptr;
    QRadioButton* cwRecordings_ = nullptr;
    QRadioButton* speech_ = nullptr;
    QRadioButton* none_ = nullptr;
    QLabel* speedLabel_ = nullptr;
    QSlider* speed_ = nullptr;
    QLabel* speedValue_ = nullptr;
    QLabel* pitchLabel_ = nullptr;
    QSlider* pitch_ = nullptr;
    QLabel* pitchValue_ = nullptr;
    QGroupBox* voiceGroup_ = nullptr;
    QRadioButton* prefixOnly_ = nullptr;
    QRadioButton* fullCall_ = nullptr;
    QRadioButton* band_ = nullptr;
    QRadioButton* frequency_ = nullptr;
    QComboBox* voices_ = nullptr;
    QPushButton* test_ = nullptr;
};

} // namespace veluna
