/*
 * Builds the Scripts page: one group holding the auto-reconnect box and two labelled spin boxes,
 * the inactivity minutes and the receive-timer seconds. fill() copies the three settings into the
 * controls and then applies the single enabling rule, take() copies the values back into the form
 * as they stand, and ticking or unticking the box re-applies the rule at once.
 */
#include "ScriptsPage.h"

#include "PageWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace veluna {

ScriptsPage::ScriptsPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
    group_ = new QGroupBox(this);
    autoReconnect_ = namedWidget<QCheckBox>("autoReconnect", group_);
    inactivityLabel_ = namedWidget<QLabel>("inactivityLabel", group_);
    inactivityLabel_->setWordWrap(true);
    inactivity_ = namedWidget<QSpinBox>("inactivityMinutes", group_);
    // QSpinBox clamps what it is given, so a stored MaxInactivity below 5 or above 120 is shown,
    // and taken back on OK, as 5 or 120.
    inactivity_->setRange(5, 120);
    inactivityLabel_->setBuddy(inactivity_);
    rxTimerLabel_ = namedWidget<QLabel>("rxTimerLabel", group_);
    rxTimerLabel_->setWordWrap(true);
    rxTimer_ = namedWidget<QSpinBox>("rxTimerSeconds", group_);
    // The same clamping holds for ScriptScriptRXtimer's range of 2 to 20 seconds.
    rxTimer_->setRange(2, 20);
    rxTimerLabel_->setBuddy(rxTimer_);

    auto* grid = new QGridLayout(group_);
    grid->addWidget(autoReconnect_, 0, 0, 1, 2);
    grid->addWidget(inactivityLabel_, 1, 0);
    // Top alignment keeps the spin box level with the first line of its word-wrapped label.
    grid->addWidget(inactivity_, 1, 1, Qt::AlignTop);
    grid->addWidget(rxTimerLabel_, 2, 0);
    grid->addWidget(rxTimer_, 2, 1, Qt::AlignTop);
    // The label column takes all spare width, so the spin boxes keep their natural width.
    grid->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group_);
    layout->addStretch(1);

    connect(autoReconnect_, &QCheckBox::toggled, this, &ScriptsPage::applyEnabling);
}

void ScriptsPage::fill() {
    const TSettings& s = settings();
    autoReconnect_->setChecked(s.AutoReconnect);
    inactivity_->setValue(s.MaxInactivity);
    rxTimer_->setValue(s.ScriptRXtimer);
    // setChecked emits toggled only when the state changes, so without this call an unchanged box
    // would leave the enabling as it was before.
    applyEnabling();
}

void ScriptsPage::applyEnabling() {
    // Only the inactivity controls follow the box; the receive timer stays enabled either way.
    const bool on = autoReconnect_->isChecked();
    inactivityLabel_->setEnabled(on);
    inactivity_->setEnabled(on);
}

void ScriptsPage::take(OptionsForm& form) const {
    form.values.AutoReconnect = autoReconnect_->isChecked();
    form.values.MaxInactivity = inactivity_->value();
    form.values.ScriptRXtimer = rxTimer_->value();
}

void ScriptsPage::retranslate() {
    group_->setTitle(lang(310));
    autoReconnect_->setText(lang(311));
    inactivityLabel_->setText(lang(312));
    rxTimerLabel_->setText(lang(313));
}

} // namespace veluna
