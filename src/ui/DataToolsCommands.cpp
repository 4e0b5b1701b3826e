/*
 * Wires the data entries of the Tools menu to their commands. The backup builds a fresh
 * DatabaseBackupCommand on each run. The imports go to one ImportCommands made in the constructor.
 * The LoTW update, settings export and country file windows are made on first use and then reused.
 * All of them share the caller's lastFolder by reference, so a folder chosen in one dialog is
 * where the next one starts. The windows are parented to parent_, which owns them.
 */
#include "DataToolsCommands.h"

#include "CountryFileRefreshWindow.h"
#include "DatabaseBackupCommand.h"
#include "Engine.h"
#include "EngineParts.h"
#include "ImportCommands.h"
#include "LotwUpdateWindow.h"
#include "MainMenus.h"
#include "SettingsExportDialog.h"

#include <QAction>

namespace veluna {

DataToolsCommands::DataToolsCommands(Engine& engine, const ByteText& text, UserNotifier& notifier,
                                     FileChooser& chooser, AwardWindows& awards,
                                     std::filesystem::path& lastFolder, QWidget* parent)
    : engine_(engine), text_(text), notifier_(notifier), chooser_(chooser), lastFolder_(lastFolder),
      parent_(parent), imports_(std::make_unique<ImportCommands>(engine, text, notifier, chooser, awards,
                                                                 lastFolder, parent)) {}

DataToolsCommands::~DataToolsCommands() = default;

void DataToolsCommands::connectEntries(const MainMenus& menus) {
    const auto on = [this](QAction* entry, auto command) {
        // Each entry's triggered signal runs its command with parent_ as the context object, so
        // the connection ends when the parent window is destroyed.
        QObject::connect(entry, &QAction::triggered, parent_, [this, command] { command(); });
    };
    on(menus.saveDatabases, [this] { backupDatabases(); });
    on(menus.adifDxcc, [this] { imports_->importAdif(AwardDatabase::Dxcc); });
    on(menus.adifIota, [this] { imports_->importAdif(AwardDatabase::Iota); });
    on(menus.lotwReport, [this] { imports_->importLotwReport(); });
    on(menus.updateLotw, [this] { updateLotwList(); });
    on(menus.exportSettings, [this] { exportSettings(); });
    on(menus.updateCountryFile, [this] { refreshCountryFileFromFile(); });
    on(menus.updateCountryFileFromAddress, [this] { refreshCountryFileFromAddress(); });
}

void DataToolsCommands::retranslate() {
    // Only the windows already made are recaptioned.
    if (lotwUpdate_)
        lotwUpdate_->retranslate();
    if (exportDialog_)
        exportDialog_->retranslate();
    if (countryFile_)
        countryFile_->retranslate();
}

void DataToolsCommands::backupDatabases() {
    // A new command is built for each backup; only lastFolder_ carries over from one run to the
    // next.
    DatabaseBackupCommand(chooser_, lastFolder_, notifier_, engine_.texts(), text_).run(engine_.dataFolder());
}

void DataToolsCommands::updateLotwList() {
    if (!lotwUpdate_) {
        lotwUpdate_ =
            new LotwUpdateWindow(engine_.settings(), engine_.dataFolder(), engine_.parts().lotwUsers(),
                                 notifier_, engine_.texts(), text_, parent_);
        // The hook reads lotwListReloaded_ when it fires, so a handler set later through
        // onLotwListReloaded still runs; with no handler set, nothing happens.
        lotwUpdate_->onListReloaded([this] {
            if (lotwListReloaded_)
                lotwListReloaded_();
        });
    }
    lotwUpdate_->start();
}

void DataToolsCommands::exportSettings() {
    if (!exportDialog_)
        exportDialog_ = new SettingsExportDialog(engine_.store(), chooser_, lastFolder_, notifier_,
                                                 engine_.texts(), text_, parent_);
    exportDialog_->open();
}

CountryFileRefreshWindow& DataToolsCommands::countryFileWindowMade() {
    // Both country file refreshes go through this one window, made by whichever refresh is chosen
    // first.
    if (!countryFile_)
        countryFile_ =
            new CountryFileRefreshWindow(engine_, chooser_, lastFolder_, notifier_, text_, parent_);
    return *countryFile_;
}

void DataToolsCommands::refreshCountryFileFromFile() {
    countryFileWindowMade().refreshFromFile();
}

void DataToolsCommands::refreshCountryFileFromAddress() {
    countryFileWindowMade().refreshFromAddress();
}

} // namespace veluna
