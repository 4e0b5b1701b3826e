/*
 * Edits the LoTW search switch, its portable and alarm options, and the site text. The three
 * dependent controls are enabled only while search is checked; applyEnabling keeps them in step
 * whenever search is toggled and after fill.
 */
#include "LotwPage.h"

#include "PageWidgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace veluna {

LotwPage::LotwPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
    search_ = namedWidget<QCheckBox>("lotwSearch", this);
    portable_ = namedWidget<QCheckBox>("lotwPortable", this);
    alarms_ = namedWidget<QCheckBox>("lotwAlarms", this);
    siteLabel_ = new QLabel(this);
    site_ = namedWidget<QLineEdit>("site", this);
    siteLabel_->setBuddy(site_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search_);
    auto* dependent = new QVBoxLayout;
    // Indents the dependent controls by the width of "MM" under the search box.
    dependent->setContentsMargins(search_->fontMetrics().horizontalAdvance(QStringLiteral("MM")), 0, 0, 0);
    dependent->addWidget(portable_);
    dependent->addWidget(alarms_);
    // Leaves a gap of one line height before the site label.
    dependent->addSpacing(search_->fontMetrics().height());
    dependent->addWidget(siteLabel_);
    dependent->addWidget(site_);
    layout->addLayout(dependent);
    layout->addStretch(1);

    connect(search_, &QCheckBox::toggled, this, &LotwPage::applyEnabling);
}

void LotwPage::fill() {
    const TSettings& s = settings();
    search_->setChecked(s.LotwSearch);
    portable_->setChecked(s.LotwPortable);
    alarms_->setChecked(s.LotwAlarms);
    site_->setText(context().text.toDisplay(s.VELUNAsite));
    // setChecked emits toggled only on a change, so the enabling is applied here in case search
    // kept its state.
    applyEnabling();
}

void LotwPage::take(OptionsForm& form) const {
    TSettings& v = form.values;
    v.LotwSearch = search_->isChecked();
    v.LotwPortable = portable_->isChecked();
    v.LotwAlarms = alarms_->isChecked();
    // The site and both options are stored even while search is off and they are disabled.
    v.VELUNAsite = context().text.fromInput(site_->text());
}

void LotwPage::retranslate() {
    search_->setText(lang(209));
    portable_->setText(lang(210));
    alarms_->setText(lang(211));
    siteLabel_->setText(lang(212));
}

void LotwPage::applyEnabling() {
    const bool search = search_->isChecked();
    portable_->setEnabled(search);
    alarms_->setEnabled(search);
    site_->setEnabled(search);
}

} // namespace veluna
