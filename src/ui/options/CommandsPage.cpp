/*
 * Builds the Commands page: nine command fields in a form, each labelled by its function key, and
 * a quick connection field with a box that runs it at program start. fill loads every field from
 * the settings through the text conversion, and take writes them back, cut to kCommandBytes.
 * applyEnabling runs on each edit of the quick connection text and at the end of fill, and keeps
 * the start box usable only while that text is not empty.
 */
#include "CommandsPage.h"

#include "PageWidgets.h"
#include "TextUtil.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace veluna {

namespace {

// Serves twice: as each field's length limit while typing, and as the length passed to cut in take
// after the text has been converted from input.
constexpr int kCommandBytes = 80;

QLineEdit* makeCommandField(QWidget* parent, const QString& name) {
    auto* field = namedWidget<QLineEdit>(name, parent);
    field->setMaxLength(kCommandBytes);
    return field;
}

} // namespace

CommandsPage::CommandsPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
    shortcutGroup_ = new QGroupBox(this);
    auto* shortcuts = new QFormLayout(shortcutGroup_);
    for (std::size_t i = 0; i < shortcuts_.size(); ++i) {
        // Fields are named shortcut1 to shortcut9 (i + 1), which matches the F-key numbers that
        // retranslate puts on the labels.
        shortcuts_[i] = makeCommandField(shortcutGroup_, QStringLiteral("shortcut%1").arg(i + 1));
        shortcutLabels_[i] = new QLabel(shortcutGroup_);
        shortcutLabels_[i]->setBuddy(shortcuts_[i]);
        shortcuts->addRow(shortcutLabels_[i], shortcuts_[i]);
    }

    quickGroup_ = new QGroupBox(this);
    quickConnect_ = makeCommandField(quickGroup_, QStringLiteral("quickConnect"));
    autoConnect_ = namedWidget<QCheckBox>("autoConnect", QStringLiteral("run automatically at program start"),
                                          quickGroup_);
    auto* quick = new QVBoxLayout(quickGroup_);
    quick->addWidget(quickConnect_);
    quick->addWidget(autoConnect_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shortcutGroup_);
    layout->addWidget(quickGroup_);
    layout->addStretch(1);

    connect(quickConnect_, &QLineEdit::textChanged, this, &CommandsPage::applyEnabling);
}

void CommandsPage::fill() {
    const TSettings& s = settings();
    for (std::size_t i = 0; i < shortcuts_.size(); ++i)
        shortcuts_[i]->setText(context().text.toDisplay(s.Shortcut[i]));
    quickConnect_->setText(context().text.toDisplay(s.QuickConnect));
    autoConnect_->setChecked(s.AutoConnect);
    // Called explicitly because setText emits textChanged only when the text changes. It also runs
    // after setChecked, so an AutoConnect flag saved with an empty quick connection is shown
    // unticked.
    applyEnabling();
}

void CommandsPage::applyEnabling() {
    const bool hasCommand = !quickConnect_->text().isEmpty();
    autoConnect_->setEnabled(hasCommand);
    // A tick never survives an empty command: clearing the field and typing again leaves the box
    // unticked.
    if (!hasCommand)
        autoConnect_->setChecked(false);
}

void CommandsPage::take(OptionsForm& form) const {
    TSettings& v = form.values;
    for (std::size_t i = 0; i < shortcuts_.size(); ++i)
        v.Shortcut[i] = cut(context().text.fromInput(shortcuts_[i]->text()), kCommandBytes);
    v.QuickConnect = cut(context().text.fromInput(quickConnect_->text()), kCommandBytes);
    // Judged on the raw field text, not on the converted and cut value. AutoConnect is stored as
    // true only when this holds and the box is ticked.
    form.autoConnectEnabled = !quickConnect_->text().isEmpty();
    v.AutoConnect = form.autoConnectEnabled && autoConnect_->isChecked();
}

void CommandsPage::retranslate() {
    shortcutGroup_->setTitle(lang(264));
    for (std::size_t i = 0; i < shortcutLabels_.size(); ++i)
        shortcutLabels_[i]->setText(lang(265) + QStringLiteral("-F%1").arg(i + 1));
    quickGroup_->setTitle(lang(266));
}

} // namespace veluna
