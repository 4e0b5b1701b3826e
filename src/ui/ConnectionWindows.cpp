/*
 * Owns the node directory and the script manager windows: each is made on its first open and
 * reused after that, and the main window's events go to whichever one exists. Both are held
 * through QPointer, so a window destroyed elsewhere reads as null and every forwarding method
 * skips it. closeForExit settles the script editor first and the directory second, and only then
 * copies the directory grid's rows into the settings.
 */
#include "ConnectionWindows.h"

#include "Connections.h"
#include "Engine.h"
#include "NodeDirectoryWindow.h"
#include "ScriptEditorWindow.h"
#include "ScriptManagerWindow.h"
#include "TSettings.h"

namespace veluna {

ConnectionWindows::ConnectionWindows(Engine& engine, const ByteText& text, UserNotifier& notifier,
                                     std::function<int()> currentTerminal, std::function<void()> focusInput,
                                     QWidget* parent)
    : engine_(engine), text_(text), notifier_(notifier), currentTerminal_(std::move(currentTerminal)),
      focusInput_(std::move(focusInput)), parent_(parent) {}

ConnectionWindows::~ConnectionWindows() {
    // Deleting a null pointer does nothing, so a window that was never opened is simply passed
    // over here.
    delete directory_.data();
    delete scripts_.data();
}

NodeDirectoryWindow* ConnectionWindows::nodeDirectory() const {
    return directory_;
}

ScriptManagerWindow* ConnectionWindows::scriptManager() const {
    return scripts_;
}

void ConnectionWindows::openNodeDirectory() {
    // The window is built once, with the constructor's callbacks and parent. Later calls skip
    // construction and only open it again.
    if (!directory_)
        directory_ =
            new NodeDirectoryWindow(engine_, text_, notifier_, currentTerminal_, focusInput_, parent_);
    directory_->open();
}

void ConnectionWindows::openScriptManager() {
    if (!scripts_) {
        Connections& c = engine_.connections();
        // The run callback captures the engine's connections by reference, so each script run goes
        // through the same Connections object for as long as the manager exists.
        scripts_ = new ScriptManagerWindow(
            c.scriptFolder(), [&c](const std::string& name) { c.scripts().RunScript(name); }, engine_.texts(),
            text_, notifier_, parent_);
        // A new manager starts with the current running state, because scriptRunning only reaches
        // a manager that already exists.
        scripts_->setScriptRunning(c.scripts().ScriptRunning());
    }
    scripts_->open();
}

void ConnectionWindows::directoryStatus(const std::string& status, const std::string& caption) {
    if (directory_)
        directory_->showLinkStatus(status, caption);
}

void ConnectionWindows::terminalChanged() {
    // Only a visible directory refreshes its status. A hidden one is brought up to date by its own
    // open.
    if (directory_ && directory_->isVisible())
        directory_->RefreshDirectoryStatus();
}

void ConnectionWindows::scriptRunning(bool running) {
    if (scripts_)
        scripts_->setScriptRunning(running);
}

void ConnectionWindows::retranslate() {
    if (directory_)
        directory_->retranslate();
    if (scripts_)
        scripts_->retranslate();
}

bool ConnectionWindows::closeForExit(TSettings& settings) {
    // A script being edited: its changes kept or dropped as the operator answers.
    if (scripts_ && scripts_->editor().isVisible() && !scripts_->editor().close())
        return false;
    // If the editor refuses to close, this returns before the directory is asked. The grid rows
    // are read only after the directory has agreed to close.
    if (!directory_)
        return true;
    if (!directory_->closeForExit())
        return false;
    settings.TelnetTopRow = directory_->topRow();
    settings.TelnetRow = directory_->currentRow();
    return true;
}

} // namespace veluna
