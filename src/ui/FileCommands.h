#pragma once

// The main window's file functions over the engine: send a text file to the current terminal's
// connection, start or stop the capture of the current terminal, save the shown view to a text file, and
// clear the shown view. No menus or buttons of its own: the window calls these from its entries.
//
// Send and capture need an engine that runs with its connections. The capture entry's caption and the RX
// hint follow ConnectionObserver::captureChanged in the window; this class only starts and stops.

#include "ByteText.h"
#include "UserNotifier.h"
#include "ViewId.h"

#include <QString>
#include <filesystem>
#include <functional>

class QWidget;

namespace veluna {

class Engine;
class FileChooser;

// What the file functions need to know of the window, and what they change on it.
struct FileCommandHooks {
    std::function<ViewId()> shownView;
    std::function<int()> currentTerminal;
    // Status panel 3.
    std::function<void(const QString&)> showStatus;
    // Places the send progress window over the main window; it is sized and not yet shown. May be empty.
    std::function<void(QWidget& window)> placeWindow;
};

class FileCommands {
public:
    // lastFolder is the folder of the last file chosen in a main-window file dialog: every dialog opens
    // there and a successful send, capture start or save sets it. progressParent owns the progress window.
    FileCommands(Engine& engine, const ByteText& text, UserNotifier& notifier, FileChooser& chooser,
                 QWidget* progressParent, std::filesystem::path& lastFolder, FileCommandHooks hooks);

    // Send text: a file chosen and sent line by line to the current terminal's connection, with the
    // progress window. A file that cannot be read is said in an error box, with the reason.
    void sendFile();
    // Start or stop capture of the current terminal.
    void toggleCapture();
    // Save window: the rows of the shown view to a text file.
    void saveWindow();
    // Clear window: after the operator agreed, the shown view is emptied.
    void clearWindow();

private:
    QString lang(int line) const;
    std::string clearQuestion(ViewId view) const;
    void chosen(const std::filesystem::path& file) { lastFolder_ = file.parent_path(); }

    Engine& engine_;
    const ByteText& text_;
    UserNotifier& notifier_;
    FileChooser& chooser_;
    QWidget* progressParent_;
    std::filesystem::path& lastFolder_;
    FileCommandHooks hooks_;
};

} // namespace veluna
