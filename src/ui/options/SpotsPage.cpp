/*
 * Builds the Spots page: three groups of check boxes, one box per line kind for the DX window and
 * for the archives, plus WWV and TALK boxes for the Alarm window. Kinds are indexed by the Kind
 * enum, which fixes the order of the name and caption tables, the show_ and archive_ arrays and
 * the settings arrays in fill(). The one enabling rule ties each archive box to the show box of
 * the same kind.
 */
#include "SpotsPage.h"

#include "PageWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace veluna {

namespace {

// This order must match kKindNames, kKindCaptions and the arrays built in fill().
enum Kind { kDx, kWwv, kAnn, kTalk, kChat };
// Object names join a prefix and these names, for example "showDx" or "archiveWwv".
const char* const kKindNames[SpotsPage::kKinds] = {"Dx", "Wwv", "Ann", "Talk", "Chat"};
const char* const kKindCaptions[SpotsPage::kKinds] = {"DX", "WWV/WCY", "ANN", "TALK", "CHAT"};

QGroupBox* group(QWidget* parent, const char* name) {
    auto* box = namedWidget<QGroupBox>(name, parent);
    // The layout belongs to the box; kindBox and endRow reach it through layout() and rely on it
    // being this horizontal one.
    new QHBoxLayout(box);
    return box;
}

QCheckBox* kindBox(QGroupBox* group, const QString& name, int kind) {
    // The kind captions are fixed here; retranslate() changes only the group titles.
    auto* box = namedWidget<QCheckBox>(name, QLatin1String(kKindCaptions[kind]), group);
    group->layout()->addWidget(box);
    return box;
}

void endRow(QGroupBox* group) {
    // The cast relies on the layout having been made by group().
    static_cast<QHBoxLayout*>(group->layout())->addStretch(1);
}

} // namespace

SpotsPage::SpotsPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
    showGroup_ = group(this, "dxWindowGroup");
    archiveGroup_ = group(this, "archiveGroup");
    for (int k = 0; k < kKinds; ++k) {
        show_[k] = kindBox(showGroup_, QStringLiteral("show") + QLatin1String(kKindNames[k]), k);
        archive_[k] = kindBox(archiveGroup_, QStringLiteral("archive") + QLatin1String(kKindNames[k]), k);
    }
    endRow(showGroup_);
    endRow(archiveGroup_);
    alarmGroup_ = group(this, "alarmWindowGroup");
    // The alarm boxes reuse the WWV/WCY and TALK captions.
    alarmWwv_ = kindBox(alarmGroup_, QStringLiteral("alarmWwv"), kWwv);
    alarmTalk_ = kindBox(alarmGroup_, QStringLiteral("alarmTalk"), kTalk);
    endRow(alarmGroup_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(showGroup_);
    layout->addWidget(archiveGroup_);
    layout->addWidget(alarmGroup_);
    layout->addStretch(1);

    // Archiving follows the display of the same kind as the operator clicks; the talk box is set only when
    // the page is filled.
    for (int k : {kDx, kWwv, kAnn, kChat})
        connect(show_[k], &QCheckBox::toggled, this, [this, k] { applyEnabling(k); });
}

void SpotsPage::fill() {
    const TSettings& s = settings();
    const bool shown[kKinds] = {s.ShowDX, s.ShowWWV, s.ShowANN, s.ShowTalk, s.ShowChat};
    const bool archived[kKinds] = {s.ArchiveDX, s.ArchiveWWV, s.ArchiveANN, s.ArchiveTalk, s.ArchiveChat};
    for (int k = 0; k < kKinds; ++k) {
        show_[k]->setChecked(shown[k]);
        archive_[k]->setChecked(archived[k]);
        // Run for every kind, TALK included, since the TALK show box has no toggled connection to
        // keep its archive box in step.
        applyEnabling(k);
    }
    alarmWwv_->setChecked(s.AlarmWWV);
    alarmTalk_->setChecked(s.AlarmTalk);
}

void SpotsPage::take(OptionsForm& form) const {
    TSettings& v = form.values;
    v.ShowDX = show_[kDx]->isChecked();
    v.ShowWWV = show_[kWwv]->isChecked();
    v.ShowANN = show_[kAnn]->isChecked();
    v.ShowTalk = show_[kTalk]->isChecked();
    v.ShowChat = show_[kChat]->isChecked();
    v.ArchiveDX = archive_[kDx]->isChecked();
    v.ArchiveWWV = archive_[kWwv]->isChecked();
    v.ArchiveANN = archive_[kAnn]->isChecked();
    v.ArchiveTalk = archive_[kTalk]->isChecked();
    v.ArchiveChat = archive_[kChat]->isChecked();
    v.AlarmWWV = alarmWwv_->isChecked();
    v.AlarmTalk = alarmTalk_->isChecked();
}

void SpotsPage::retranslate() {
    showGroup_->setTitle(lang(215));
    archiveGroup_->setTitle(lang(217));
    alarmGroup_->setTitle(lang(216));
}

void SpotsPage::applyEnabling(int kind) {
    // Disabling leaves the archive box's tick as it is, and take() still stores it.
    archive_[kind]->setEnabled(show_[kind]->isChecked());
}

} // namespace veluna
