/*
 * Shows the stored chat group names in numbered line edits, one per slot of fields_. fill and
 * beginShowing both reload the fields from the settings, so edits not yet taken are replaced each
 * time the page is shown; take copies every field into the form, empty ones included.
 */
#include "ChatPage.h"

#include "PageWidgets.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace veluna {

ChatPage::ChatPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
    group_ = namedWidget<QGroupBox>("chatGroup", this);
    auto* form = new QFormLayout(group_);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        fields_[i] = namedWidget<QLineEdit>(QStringLiteral("chatGroup%1").arg(i + 1), group_);
        // Wide enough for about twenty W characters in the field's font.
        fields_[i]->setMinimumWidth(fields_[i]->fontMetrics().horizontalAdvance(QStringLiteral("W")) * 20);
        form->addRow(QString::number(i + 1), fields_[i]);
    }
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(group_, 0, Qt::AlignTop);
    layout->addStretch(1);
}

void ChatPage::fill() {
    loadFields();
}

void ChatPage::beginShowing() {
    loadFields();
}

void ChatPage::loadFields() {
    const std::vector<std::string>& groups = settings().ChatGroupList;
    // Slots past the end of the stored list are cleared: a list of 3 leaves fields 4 and up empty.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i]->setText(i < groups.size() ? context().text.toDisplay(groups[i]) : QString());
}

void ChatPage::take(OptionsForm& form) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        form.chatFields[i] = context().text.fromInput(fields_[i]->text());
}

void ChatPage::retranslate() {
    group_->setTitle(lang(230));
}

} // namespace veluna
