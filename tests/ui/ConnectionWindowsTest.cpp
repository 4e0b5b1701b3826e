// The connection windows as the main window opens them: the Scripts entry, the script manager while a
// script runs, and the end of the run with unsaved edits in the directory or in a script.

#include "ConnectionWindows.h"
#include "Connections.h"
#include "EngineParts.h"
#include "MainWindowFixture.h"
#include "MessageBoxWatcher.h"
#include "NodeDirectoryWindow.h"
#include "ScriptEditorWindow.h"
#include "ScriptManagerWindow.h"
#include "TSettings.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

class ConnectionWindowsTest : public MainWindowFixture {
protected:
    void writeScript(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir / "scripts");
        writeBytes(dir / "scripts" / name, text);
    }
    ScriptManagerWindow& openManager() {
        window->menuAction("scripts")->trigger();
        ScriptManagerWindow* manager = window->connectionWindows().scriptManager();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
};

TEST_F(ConnectionWindowsTest, TheManagersButtonsWaitForTheRunningScript) {
    window->engine().settings().ScriptRXtimer = 2; // the awaited text gives up after 1.4 s
    writeScript("wait", "TERM 2\r\nRX never comes\r\n");
    ScriptManagerWindow& manager = openManager();
    ASSERT_TRUE(manager.isVisible());
    manager.list().setCurrentRow(0);
    bool disabledWhileRunning = false;
    QTimer::singleShot(200, [&] {
        disabledWhileRunning = !manager.button(ScriptManagerWindow::Button::Run).isEnabled() &&
                               !manager.button(ScriptManagerWindow::Button::Delete).isEnabled() &&
                               manager.button(ScriptManagerWindow::Button::Close).isEnabled();
    });
    manager.button(ScriptManagerWindow::Button::Run).click(); // returns when the script gives up
    EXPECT_TRUE(disabledWhileRunning);
    EXPECT_TRUE(manager.button(ScriptManagerWindow::Button::Run).isEnabled());
    EXPECT_FALSE(window->engine().connections().scripts().ScriptRunning());
}

TEST_F(ConnectionWindowsTest, TheRunGoesOnWhileTheOperatorKeepsUnsavedEditsOpen) {
    // The directory: Cancel keeps the run going, No drops the edits and lets it end.
    window->openNodeDirectory();
    window->engine().parts().nodeDirectory().editCell(1, NodeColumn::Name, "EDITED");
    {
        MessageBoxWatcher boxes;
        boxes.press = QMessageBox::Cancel;
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(boxes.texts, QStringList{QString::fromStdString(window->engine().texts()[155])});
    }
    window->engine().parts().nodeDirectory().clearModified();

    // A script being edited: No keeps the editor and the run.
    writeScript("login", "TX hello\r\n");
    ScriptManagerWindow& manager = openManager();
    manager.list().setCurrentRow(0);
    manager.button(ScriptManagerWindow::Button::Edit).click();
    ASSERT_TRUE(manager.editor().isVisible());
    manager.editor().grid().item(1, 1)->setText("Login:");
    MessageBoxWatcher boxes;
    boxes.press = QMessageBox::No;
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(manager.editor().isVisible());
    EXPECT_EQ(boxes.texts, QStringList{QString::fromStdString(window->engine().texts()[143])});
    EXPECT_EQ(readBytes(dir / "scripts" / "login"), "TX hello\r\n");

    // Yes drops the script's changes, and the run ends.
    boxes.press = QMessageBox::Yes;
    EXPECT_TRUE(window->close());
    EXPECT_EQ(readBytes(dir / "scripts" / "login"), "TX hello\r\n");
}

TEST_F(ConnectionWindowsTest, TheDirectoryGridsRowsAreKeptForTheNextRun) {
    window->openNodeDirectory();
    NodeDirectoryWindow& directory = *window->connectionWindows().nodeDirectory();
    directory.grid().setCurrentIndex(directory.grid().model()->index(4, 0));
    ASSERT_TRUE(window->close());
    EXPECT_EQ(window->engine().settings().TelnetRow, 5);
    EXPECT_EQ(window->engine().settings().TelnetTopRow, 1);
}

} // namespace
