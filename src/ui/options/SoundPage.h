#pragma once

// The Sound page of the options dialog: sound on, a silent period of the day (UTC), which spots sound, no
// beeps before the spelling, and no repeat of the same alarm within some minutes. The sound-active box also
// governs the spelling page, which follows soundActiveChanged.

#include "OptionsPage.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

namespace veluna {

class SoundPage : public OptionsPage {
    Q_OBJECT
public:
    SoundPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

signals:
    // The sound-active box was ticked or unticked, by a click or by fill() (the spelling page reads the
    // settings itself when it is filled).
    void soundActiveChanged(bool active);

private:
    void applyEnabling();

    QGroupBox* generalGroup_ = nullptr;
    QCheckBox* soundActive_ = nullptr;
    QCheckBox* noSoundBetween_ = nullptr;
    QTimeEdit* silenceStart_ = nullptr;
    QLabel* silenceSeparator_ = nullptr;
    QTimeEdit* silenceStop_ = nullptr;
    QLabel* utcLabel_ = nullptr;
    QGroupBox* alarmGroup_ = nullptr;
    QButtonGroup* alarmLevel_ = nullptr;
    std::array<QRadioButton*, 5> alarmChoices_{};
    QCheckBox* noInitialBeep_ = nullptr;
    QCheckBox* noRepeat_ = nullptr;
    QSpinBox* repeatMinutes_ = nullptr;
};

} // namespace veluna
