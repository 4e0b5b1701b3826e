#pragma once

// The script editor: twelve rows labelled TX, RX, TX, RX ... with the text of each, a check box that makes
// the script choose a terminal and the terminal's number, Save and Cancel. The script folder reads and
// writes the file; the window only shows the script and collects the changes. Closing it with unsaved
// changes (Cancel, Esc, the window's close button) asks whether to discard them.

#include "ScriptEditorModel.h"

#include <QDialog>
#include <string>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace veluna {

class ByteText;
class LanguageText;
class ScriptFolder;
class UserNotifier;

class ScriptEditorWindow : public QDialog {
    Q_OBJECT
public:
    ScriptEditorWindow(ScriptFolder& folder, const LanguageText& texts, const ByteText& text,
                       UserNotifier& notifier, QWidget* parent = nullptr);

    // Loads the script and shows the window, modal to its parent; false (the folder said why) when the file
    // cannot be read, and the window stays as it was.
    bool edit(const std::string& name);
    // Save: writes the script and closes; false (the folder said why) keeps the window open.
    bool save();
    // What the grid, the check box and the choice hold now, a text being typed included.
    ScriptEditorModel shownScript();
    bool modified() const { return modified_; }
    const std::string& scriptName() const { return name_; }
    void retranslate();

    QTableWidget& grid() { return *grid_; }
    QCheckBox& terminalBox() { return *terminalBox_; }
    QComboBox& terminalChoice() { return *terminalChoice_; }
    QPushButton& saveButton() { return *save_; }
    QPushButton& cancelButton() { return *cancel_; }

public slots:
    // Cancel, Esc and the close button: asks first when there are unsaved changes.
    void reject() override;

private:
    void present(const ScriptEditorModel& script);
    // A cell being typed into hands its text to the grid, as it would when the operator left it.
    void takeTypedText();
    void sizeGrid();

    ScriptFolder& folder_;
    const LanguageText& texts_;
    const ByteText& text_;
    UserNotifier& notifier_;
    std::string name_;
    bool modified_ = false;
    QTableWidget* grid_;
    QCheckBox* terminalBox_;
    QComboBox* terminalChoice_;
    QPushButton* save_;
    QPushButton* cancel_;
};

} // namespace veluna
