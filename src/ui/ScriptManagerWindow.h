#pragma once

// The script manager: the scripts of the scripts folder in a list, in the order the folder gives them, with
// Run, New, Copy, Edit, Delete and Close. New and Copy ask for a name and put the new script into the list
// before the first name that is not smaller; Delete asks first. While a script runs, the buttons that
// would start or change one are disabled. The script folder does the file work and says what failed.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace veluna {

class ByteText;
class LanguageText;
class NewScriptNameDialog;
class ScriptEditorWindow;
class ScriptFolder;
class UserNotifier;

class ScriptManagerWindow : public QWidget {
    Q_OBJECT
public:
    enum class Button { Run, New, Copy, Edit, Delete, Close };

    // run starts the script of the name given (the main window hands in the script runner).
    ScriptManagerWindow(ScriptFolder& folder, std::function<void(const std::string&)> run,
                        const LanguageText& texts, const ByteText& text, UserNotifier& notifier,
                        QWidget* parent = nullptr);

    // Lists the scripts of the folder again and shows the window in front.
    void open();
    // A script started or ended: the buttons that would start or change one follow.
    void setScriptRunning(bool running);
    void retranslate();

    // The buttons; Run, Copy, Edit and Delete do nothing while no script is selected.
    void runSelected();
    void newScript();
    void copySelected();
    void editSelected();
    void deleteSelected();

    // The selected script's name, empty when none is selected.
    std::string selectedName() const;
    // The names in the list, top to bottom.
    std::vector<std::string> names() const;

    QListWidget& list() { return *list_; }
    QPushButton& button(Button which);
    NewScriptNameDialog& nameDialog() { return *nameDialog_; }
    ScriptEditorWindow& editor() { return *editor_; }

private:
    void askNameAndCreate(const std::string& copyFrom);
    // Creates the script; when it was created, puts it into the list and selects it.
    bool create(const std::string& name, const std::string& copyFrom);
    void insertName(int row, const std::string& name);

    ScriptFolder& folder_;
    std::function<void(const std::string&)> run_;
    const LanguageText& texts_;
    const ByteText& text_;
    QListWidget* list_;
    QPushButton* buttons_[6];
    NewScriptNameDialog* nameDialog_;
    ScriptEditorWindow* editor_;
};

} // namespace veluna
