/*
 * Builds the Filters page: a group with the old-spot box and its age spin box, the self-spot and
 * keyword boxes, and a grid of one box per CQ zone. fill maps DeltaTime onto the box and the spin
 * box. take maps them back, writing 0 for off, and also derives AnyZoneRejected from the zone
 * boxes. applyEnabling runs on each toggle of the old-spot box and at the end of fill, and enables
 * the age controls only while that box is ticked.
 */
#include "FiltersPage.h"

#include "PageWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace veluna {

namespace {

// The spin box clamps to 1..120, so a stored DeltaTime above 120 is shown, and later taken, as
// 120.
constexpr int kMinAge = 1;
constexpr int kMaxAge = 120;
// The age shown while old spots are let through.
constexpr int kAgeWhenOff = 15;
// The 40 zones fill 4 rows of 10. Zone 23 sits at row 2, column 2.
constexpr int kZoneColumns = 10;

} // namespace

FiltersPage::FiltersPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
    filterGroup_ = namedWidget<QGroupBox>("filterGroup", this);
    rejectOld_ = namedWidget<QCheckBox>("rejectOldSpots", filterGroup_);
    thresholdLabel_ = namedWidget<QLabel>("thresholdLabel", filterGroup_);
    threshold_ = namedWidget<QSpinBox>("threshold", filterGroup_);
    threshold_->setRange(kMinAge, kMaxAge);
    thresholdLabel_->setBuddy(threshold_);
    rejectSelf_ = namedWidget<QCheckBox>("rejectSelfSpots", filterGroup_);
    digitalByKeywords_ = namedWidget<QCheckBox>("digitalByKeywords", filterGroup_);

    auto* oldRow = new QHBoxLayout;
    oldRow->addWidget(rejectOld_);
    oldRow->addSpacing(rejectOld_->fontMetrics().horizontalAdvance(QStringLiteral("MM")));
    oldRow->addWidget(thresholdLabel_);
    oldRow->addWidget(threshold_);
    oldRow->addStretch(1);
    auto* filterLayout = new QVBoxLayout(filterGroup_);
    filterLayout->addLayout(oldRow);
    filterLayout->addWidget(rejectSelf_);
    filterLayout->addWidget(digitalByKeywords_);

    zoneGroup_ = namedWidget<QGroupBox>("zoneGroup", this);
    auto* zoneGrid = new QGridLayout(zoneGroup_);
    // Zones are numbered from 1, so zones_[0] stays null.
    for (int zone = 1; zone <= kZones; ++zone) {
        auto* box =
            namedWidget<QCheckBox>(QStringLiteral("zone%1").arg(zone), QString::number(zone), zoneGroup_);
        zoneGrid->addWidget(box, (zone - 1) / kZoneColumns, (zone - 1) % kZoneColumns);
        zones_[zone] = box;
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filterGroup_);
    layout->addWidget(zoneGroup_);
    layout->addStretch(1);

    connect(rejectOld_, &QCheckBox::toggled, this, &FiltersPage::applyEnabling);
}

void FiltersPage::fill() {
    const TSettings& s = settings();
    // A DeltaTime of 0 or below means off. For example, 30 gives a ticked box showing 30, while 0
    // gives an unticked box showing 15.
    rejectOld_->setChecked(s.DeltaTime >= 1);
    threshold_->setValue(s.DeltaTime >= 1 ? s.DeltaTime : kAgeWhenOff);
    rejectSelf_->setChecked(s.RejectSelfSpots);
    digitalByKeywords_->setChecked(s.RTTYnoQRG);
    for (int zone = 1; zone <= kZones; ++zone)
        zones_[zone]->setChecked(s.RejectZone[zone]);
    applyEnabling();
}

void FiltersPage::take(OptionsForm& form) const {
    TSettings& v = form.values;
    // When unticked, 0 is written whatever the spin box shows.
    v.DeltaTime = rejectOld_->isChecked() ? threshold_->value() : 0;
    v.RejectSelfSpots = rejectSelf_->isChecked();
    v.RTTYnoQRG = digitalByKeywords_->isChecked();
    // Reset before the loop so the flag reflects only the current boxes.
    v.AnyZoneRejected = false;
    for (int zone = 1; zone <= kZones; ++zone) {
        v.RejectZone[zone] = zones_[zone]->isChecked();
        // Becomes true as soon as any one zone box is ticked.
        v.AnyZoneRejected = v.AnyZoneRejected || v.RejectZone[zone];
    }
}

void FiltersPage::retranslate() {
    filterGroup_->setTitle(lang(218));
    rejectOld_->setText(lang(219));
    thresholdLabel_->setText(lang(220));
    rejectSelf_->setText(lang(221));
    digitalByKeywords_->setText(lang(222));
    zoneGroup_->setTitle(lang(223));
}

void FiltersPage::applyEnabling() {
    thresholdLabel_->setEnabled(rejectOld_->isChecked());
    threshold_->setEnabled(rejectOld_->isChecked());
}

} // namespace veluna
