#pragma once

// The main window's menu bar and tool bar: every entry with its caption, shortcut, hint and object name.
// Entries whose windows do not exist yet are present and disabled. The window connects what the entries
// do and enables the ones that depend on the run mode.

#include "ViewId.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMainWindow;

namespace veluna {

class ByteText;
struct TSettings;

// The caption of a language entry, as the widgets show it.
using LanguageCaption = std::function<QString(int)>;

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
    // Show: the archive browsers of ANN, CHAT, DX, TALK, WWV
    std::array<QAction*, 5> showEntries{};
    // Search: ANN, CHAT, DX, TALK
    std::array<QAction*, 4> searchEntries{};
    QAction* iota = nullptr;
    QAction* updateIota = nullptr;
    QAction* updateLotw = nullptr;
    QAction* updateCountryFile = nullptr;
    QAction* updateCountryFileFromAddress = nullptr;
    QAction* dxcc = nullptr;
    QAction* country = nullptr;
    QAction* commands = nullptr;
    QAction* scripts = nullptr;
    QAction* simulation = nullptr;
    QAction* adifDxcc = nullptr;
    QAction* adifIota = nullptr;
    QAction* lotwReport = nullptr;
    QAction* saveDatabases = nullptr;
    QAction* exportSettings = nullptr;
    QAction* options = nullptr;
    QAction* about = nullptr;
    // Tool bar
    QAction* tx = nullptr;
    QAction* rx = nullptr;
    QAction* clear = nullptr;
    QAction* shdx = nullptr;
    QAction* searchButton = nullptr;
    QAction* telnet = nullptr;
    QAction* quickConnect = nullptr;
    QAction* sound = nullptr;
    QAction* optionsButton = nullptr;
    QLabel* connectionLabel = nullptr;

    // Builds both bars on window. lang gives the caption of a language line.
    static MainMenus build(QMainWindow& window, const LanguageCaption& lang, const TSettings& settings,
                           const ByteText& text);
    // Every caption and hint that comes from the language texts, again (the language changed).
    void retranslate(const LanguageCaption& lang) const;
    // The quick-connect button's hint: the quick connection, or the language's words for it when empty.
    void showQuickConnect(const LanguageCaption& lang, const TSettings& settings, const ByteText& text) const;
    // The LoTW button and the LoTW entry of the Window menu exist only while LoTW search is on.
    void showLotwSearch(bool on) const;

    // How each caption is made from the language texts, recorded as the bars are built.
    std::vector<std::function<void(const LanguageCaption&)>> captions;
};

} // namespace veluna
