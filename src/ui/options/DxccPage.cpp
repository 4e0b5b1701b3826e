/*
 * Builds the DXCC page from two identical sets of mode and band boxes, one for rejected spots and
 * one for silent spots, plus the alarm group. makeBoxes creates each set and files every band box
 * into its hf or vhf slot by the bit given in kBandBoxes, so the order on screen can differ from
 * the order of the flags. fill and take pass the settings' arrays through showOpposite and
 * readOpposite, which invert every flag. applyEnabling ties the band and mode conditions to the
 * main alarm box.
 */
#include "DxccPage.h"

#include "PageWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace veluna {

namespace {

// The bands in the order of frequency as the page shows them, each with its flag in the settings.
struct BandBox {
    const char* label;
    // Chooses which array the box goes into, hf or vhf.
    bool vhf;
    // The index within that array, not the box's place on the page.
    int bit;
};
// "136 kHz" is shown first but lives at hf[9], and "5 MHz" lives at hf[10]. The table's eleven HF
// bits 0..10 and nine VHF bits 0..8 each occur once, so no two boxes share a slot. A new band
// needs an unused bit.
constexpr std::array<BandBox, DxccPage::kBands> kBandBoxes = {{
    {"136 kHz", false, 9}, {"1.8 MHz", false, 0}, {"3.5 MHz", false, 1}, {"5 MHz", false, 10},
    {"7 MHz", false, 2},   {"10 MHz", false, 3},  {"14 MHz", false, 4},  {"18 MHz", false, 5},
    {"21 MHz", false, 6},  {"24 MHz", false, 7},  {"28 MHz", false, 8},  {"50 MHz", true, 0},
    {"70 MHz", true, 6},   {"144 MHz", true, 1},  {"220 MHz", true, 7},  {"430 MHz", true, 2},
    {"900 MHz", true, 8},  {"1200 MHz", true, 3}, {"GHz", true, 4},      {"SAT", true, 5},
}};
// The 20 boxes fill 5 rows. Box i goes to row i / 4 and column i % 4, so "14 MHz" (i = 6) sits at
// row 1, column 2.
constexpr int kBandColumns = 4;

} // namespace

DxccPage::DxccPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
    reject_ = makeBoxes("reject");
    noBeep_ = makeBoxes("noBeep");

    alarmGroup_ = namedWidget<QGroupBox>("dxccAlarmGroup", this);
    alarms_ = namedWidget<QCheckBox>("dxccAlarms", alarmGroup_);
    alarmOnBand_ = namedWidget<QCheckBox>("alarmOnBand", alarmGroup_);
    alarmOnMode_ = namedWidget<QCheckBox>("alarmOnMode", alarmGroup_);
    auto* alarmLayout = new QHBoxLayout(alarmGroup_);
    alarmLayout->addWidget(alarms_);
    // Leaves a gap four "M" wide between the main alarm box and its two conditions.
    alarmLayout->addSpacing(alarms_->fontMetrics().horizontalAdvance(QStringLiteral("MMMM")));
    alarmLayout->addWidget(alarmOnBand_);
    alarmLayout->addWidget(alarmOnMode_);
    alarmLayout->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(reject_.modeGroup, 0, 0);
    grid->addWidget(noBeep_.modeGroup, 0, 1);
    grid->addWidget(reject_.bandGroup, 1, 0);
    grid->addWidget(noBeep_.bandGroup, 1, 1);
    // Reject groups sit in the left column and no-beep groups in the right. The alarm group spans
    // both columns, and the stretch on row 3 keeps everything at the top.
    grid->addWidget(alarmGroup_, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);

    connect(alarms_, &QCheckBox::toggled, this, &DxccPage::applyEnabling);
}

DxccPage::ModeAndBandBoxes DxccPage::makeBoxes(const char* prefix) {
    const QString name = QLatin1String(prefix);
    ModeAndBandBoxes boxes;
    boxes.modeGroup = namedWidget<QGroupBox>(name + QStringLiteral("ModeGroup"), this);
    auto* modeLayout = new QHBoxLayout(boxes.modeGroup);
    for (int m = 0; m < kModes; ++m) {
        // Names come out as "rejectMode0" or "noBeepMode2".
        boxes.modes[m] = namedWidget<QCheckBox>(name + QStringLiteral("Mode%1").arg(m), boxes.modeGroup);
        modeLayout->addWidget(boxes.modes[m]);
    }
    modeLayout->addStretch(1);

    boxes.bandGroup = namedWidget<QGroupBox>(name + QStringLiteral("BandGroup"), this);
    auto* bandLayout = new QGridLayout(boxes.bandGroup);
    for (int i = 0; i < kBands; ++i) {
        const BandBox& band = kBandBoxes[i];
        // The name is built from the bit, not the position: 70 MHz in the no-beep set becomes
        // "noBeepBandVhf6".
        QCheckBox* box = namedWidget<QCheckBox>(
            name + (band.vhf ? QStringLiteral("BandVhf%1") : QStringLiteral("BandHf%1")).arg(band.bit),
            QLatin1String(band.label), boxes.bandGroup);
        (band.vhf ? boxes.vhf[band.bit] : boxes.hf[band.bit]) = box;
        bandLayout->addWidget(box, i / kBandColumns, i % kBandColumns);
    }
    return boxes;
}

void DxccPage::fill() {
    const TSettings& s = settings();
    showOpposite(reject_, s.AcceptMode, s.AcceptBandHF, s.AcceptBandVHF);
    showOpposite(noBeep_, s.BeepMode, s.BeepBandHF, s.BeepBandVHF);
    alarms_->setChecked(s.DXCC);
    alarmOnBand_->setChecked(s.AlarmOnBand);
    alarmOnMode_->setChecked(s.AlarmOnMode);
    // Called explicitly because toggled fires only when the tick actually changes.
    applyEnabling();
}

void DxccPage::take(OptionsForm& form) const {
    TSettings& v = form.values;
    readOpposite(reject_, v.AcceptMode, v.AcceptBandHF, v.AcceptBandVHF);
    readOpposite(noBeep_, v.BeepMode, v.BeepBandHF, v.BeepBandVHF);
    v.DXCC = alarms_->isChecked();
    v.AlarmOnBand = alarmOnBand_->isChecked();
    v.AlarmOnMode = alarmOnMode_->isChecked();
}

void DxccPage::showOpposite(ModeAndBandBoxes& boxes, const std::array<bool, kModes>& modes,
                            const std::array<bool, kHfBands>& hf, const std::array<bool, kVhfBands>& vhf) {
    // A ticked box is a flag that is off.
    for (int m = 0; m < kModes; ++m)
        boxes.modes[m]->setChecked(!modes[m]);
    for (int b = 0; b < kHfBands; ++b)
        boxes.hf[b]->setChecked(!hf[b]);
    for (int b = 0; b < kVhfBands; ++b)
        boxes.vhf[b]->setChecked(!vhf[b]);
}

void DxccPage::readOpposite(const ModeAndBandBoxes& boxes, std::array<bool, kModes>& modes,
                            std::array<bool, kHfBands>& hf, std::array<bool, kVhfBands>& vhf) {
    // Mirrors showOpposite, so a fill followed by a take with no edits gives back the same flags.
    for (int m = 0; m < kModes; ++m)
        modes[m] = !boxes.modes[m]->isChecked();
    for (int b = 0; b < kHfBands; ++b)
        hf[b] = !boxes.hf[b]->isChecked();
    for (int b = 0; b < kVhfBands; ++b)
        vhf[b] = !boxes.vhf[b]->isChecked();
}

void DxccPage::applyEnabling() {
    // Disabled boxes keep their tick, and take reads them anyway, so AlarmOnBand and AlarmOnMode
    // are saved even while the alarms are off.
    alarmOnBand_->setEnabled(alarms_->isChecked());
    alarmOnMode_->setEnabled(alarms_->isChecked());
}

void DxccPage::retranslate() {
    reject_.modeGroup->setTitle(lang(205));
    reject_.bandGroup->setTitle(lang(206));
    noBeep_.modeGroup->setTitle(lang(207));
    noBeep_.bandGroup->setTitle(lang(208));
    for (ModeAndBandBoxes* boxes : {&reject_, &noBeep_}) {
        // The first two mode names are fixed; only the third comes from the language texts.
        boxes->modes[0]->setText(QStringLiteral("CW"));
        boxes->modes[1]->setText(QStringLiteral("SSB"));
        boxes->modes[2]->setText(lang(102));
    }
    // The IOTA alarm group's caption serves here with its first "IOTA" made "DXCC".
    std::string caption = context().texts[227];
    // Only the first "IOTA" is replaced. If none is found, the caption is shown unchanged.
    if (const std::size_t iota = caption.find("IOTA"); iota != std::string::npos)
        caption.replace(iota, 4, "DXCC");
    alarmGroup_->setTitle(context().text.toDisplay(caption));
    alarms_->setText(lang(228));
    alarmOnBand_->setText(lang(72));
    alarmOnMode_->setText(lang(103));
}

} // namespace veluna
