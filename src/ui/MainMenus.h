#pragma once

// The main window's menu bar and tool bar: every entry with its caption, shortcut, hint and object name.
// Entries whose windows do not exist yet are present and disabled. The window connects what the entries
// do and enables the ones that depend on the run mode.

#include "ViewId.h"

#include <QString>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QMainWindow;

namespace veluna {

class ByteText;
struct TSettings;

struct MainMenus {
    // File
    QAction* sendText = nullptr;
    QAction* capture = nullptr;
    QAction* saveWindow = nullptr;
    QAction* clearWindow = nullptr;
    QAction* quit = nullptr;
    // Window entries and the view buttons, by view
    std::array<QAction*, 7> windowEntries{};
    std::array<QAction*, 7> viewButtons{};
    QAction* commands = nullptr;
    QAction* simulation = nullptr;
    QAction* about = nullptr;
    // Tool bar
    QAction* tx = nullptr;
    QAction* rx = nullptr;
    QAction* clear = nullptr;
    QAction* quickConnect = nullptr;
    QAction* sound = nullptr;
    QLabel* connectionLabel = nullptr;

    // Builds both bars on window. lang gives the caption of a language line.
    static MainMenus build(QMainWindow& window, const std::function<QString(int)>& lang,
                           const TSettings& settings, const ByteText& text);
};

} // namespace veluna
