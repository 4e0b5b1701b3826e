#pragma once

// The main window: the four terminals with their input lines and the DX, Alarm and LoTW views, one of
// them shown at a time (the run mode), with the menu, the tool bar, the keyboard and the status bar clock.
// It owns the engine of the run and shows its views; the engine does the work.

#include "ByteText.h"
#include "ConnectionObserver.h"
#include "Engine.h"
#include "LineGrid.h"
#include "MainKeyboard.h"
#include "MainMenus.h"
#include "OptionsConfirmation.h"
#include "SpotPipeline.h"
#include "TerminalHooks.h"
#include "WidgetNotifier.h"

#include <QMainWindow>
#include <array>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace veluna {

class ArchiveWindows;
class AwardWindows;
class ConnectionWindows;
class DxccWindow;
class FileChooser;
class FileCommands;
class CountryWindow;
class DataToolsCommands;
class IotaWindow;
class LotwCheckPanel;
class OptionsDialog;
class ShortcutPicker;
class SpotSimulator;
class StatusBarClock;
struct CatTuneResult;

class MainWindow : public QMainWindow,
                   private TerminalHooks,
                   private PipelineHooks,
                   private ConnectionObserver,
                   private MainKeyTarget {
    Q_OBJECT
public:
    explicit MainWindow(const EngineOptions& options, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence: settings, language, data files, then the window set up from them. Gives the
    // fatal text when the run cannot go on (it has been shown).
    std::optional<std::string> startUp();
    // The splash has closed: the DXCC database is compared with the country table, once; a station without
    // its own callsign is asked for it in the options.
    void splashClosed();

    // The options dialog, centred over the window, on the given page.
    void openOptions(OptionsPageId page = OptionsPageId::General);
    OptionsDialog* optionsDialog() const { return options_; }
    // The IOTA window, made when it is first opened (F9); null until then.
    void openIotaWindow();
    IotaWindow* iotaWindow() const;
    // The download of the LoTW list, its window made when first used; null until then.
    DataToolsCommands& dataTools() { return *dataTools_; }
    // F10 and the Country entry: the country window on the entity of the last spot of the view shown.
    void openCountryWindow();
    CountryWindow* countryWindow() const { return country_; }
    // The DXCC window, created the first time it opens, shown on the last spot of the shown view.
    void openDxccWindow();
    DxccWindow* dxccWindow() const;
    AwardWindows& awardWindows() { return *awards_; }
    // The archive browser (Show entries, SH/DX), the search dialog and its result (Search entries, Search).
    ArchiveWindows& archiveWindows() { return *archiveWindows_; }
    // Ctrl+N and the Telnet button: the node directory window.
    void openNodeDirectory() override;
    // The node directory and the script manager, made when first opened.
    ConnectionWindows& connectionWindows() { return *connectionWindows_; }
    // Every caption of the window and of its dialogs from the language texts (the language changed).
    void retranslate();

    // Closing without the confirmation question (the end of a scripted run).
    void setConfirmExit(bool on) { confirmExit_ = on; }

    Engine& engine() { return *engine_; }
    WidgetNotifier& notifier() { return notifier_; }

    // Run mode: 'M' a terminal, 'D' DX, 'A' Alarm, 'L' LoTW.
    void SetRunMode(char mode);
    char runMode() const override { return runMode_; }
    int currentTerminal() const override { return currentTerminal_; }
    void showTerminal(int terminal);
    void showView(ViewId view);
    ViewId shownView() const override;

    LineGrid& grid(ViewId view) override { return *grids_[static_cast<std::size_t>(view)]; }
    QLineEdit& inputLine(int terminal) override { return *inputs_[static_cast<std::size_t>(terminal - 1)]; }
    QLineEdit& lotwCheckField() override { return *lotwField_; }
    LotwCheckPanel& lotwPanel() { return *lotwPanel_; }
    QString statusText(int panel) const;
    QAction* menuAction(const QString& objectName) const;

    // Enter in an input line: the line goes to the terminal's connection (and into its history).
    void sendInputLine(int terminal) override;
    QString connectionLabel() const;
    // A right click on a spot line: the radio is tuned to it, or (on a callsign) its country is shown.
    void spotRightClicked(ViewId view, int row, int x);
    // The outcome of a tuning in the status bar: why a radio was not tuned, until a tuning works again.
    void showTuning(const CatTuneResult& result);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CountryWindow& countryWindowMade();
    // TerminalHooks
    bool terminalShown(int terminal) const override;
    void focusInputLine(int terminal) override;
    void terminalScrolled(int terminal) override;
    bool CaptureWriteLine(int, std::string_view) override { return true; }
    // PipelineHooks
    bool captureActive(int connection) const override;
    void showStatus(const std::string& text) override;
    // ConnectionObserver
    void connectionChanged(int connection) override;
    void packetLabelChanged(const std::string& label) override;
    void captureChanged(int terminal, bool active) override;
    void directoryStatus(const std::string& status, const std::string& caption) override;
    void scriptRunning(bool running) override;
    void updateConnectionLabel();

    void buildViews();
    void connectMenus();
    void buildStatusBar();
    void applySettings();
    // Colours and fonts of the views and input lines, the LoTW panel: at start-up and after the options.
    void applyViewSettings();
    // After OK in the options: what the option groups changed, shown.
    void applyOptions(const OptionsOutcome& outcome);
    // The fonts of the windows' own texts: the Japanese set-up under the language JPN, the western one
    // otherwise.
    void applyLanguageFonts();
    bool& holdFlag(ViewId view);
    const std::string& infoText(ViewId view) const;
    void nextViewInCycle() override;
    void openSimulator();
    void updateIotaDatabase();
    void lotwListReloaded();
    void openShortcutPicker() override;
    void openAbout();
    QString lang(int line) const;

    ByteText text_;
    WidgetNotifier notifier_;
    std::unique_ptr<Engine> engine_;
    std::array<std::unique_ptr<LineViewModel>, 7> models_;
    std::array<LineGrid*, 7> grids_{};
    std::array<QWidget*, 7> pages_{};
    std::array<QLineEdit*, 4> inputs_{};
    QStackedWidget* stack_ = nullptr;
    LotwCheckPanel* lotwPanel_ = nullptr;
    QLineEdit* lotwField_ = nullptr;
    std::array<QLabel*, 3> status_{};
    QString tuningFailure_; // the last tuning failure put in the status bar
    MainMenus menus_;
    std::unique_ptr<FileChooser> chooser_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<DataToolsCommands> dataTools_;
    std::filesystem::path lastFolder_; // of the last file chosen in a file dialog of the window
    StatusBarClock* clock_ = nullptr;
    char runMode_ = 'M';
    int currentTerminal_ = 1;
    bool started_ = false;
    bool confirmExit_ = true;
    SpotSimulator* simulator_ = nullptr;
    CountryWindow* country_ = nullptr;
    ShortcutPicker* picker_ = nullptr;
    OptionsDialog* options_ = nullptr;
    std::unique_ptr<AwardWindows> awards_;
    std::unique_ptr<ConnectionWindows> connectionWindows_;
    std::unique_ptr<ArchiveWindows> archiveWindows_;
    QFont westernFont_;
    bool japaneseFonts_ = false;
    std::unique_ptr<MainKeyboard> keys_;
};

} // namespace veluna
