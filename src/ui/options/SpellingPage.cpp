/*
 * Builds the Spelling page and converts between the settings and its controls. The four radio
 * buttons' ids are the SpellingChoice modes, and the two sliders hold positions that map linearly
 * to Morse speed and pitch. Enabling depends on two pieces of state kept outside the controls, the
 * sound-active flag (from the settings in fill(), later from setSoundActive) and which sound
 * folders exist, and on the chosen mode. The voice is tracked in workingVoice_, set by loadVoices
 * and by picks in the list, and it is what the Test button and take() use.
 */
#include "SpellingPage.h"

#include "PageWidgets.h"
#include "SettingsCodec.h"
#include "VoiceList.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace veluna {

namespace {

using Mode = SpellingChoice::Mode;

// Speed positions 0 to 48 map to 20 to 260 lpm in steps of 5.
constexpr int kMaxSpeedPosition = 48;
// Pitch positions 0 to 100 map to 200 to 2200 Hz in steps of 20, which is why "2200 Hz" sizes the
// value labels.
constexpr int kMaxPitchPosition = 100;

int speedOfPosition(int position) {
    // For example, position 16 gives 100 lpm.
    return 5 * position + 20;
}
int pitchOfPosition(int position) {
    return 20 * position + 200;
}

QSlider* makeSlider(QWidget* parent, const char* name, int maximum) {
    auto* slider = namedWidget<QSlider>(name, Qt::Horizontal, parent);
    slider->setRange(0, maximum);
    // A page step is an eighth of the range: 6 speed positions (30 lpm) or 12 pitch positions (240
    // Hz).
    slider->setPageStep(maximum / 8);
    return slider;
}

} // namespace

SpellingPage::SpellingPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
    choiceGroup_ = namedWidget<QGroupBox>("spellingGroup", this);
    choices_ = new QButtonGroup(this);
    auto addChoice = [this](Mode mode, const char* name, const QString& caption) {
        auto* choice = namedWidget<QRadioButton>(name, caption, choiceGroup_);
        // The mode's value is the button's id, so checkedId() and button() convert between a
        // button and its mode.
        choices_->addButton(choice, static_cast<int>(mode));
        return choice;
    };
    cwTones_ = addChoice(Mode::CwTone, "cwTones", QStringLiteral("CW (SYS)"));
    cwRecordings_ = addChoice(Mode::CwFiles, "cwRecordings", QStringLiteral("CW (WAV)"));
    speech_ = addChoice(Mode::Voice, "speech", QString());
    none_ = addChoice(Mode::None, "noSpelling", QString());
    auto* choiceRow = new QHBoxLayout(choiceGroup_);
    for (QRadioButton* choice : {cwTones_, cwRecordings_, speech_, none_})
        choiceRow->addWidget(choice);
    choiceRow->addStretch(1);

    auto* cwGroup = new QGroupBox(QStringLiteral("CW"), this);
    speedLabel_ = namedWidget<QLabel>("speedLabel", cwGroup);
    speed_ = makeSlider(cwGroup, "speed", kMaxSpeedPosition);
    speedValue_ = namedWidget<QLabel>("speedValue", cwGroup);
    pitchLabel_ = namedWidget<QLabel>("pitchLabel", cwGroup);
    pitch_ = makeSlider(cwGroup, "pitch", kMaxPitchPosition);
    pitchValue_ = namedWidget<QLabel>("pitchValue", cwGroup);
    // Room for the widest value, so that the sliders do not move while they are dragged.
    const int valueWidth = speedValue_->fontMetrics().horizontalAdvance(QStringLiteral("2200 Hz  "));
    speedValue_->setMinimumWidth(valueWidth);
    pitchValue_->setMinimumWidth(valueWidth);
    auto* cw = new QGridLayout(cwGroup);
    cw->addWidget(speedLabel_, 0, 0);
    cw->addWidget(speed_, 0, 1);
    cw->addWidget(speedValue_, 0, 2);
    cw->addWidget(pitchLabel_, 1, 0);
    cw->addWidget(pitch_, 1, 1);
    cw->addWidget(pitchValue_, 1, 2);
    cw->setColumnStretch(1, 1);

    voiceGroup_ = namedWidget<QGroupBox>("voiceGroup", this);
    auto* callChoice = new QButtonGroup(this);
    prefixOnly_ = namedWidget<QRadioButton>("prefixOnly", voiceGroup_);
    fullCall_ = namedWidget<QRadioButton>("fullCall", voiceGroup_);
    callChoice->addButton(prefixOnly_);
    callChoice->addButton(fullCall_);
    auto* frequencyChoice = new QButtonGroup(this);
    band_ = namedWidget<QRadioButton>("band", voiceGroup_);
    frequency_ = namedWidget<QRadioButton>("frequency", voiceGroup_);
    frequencyChoice->addButton(band_);
    frequencyChoice->addButton(frequency_);
    voices_ = namedWidget<QComboBox>("voices", voiceGroup_);
    voices_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* voice = new QGridLayout(voiceGroup_);
    voice->addWidget(prefixOnly_, 0, 0);
    voice->addWidget(fullCall_, 1, 0);
    voice->addWidget(band_, 0, 1);
    voice->addWidget(frequency_, 1, 1);
    voice->addWidget(voices_, 2, 0, 1, 2, Qt::AlignLeft);
    voice->setColumnStretch(2, 1);

    test_ = namedWidget<QPushButton>("test", this);
    auto* testRow = new QHBoxLayout;
    testRow->addWidget(test_);
    testRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choiceGroup_);
    layout->addWidget(cwGroup);
    layout->addWidget(voiceGroup_);
    layout->addLayout(testRow);
    layout->addStretch(1);

    connect(choices_, &QButtonGroup::idClicked, this, &SpellingPage::applyEnabling);
    connect(speed_, &QSlider::valueChanged, this, &SpellingPage::showSliderValues);
    connect(pitch_, &QSlider::valueChanged, this, &SpellingPage::showSliderValues);
    // activated fires only for the operator's picks, not for setCurrentIndex in loadVoices; an
    // index outside voiceItems_ is ignored.
    connect(voices_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(voiceItems_.size()))
            workingVoice_ = voiceOfItem(voiceItems_[static_cast<std::size_t>(index)]);
    });
    // Test uses the controls as they stand now, not the saved settings.
    connect(test_, &QPushButton::clicked, this, [this] { this->context().testSpelling(currentChoice()); });
}

void SpellingPage::fill() {
    const TSettings& s = settings();
    soundActive_ = s.Sound;
    folders_ = SoundFolders::of(context().dataFolder);
    // Only one mode is shown: CW tones win when several flags are set, and no flag gives None.
    Mode mode = Mode::None;
    if (s.CwSpelling)
        mode = Mode::CwTone;
    else if (s.CwWavSpelling)
        mode = Mode::CwFiles;
    else if (s.SpeechSpelling)
        mode = Mode::Voice;
    choices_->button(static_cast<int>(mode))->setChecked(true);
    // Inverse of speedOfPosition with integer division, so 103 lpm gives position 16 and is shown
    // as 100; positions outside the range are clamped by the slider.
    speed_->setValue((s.CwSpeedLpm - 20) / 5);
    pitch_->setValue((s.CwPitchHz - 200) / 20);
    // Called directly because valueChanged does not fire when setValue leaves a slider's value
    // unchanged.
    showSliderValues();
    (s.SpeakFullCall ? fullCall_ : prefixOnly_)->setChecked(true);
    (s.SpeakFrequency ? frequency_ : band_)->setChecked(true);
    // Resets the working voice to the saved one, dropping any earlier pick.
    loadVoices(s.SpeechVoice);
    applyEnabling();
}

void SpellingPage::beginShowing() {
    // Each showing rebuilds the list and resets the working voice to the saved setting, so a pick
    // not confirmed with OK is lost.
    loadVoices(settings().SpeechVoice);
}

void SpellingPage::loadVoices(const std::string& voice) {
    // Set first so VoiceList::of selects it; if no item is selected, the working voice stays as
    // given.
    workingVoice_ = voice;
    const VoiceList list = VoiceList::of(context().dataFolder, context().texts, workingVoice_);
    voiceItems_ = list.items;
    voices_->clear();
    for (const auto& item : voiceItems_)
        voices_->addItem(context().text.toDisplay(item));
    // A selected index of -1 leaves the combo box with no current item.
    voices_->setCurrentIndex(list.selected);
    if (list.selected >= 0)
        workingVoice_ = voiceOfItem(voiceItems_[static_cast<std::size_t>(list.selected)]);
}

void SpellingPage::setSoundActive(bool active) {
    // Stored rather than read from the sound page, so fill() takes it from the settings and the
    // signal updates it afterwards.
    soundActive_ = active;
    applyEnabling();
}

SpellingChoice::Mode SpellingPage::chosenMode() const {
    const int id = choices_->checkedId();
    // No checked button (id -1) counts as None.
    return id < 0 ? Mode::None : static_cast<Mode>(id);
}

SpellingChoice SpellingPage::currentChoice() const {
    SpellingChoice choice;
    choice.mode = chosenMode();
    choice.speedPosition = speed_->value();
    choice.pitchPosition = pitch_->value();
    choice.voice = workingVoice_;
    return choice;
}

void SpellingPage::applyEnabling() {
    const bool sound = soundActive_;
    const Mode mode = chosenMode();
    choiceGroup_->setEnabled(sound);
    cwTones_->setEnabled(sound);
    // The recorded spellings need their folders, whatever the sound box says.
    cwRecordings_->setEnabled(sound && folders_.cwRecordings);
    // The voice choice likewise needs its folder.
    speech_->setEnabled(sound && folders_.voices);
    none_->setEnabled(sound);
    // The Morse sliders act only for CW tones, not for the recorded Morse spelling.
    setWidgetsEnabled({speedLabel_, speed_, speedValue_, pitchLabel_, pitch_, pitchValue_},
                      sound && mode == Mode::CwTone);
    setWidgetsEnabled({prefixOnly_, fullCall_, band_, frequency_, voices_}, sound && mode == Mode::Voice);
    // Test is disabled with sound off or with no spelling chosen.
    test_->setEnabled(sound && mode != Mode::None);
}

void SpellingPage::showSliderValues() {
    speedValue_->setText(QStringLiteral("%1 lpm").arg(speedOfPosition(speed_->value())));
    pitchValue_->setText(QStringLiteral("%1 Hz").arg(pitchOfPosition(pitch_->value())));
}

void SpellingPage::take(OptionsForm& form) const {
    TSettings& v = form.values;
    const Mode mode = chosenMode();
    v.CwSpelling = mode == Mode::CwTone;
    v.CwWavSpelling = mode == Mode::CwFiles;
    v.SpeechSpelling = mode == Mode::Voice;
    v.CwSpeedLpm = speedOfPosition(speed_->value());
    v.CwPitchHz = pitchOfPosition(pitch_->value());
    // The unit length is derived from the stored speed, so the two always agree.
    v.CwUnitMs = codec::cwUnitMs(v.CwSpeedLpm);
    v.SpeakFullCall = fullCall_->isChecked();
    v.SpeakFrequency = frequency_->isChecked();
    // The working voice is stored, not the combo box text, which is only the item's display form.
    v.SpeechVoice = workingVoice_;
}

void SpellingPage::retranslate() {
    choiceGroup_->setTitle(lang(242));
    speech_->setText(lang(244));
    none_->setText(lang(245));
    speedLabel_->setText(lang(246));
    pitchLabel_->setText(lang(247));
    prefixOnly_->setText(lang(248));
    fullCall_->setText(lang(249));
    // The band caption is entry 72 with a fixed unit appended.
    band_->setText(lang(72) + QStringLiteral(" [MHz]"));
    frequency_->setText(lang(250) + QStringLiteral(" [kHz]"));
    // The voice group reuses entry 244, the same caption as the speech button.
    voiceGroup_->setTitle(lang(244));
    test_->setText(lang(243));
    // The voice items carry the words for male and female.
    loadVoices(workingVoice_);
}

} // namespace veluna
