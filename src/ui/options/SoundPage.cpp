/*
 * Builds the Sound page and converts between the settings' minute counts and the time edits.
 * fill() sets every control from the settings and then applies the enabling rules, which hang off
 * the sound-active box: with it unticked, every control but that box is disabled, and the time
 * edits and the repeat minutes also need their own boxes ticked. take() writes the controls back,
 * storing the silent period both as minutes of the day and as a fraction of a day. Toggling the
 * sound-active box also emits soundActiveChanged.
 */
#include "SoundPage.h"

#include "ChoiceControls.h"
#include "PageWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace veluna {

namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kRepeatMinutesShownWhenOff = 15;

QTime timeOfMinutes(std::int32_t minutes) {
    // Wraps any count into 0..1439, negative ones too: 1500 gives 60, which is 01:00, and -30
    // gives -30 + 1440 = 1410, which is 23:30.
    const int m = ((minutes % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
    return QTime(m / 60, m % 60);
}

std::int32_t minutesOfTime(const QTime& time) {
    // Counts whole minutes only, so 23:30 gives 1410 and any seconds are dropped.
    return time.hour() * 60 + time.minute();
}

} // namespace

SoundPage::SoundPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
    generalGroup_ = new QGroupBox(this);
    soundActive_ = namedWidget<QCheckBox>("soundActive", generalGroup_);
    noSoundBetween_ = namedWidget<QCheckBox>("noSoundBetween", generalGroup_);
    // Both edits use the 24-hour HH:mm format, so only hours and minutes are shown and edited.
    auto makeTime = [this](const char* name) {
        auto* edit = namedWidget<QTimeEdit>(name, generalGroup_);
        edit->setDisplayFormat(QStringLiteral("HH:mm"));
        return edit;
    };
    silenceStart_ = makeTime("silenceStart");
    silenceStop_ = makeTime("silenceStop");
    silenceSeparator_ = namedWidget<QLabel>("silenceSeparator", QStringLiteral("-"), generalGroup_);
    utcLabel_ = namedWidget<QLabel>("silenceUtc", QStringLiteral("UTC"), generalGroup_);

    auto* silenceRow = new QHBoxLayout;
    silenceRow->addWidget(noSoundBetween_);
    silenceRow->addWidget(silenceStart_);
    silenceRow->addWidget(silenceSeparator_);
    silenceRow->addWidget(silenceStop_);
    silenceRow->addWidget(utcLabel_);
    silenceRow->addStretch(1);
    auto* general = new QVBoxLayout(generalGroup_);
    general->addWidget(soundActive_);
    general->addLayout(silenceRow);

    alarmGroup_ = namedWidget<QGroupBox>("alarmGroup", this);
    alarmLevel_ = new QButtonGroup(this);
    auto* alarms = new QVBoxLayout(alarmGroup_);
    // Each radio button's id in alarmLevel_ is its index in alarmChoices_, 0 to 4; alarmLevel_ is
    // the group that fill() and take() pass to showChoice and takeChoice for AlarmLevel.
    for (int level = 0; level < static_cast<int>(alarmChoices_.size()); ++level) {
        auto* choice = namedWidget<QRadioButton>(QStringLiteral("alarmLevel%1").arg(level), alarmGroup_);
        alarmLevel_->addButton(choice, level);
        alarms->addWidget(choice);
        alarmChoices_[static_cast<std::size_t>(level)] = choice;
    }

    noInitialBeep_ = namedWidget<QCheckBox>("noInitialBeep", this);
    noRepeat_ = namedWidget<QCheckBox>("noRepeat", this);
    repeatMinutes_ = namedWidget<QSpinBox>("repeatMinutes", this);
    repeatMinutes_->setRange(1, 60);
    auto* repeatRow = new QHBoxLayout;
    repeatRow->addWidget(noRepeat_);
    repeatRow->addWidget(repeatMinutes_);
    repeatRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(generalGroup_);
    layout->addWidget(alarmGroup_);
    layout->addWidget(noInitialBeep_);
    layout->addLayout(repeatRow);
    layout->addStretch(1);

    // The page's own rules are re-applied first; the signal then carries the new state to whatever
    // follows it.
    connect(soundActive_, &QCheckBox::toggled, this, [this](bool on) {
        applyEnabling();
        emit soundActiveChanged(on);
    });
    connect(noSoundBetween_, &QCheckBox::toggled, this, &SoundPage::applyEnabling);
    connect(noRepeat_, &QCheckBox::toggled, this, &SoundPage::applyEnabling);
}

void SoundPage::fill() {
    const TSettings& s = settings();
    soundActive_->setChecked(s.Sound);
    noSoundBetween_->setChecked(s.NoNightSound);
    silenceStart_->setTime(timeOfMinutes(s.StartSilence));
    silenceStop_->setTime(timeOfMinutes(s.StopSilence));
    showChoice(*alarmLevel_, s.AlarmLevel);
    // The box states the opposite of the setting, so it is ticked when InitialBeep is false.
    noInitialBeep_->setChecked(!s.InitialBeep);
    // DeltaTimeRptAlarms serves as both switch and value: 0 leaves the box unticked and shows 15
    // minutes, while 10 ticks the box and shows 10; values above 60 are clamped by the spin box.
    noRepeat_->setChecked(s.DeltaTimeRptAlarms >= 1);
    repeatMinutes_->setValue(s.DeltaTimeRptAlarms >= 1 ? s.DeltaTimeRptAlarms : kRepeatMinutesShownWhenOff);
    // Needed because setChecked emits toggled only on a change of state.
    applyEnabling();
}

void SoundPage::applyEnabling() {
    const bool sound = soundActive_->isChecked();
    noSoundBetween_->setEnabled(sound);
    // The time edits and their labels need both boxes ticked.
    const bool silence = sound && noSoundBetween_->isChecked();
    setWidgetsEnabled({silenceStart_, silenceSeparator_, silenceStop_, utcLabel_}, silence);
    alarmGroup_->setEnabled(sound);
    noInitialBeep_->setEnabled(sound);
    noRepeat_->setEnabled(sound);
    repeatMinutes_->setEnabled(sound && noRepeat_->isChecked());
}

void SoundPage::take(OptionsForm& form) const {
    TSettings& v = form.values;
    v.Sound = soundActive_->isChecked();
    v.NoNightSound = noSoundBetween_->isChecked();
    v.StartSilence = minutesOfTime(silenceStart_->time());
    v.StopSilence = minutesOfTime(silenceStop_->time());
    // A fraction of a day, for example 360 minutes gives 0.25 and 1410 gives about 0.979.
    v.SilenceStart = v.StartSilence / double(kMinutesPerDay);
    v.SilenceStop = v.StopSilence / double(kMinutesPerDay);
    takeChoice(*alarmLevel_, v.AlarmLevel);
    v.InitialBeep = !noInitialBeep_->isChecked();
    // Unticked stores 0 whatever the spin box shows; ticked stores 1 to 60.
    v.DeltaTimeRptAlarms = noRepeat_->isChecked() ? repeatMinutes_->value() : 0;
}

void SoundPage::retranslate() {
    generalGroup_->setTitle(lang(231));
    soundActive_->setText(lang(232));
    noSoundBetween_->setText(lang(233));
    alarmGroup_->setTitle(lang(234));
    // Entries 235 to 239 caption the five levels in button order.
    for (std::size_t i = 0; i < alarmChoices_.size(); ++i)
        alarmChoices_[i]->setText(lang(235 + static_cast<int>(i)));
    noInitialBeep_->setText(lang(240));
    noRepeat_->setText(lang(241));
}

} // namespace veluna
