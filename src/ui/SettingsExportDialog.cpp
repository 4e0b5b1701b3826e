/*
 * Dialog for exporting the settings store to a .reg file: open() clears any earlier choice and
 * disables Save, chooseFile() fills the read-only field through the save dialog and enables Save,
 * and save() runs a SettingsExportCommand with the chosen form. The last folder is held by
 * reference, so the command's update of it after a successful export reaches the caller. On
 * failure the dialog stays open with its file and form, ready for another try.
 */
#include "SettingsExportDialog.h"

#include "ByteText.h"
#include "FileChooser.h"
#include "LanguageText.h"
#include "SettingsExportCommand.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace veluna {

namespace {

constexpr int kEntryCaption = 24;
constexpr int kCancelCaption = 35;
constexpr int kSaveCaption = 37;
constexpr int kOlderForm = 339;
constexpr int kUnicodeForm = 340;

} // namespace

SettingsExportDialog::SettingsExportDialog(SettingsStore& store, FileChooser& chooser,
                                           std::filesystem::path& lastFolder, UserNotifier& notifier,
                                           const LanguageText& texts, const ByteText& text, QWidget* parent)
    : QDialog(parent), store_(store), chooser_(chooser), lastFolder_(lastFolder), notifier_(notifier),
      texts_(texts), text_(text) {
    setObjectName(QStringLiteral("SettingsExportDialog"));
    setModal(true);
    fileField_ = new QLineEdit(this);
    fileField_->setObjectName(QStringLiteral("fileField"));
    fileField_->setReadOnly(true);
    fileField_->setMinimumWidth(360);
    browse_ = new QPushButton(QStringLiteral("..."), this);
    browse_->setObjectName(QStringLiteral("browseButton"));
    // The browse button is kept narrow, at most three times the width of its dots.
    browse_->setMaximumWidth(browse_->fontMetrics().horizontalAdvance(QStringLiteral("...")) * 3);
    unicode_ = new QRadioButton(this);
    unicode_->setObjectName(QStringLiteral("unicodeForm"));
    older_ = new QRadioButton(this);
    older_->setObjectName(QStringLiteral("olderForm"));
    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("saveButton"));
    save_->setDefault(true);
    cancel_ = new QPushButton(this);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileField_, 1);
    fileRow->addWidget(browse_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addWidget(unicode_);
    layout->addWidget(older_);
    layout->addLayout(buttons);
    // All texts are set through retranslate(), which can be called again when the language
    // changes.
    retranslate();

    connect(browse_, &QPushButton::clicked, this, &SettingsExportDialog::chooseFile);
    connect(save_, &QPushButton::clicked, this, &SettingsExportDialog::save);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

QString SettingsExportDialog::lang(int line) const {
    return text_.toDisplay(texts_[line]);
}

QString SettingsExportDialog::title() const {
    // The menu entry without its accelerator mark and its dots.
    QString t = lang(kEntryCaption);
    t.remove(QLatin1Char('&'));
    while (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t.trimmed();
}

void SettingsExportDialog::retranslate() {
    setWindowTitle(title());
    unicode_->setText(lang(kUnicodeForm) + QStringLiteral(" (*.reg)"));
    older_->setText(lang(kOlderForm) + QStringLiteral(" (*.reg)"));
    save_->setText(lang(kSaveCaption));
    cancel_->setText(lang(kCancelCaption));
}

void SettingsExportDialog::open() {
    file_.reset();
    fileField_->clear();
    save_->setEnabled(false);
    // Unicode is checked on each opening; both radio buttons have this dialog as parent, so they
    // exclude each other.
    unicode_->setChecked(true);
    QDialog::open();
}

RegForm SettingsExportDialog::form() const {
    return older_->isChecked() ? RegForm::Regedit4 : RegForm::Unicode;
}

void SettingsExportDialog::chooseFile() {
    // The selected form's file type comes first in the save dialog.
    QStringList filters{unicode_->text(), older_->text()};
    if (form() == RegForm::Regedit4)
        filters.swapItemsAt(0, 1);
    const auto chosen = chooser_.saveFile(title(), filters, QStringLiteral("reg"), lastFolder_);
    // A cancelled save dialog leaves any earlier file and the state of Save as they were.
    if (!chosen)
        return;
    file_ = *chosen;
    fileField_->setText(displayPath(*chosen));
    save_->setEnabled(true);
}

void SettingsExportDialog::save() {
    // Save stays disabled until a file is chosen; this return covers a call without one.
    if (!file_)
        return;
    // The command shows the success or error box itself; only a written file closes the dialog.
    if (SettingsExportCommand(store_, notifier_, texts_, lastFolder_).run(*file_, form()))
        accept();
}

} // namespace veluna
