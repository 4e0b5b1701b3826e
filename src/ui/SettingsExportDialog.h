#pragma once

// The "Export all settings" dialog: the file to write (chosen in the window's save dialog, which opens in
// the last folder and asks before replacing a file), the form of the file (Unicode, or the older
// single-byte form), and Save, which writes it through the settings export and tells the outcome.

#include "SettingsExport.h"

#include <QDialog>
#include <filesystem>
#include <optional>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace veluna {

class ByteText;
class FileChooser;
class LanguageText;
class SettingsStore;
class UserNotifier;

class SettingsExportDialog : public QDialog {
    Q_OBJECT
public:
    SettingsExportDialog(SettingsStore& store, FileChooser& chooser, std::filesystem::path& lastFolder,
                         UserNotifier& notifier, const LanguageText& texts, const ByteText& text,
                         QWidget* parent = nullptr);

    // Opens the dialog with no file chosen and the Unicode form selected; returns at once.
    void open() override;
    void retranslate();

    // Asks for the file in the save dialog; the dialog keeps it when one was chosen.
    void chooseFile();
    // Writes the file; the dialog closes when it was written.
    void save();

    std::optional<std::filesystem::path> file() const { return file_; }
    RegForm form() const;
    QLineEdit& fileField() { return *fileField_; }
    QPushButton& browseButton() { return *browse_; }
    QRadioButton& unicodeChoice() { return *unicode_; }
    QRadioButton& olderChoice() { return *older_; }
    QPushButton& saveButton() { return *save_; }
    QPushButton& cancelButton() { return *cancel_; }

private:
    QString lang(int line) const;
    QString title() const;

    SettingsStore& store_;
    FileChooser& chooser_;
    std::filesystem::path& lastFolder_;
    UserNotifier& notifier_;
    const LanguageText& texts_;
    const ByteText& text_;
    std::optional<std::filesystem::path> file_;
    QLineEdit* fileField_;
    QPushButton* browse_;
    QRadioButton* unicode_;
    QRadioButton* older_;
    QPushButton* save_;
    QPushButton* cancel_;
};

} // namespace veluna
