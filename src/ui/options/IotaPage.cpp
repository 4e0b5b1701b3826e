/*
 * Edits the IOTA alarm switch and, for each continent, the last issued reference number. There is
 * one spin box per kContinentRanges entry, in the index order of IotaLast, and fill and take copy
 * between the boxes and the settings by that same index.
 */
#include "IotaPage.h"

#include "PageWidgets.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace veluna {

namespace {

// The continents in the order of the settings, with the numbers the operator may give as last issued.
struct Continent {
    const char* name;
    int lowest;
    int highest;
};
// Each pair of numbers bounds that continent's spin box; for example, EU runs from 189 to 220.
constexpr std::array<Continent, IotaPage::kContinents> kContinentRanges = {{
    {"EU", 189, 220},
    {"AF", 100, 160},
    {"AN", 18, 60},
    {"AS", 174, 230},
    {"NA", 228, 280},
    {"OC", 270, 330},
    {"SA", 94, 120},
}};

} // namespace

IotaPage::IotaPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
    alarmGroup_ = namedWidget<QGroupBox>("iotaAlarmGroup", this);
    alarms_ = namedWidget<QCheckBox>("iotaAlarms", alarmGroup_);
    auto* alarmLayout = new QVBoxLayout(alarmGroup_);
    alarmLayout->addWidget(alarms_);

    lastGroup_ = namedWidget<QGroupBox>("lastReferenceGroup", this);
    auto* form = new QFormLayout(lastGroup_);
    for (int i = 0; i < kContinents; ++i) {
        const Continent& c = kContinentRanges[i];
        auto* box = namedWidget<QSpinBox>(QStringLiteral("last") + QLatin1String(c.name), lastGroup_);
        // QSpinBox clamps a stored value outside this range on fill: a stored 0 for EU shows as
        // 189, and take then writes 189 back.
        box->setRange(c.lowest, c.highest);
        auto* label = new QLabel(QLatin1String(c.name), lastGroup_);
        label->setBuddy(box);
        form->addRow(label, box);
        last_[i] = box;
    }

    auto* column = new QVBoxLayout;
    column->addWidget(alarmGroup_);
    column->addWidget(lastGroup_);
    column->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(column);
    layout->addStretch(1);
}

void IotaPage::fill() {
    alarms_->setChecked(settings().IOTA);
    for (int i = 0; i < kContinents; ++i)
        last_[i]->setValue(settings().IotaLast[i]);
}

void IotaPage::take(OptionsForm& form) const {
    form.values.IOTA = alarms_->isChecked();
    for (int i = 0; i < kContinents; ++i)
        form.values.IotaLast[i] = last_[i]->value();
}

// The continent labels are fixed codes and are not retranslated.
void IotaPage::retranslate() {
    alarmGroup_->setTitle(lang(227));
    alarms_->setText(lang(228));
    lastGroup_->setTitle(lang(229));
}

} // namespace veluna
