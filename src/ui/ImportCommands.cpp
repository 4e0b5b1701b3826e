/*
 * Runs the Tools menu imports in a fixed order. A file is chosen, then an AwardImportRun is built
 * over the engine's parts with its own QsoEntityResolver, and a Begin callback either refuses the
 * file or lets the import proceed. A refused import returns at once with its result. Otherwise the
 * ImportProgressWindow runs it modally and is handed rebuildGrid, so the DXCC or IOTA window
 * redraws once a database has been replaced.
 */
#include "ImportCommands.h"

#include "AwardImportRun.h"
#include "AwardWindows.h"
#include "ByteText.h"
#include "DxccTableModel.h"
#include "DxccWindow.h"
#include "Engine.h"
#include "FileChooser.h"
#include "ImportProgressWindow.h"
#include "IotaWindow.h"
#include "QsoEntityResolver.h"
#include "UserNotifier.h"
#include "WindowPlacement.h"

namespace veluna {

namespace {

// Indexes into the engine's language texts: the title of the ADIF import and of the LoTW report
// import.
constexpr int kTextAdifImport = 22;
constexpr int kTextLotwReport = 23;

} // namespace

ImportCommands::ImportCommands(Engine& engine, const ByteText& text, UserNotifier& notifier,
                               FileChooser& chooser, AwardWindows& windows, std::filesystem::path& lastFolder,
                               QWidget* parent)
    : engine_(engine), text_(text), notifier_(notifier), chooser_(chooser), windows_(windows),
      lastFolder_(lastFolder), parent_(parent) {}

std::optional<std::filesystem::path> ImportCommands::chooseFile() {
    // Both imports open their file under the title of the ADIF import. The last folder moves to the file's
    // folder only when an import has run to its end.
    return chooser_.openFile(text_.toDisplay(engine_.texts()[kTextAdifImport]),
                             {QStringLiteral("ADI log files (*.ADI *.adi)"), QStringLiteral("All files (*)")},
                             lastFolder_);
}

// The database is captured by value, so the Begin callback does not depend on the caller's
// argument.
std::optional<AwardImportResult> ImportCommands::importAdif(AwardDatabase database) {
    return run(text_.toDisplay(engine_.texts()[kTextAdifImport]),
               [database](AwardImportRun& run, const std::filesystem::path& file,
                          AdifImportProgress& progress) { return run.beginAdif(database, file, progress); });
}

std::optional<AwardImportResult> ImportCommands::importLotwReport() {
    QString title = text_.toDisplay(engine_.texts()[kTextLotwReport]);
    // Ampersands in the text are Qt shortcut markers; they are removed so the window title shows
    // plain text.
    title.remove(QLatin1Char('&'));
    return run(title, [](AwardImportRun& run, const std::filesystem::path& file,
                         AdifImportProgress& progress) { return run.beginLotwReport(file, progress); });
}

// The progress window is built before begin because begin reports through it as its
// AdifImportProgress. A refused import never shows the window, and the window is placed over the
// main window only when there is a parent.
std::optional<AwardImportResult> ImportCommands::run(const QString& title, const Begin& begin) {
    const auto file = chooseFile();
    // No file chosen: nothing runs and lastFolder_ is left as it was.
    if (!file)
        return std::nullopt;
    const AwardImportContext context{engine_.dataFolder(),   engine_.parts().dxcc(),
                                     engine_.parts().iota(), notifier_,
                                     engine_.texts(),        lastFolder_};
    QsoEntityResolver resolver(engine_.parts().resolver());
    AwardImportRun importRun(context, &resolver);
    ImportProgressWindow window(
        engine_.texts(), text_, title, [this](AwardDatabase d) { rebuildGrid(d); }, parent_);
    // A non-empty result from begin means the import was refused.
    if (auto refused = begin(importRun, *file, window)) {
        // The checks have shown their message; a file that cannot be read has none of its own.
        if (refused->status == ImportStatus::CannotOpen)
            notifier_.show(BoxKind::Error, refused->error);
        return refused;
    }
    if (parent_)
        placeOverMainWindow(window, *parent_);
    // Blocks until the window closes; nullopt when the operator cancelled.
    return window.runModal(importRun);
}

// Refreshes only a window that exists. DXCC refreshes the DXCC window's model, and every other
// database refreshes the IOTA window.
void ImportCommands::rebuildGrid(AwardDatabase database) {
    if (database == AwardDatabase::Dxcc) {
        if (DxccWindow* w = windows_.dxccWindow())
            w->model().refresh();
    } else if (IotaWindow* w = windows_.iotaWindow()) {
        w->refresh();
    }
}

} // namespace veluna
