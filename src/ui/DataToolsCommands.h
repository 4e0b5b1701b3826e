#pragma once

// The data entries of the Tools menu, kept out of the main window: the ADIF and LoTW report imports, the
// LoTW list download, the settings export, the two country file refreshes and the database backup. Each
// window is made the first time its entry is chosen and kept; the file dialogs share the window's last
// folder.

#include <filesystem>
#include <functional>
#include <memory>

class QWidget;

namespace veluna {

class AwardWindows;
class ByteText;
class CountryFileRefreshWindow;
class Engine;
class FileChooser;
class ImportCommands;
class LotwUpdateWindow;
class SettingsExportDialog;
class UserNotifier;
struct MainMenus;

class DataToolsCommands {
public:
    DataToolsCommands(Engine& engine, const ByteText& text, UserNotifier& notifier, FileChooser& chooser,
                      AwardWindows& awards, std::filesystem::path& lastFolder, QWidget* parent);
    ~DataToolsCommands();

    // Connects the entries of the menus to the commands.
    void connectEntries(const MainMenus& menus);
    // Called after the LoTW download has loaded a new list (its count changed, LoTW search may be off).
    void onLotwListReloaded(std::function<void()> reloaded) { lotwListReloaded_ = std::move(reloaded); }
    // Recaptions the windows that exist.
    void retranslate();

    void backupDatabases();
    void updateLotwList();
    void exportSettings();
    void refreshCountryFileFromFile();
    void refreshCountryFileFromAddress();

    LotwUpdateWindow* lotwUpdateWindow() const { return lotwUpdate_; }

private:
    CountryFileRefreshWindow& countryFileWindowMade();

    Engine& engine_;
    const ByteText& text_;
    UserNotifier& notifier_;
    FileChooser& chooser_;
    std::filesystem::path& lastFolder_;
    QWidget* parent_;
    std::unique_ptr<ImportCommands> imports_;
    std::function<void()> lotwListReloaded_;
    // Owned by the parent window.
    LotwUpdateWindow* lotwUpdate_ = nullptr;
    SettingsExportDialog* exportDialog_ = nullptr;
    CountryFileRefreshWindow* countryFile_ = nullptr;
};

} // namespace veluna
