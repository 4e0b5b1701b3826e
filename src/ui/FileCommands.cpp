/*
 * Carries out the main window's file commands over the engine: send a file, start or stop a
 * capture, save the shown window and clear it. The chooser asks for file names, starting in
 * lastFolder_, a reference shared with the caller, and the notifier shows errors and questions.
 * The hooks supply the current terminal, the shown view, the status line and window placement. A
 * command that succeeds passes its file to chosen. Language entries are read by index and
 * converted with text_ before they reach the widgets.
 */
#include "FileCommands.h"

#include "Connections.h"
#include "Engine.h"
#include "FileChooser.h"
#include "SendFileProgress.h"
#include "ViewSaver.h"

#include <QWidget>

namespace veluna {

namespace {

// The suffix a capture or saved window file gets when its name is typed without one.
const QString kTextSuffix = QStringLiteral("TXT");
// Index into the language texts of the message for a file that cannot be read.
constexpr int kTextCannotRead = 323;

} // namespace

FileCommands::FileCommands(Engine& engine, const ByteText& text, UserNotifier& notifier, FileChooser& chooser,
                           QWidget* progressParent, std::filesystem::path& lastFolder, FileCommandHooks hooks)
    : engine_(engine), text_(text), notifier_(notifier), chooser_(chooser), progressParent_(progressParent),
      lastFolder_(lastFolder), hooks_(std::move(hooks)) {}

// Language entry line, converted from the texts' bytes for display.
QString FileCommands::lang(int line) const {
    return text_.toDisplay(engine_.texts()[line]);
}

void FileCommands::sendFile() {
    // "*" rather than "*.*": on this system a file name need not have a dot.
    const auto file = chooser_.openFile(lang(41), {lang(42) + " (*.txt)", lang(44) + " (*)"}, lastFolder_);
    if (!file)
        return;
    // The terminal is read before the progress window runs, so the file goes to the terminal that
    // was current when the command began.
    const int terminal = hooks_.currentTerminal();
    SendFileProgress window(engine_.texts(), text_, *file, progressParent_);
    // The placement hook is optional; when it is empty the window keeps its own position.
    if (hooks_.placeWindow)
        hooks_.placeWindow(window);
    const TransferResult result = window.run(engine_.connections().sender(), terminal);
    // When the file was opened it counts as chosen; otherwise the error names only the file name,
    // not the folder, with result.error on a second line.
    if (result.opened) {
        chosen(*file);
        return;
    }
    // Nothing was sent: the file's name as the window gives it for a file it cannot read, and why.
    notifier_.show(BoxKind::Error,
                   engine_.texts()[kTextCannotRead] + ": " + file->filename().string() + "\n" + result.error);
}

void FileCommands::toggleCapture() {
    CaptureFiles& captures = engine_.connections().captures();
    const int terminal = hooks_.currentTerminal();
    // An active capture is stopped, and the status line is updated only when StopCapture reports
    // success; otherwise a file is asked for and a capture is started.
    if (captures.active(terminal)) {
        if (captures.StopCapture(terminal))
            hooks_.showStatus(text_.toDisplay(engine_.parts().pipeline().state().info(hooks_.shownView())));
        return;
    }
    const auto file = chooser_.saveFile(lang(45), {lang(42) + " (*.txt)"}, kTextSuffix, lastFolder_);
    if (!file)
        return;
    // A capture that does not start shows the same message as a window file that cannot be
    // created.
    if (!captures.StartCapture(terminal, *file)) {
        notifier_.show(BoxKind::Error, engine_.texts()[318]);
        return;
    }
    hooks_.showStatus(text_.toDisplay(CaptureFiles::statusText(engine_.texts(), engine_.settings(), *file)));
    chosen(*file);
}

void FileCommands::saveWindow() {
    const LineView& view = engine_.parts().view(hooks_.shownView());
    // An empty view is reported before any file is asked for.
    if (view.rowCount() <= 1 && view.text(0).empty()) {
        notifier_.show(BoxKind::Error, engine_.texts()[317]);
        return;
    }
    const auto file = chooser_.saveFile(lang(46), {lang(42) + " (*.txt)"}, kTextSuffix, lastFolder_);
    if (!file)
        return;
    // The rows are taken as they are now: lines kept arriving while the dialog was open.
    switch (saveView(view, *file)) {
    // Empty means the view was emptied while the dialog was open.
    case SaveViewResult::Saved:
        chosen(*file);
        break;
    case SaveViewResult::Empty:
        notifier_.show(BoxKind::Error, engine_.texts()[317]);
        break;
    case SaveViewResult::CannotCreate:
        notifier_.show(BoxKind::Error, engine_.texts()[318]);
        break;
    }
}

// The LOTW question is the DX question with its first "DX" replaced by "LOTW"; when there is no
// "DX" it is used unchanged. Views not listed get the general question.
std::string FileCommands::clearQuestion(ViewId view) const {
    const LanguageText& t = engine_.texts();
    switch (view) {
    case ViewId::DX:
        return t[48];
    case ViewId::LOTW: {
        std::string q = t[48];
        if (const auto at = q.find("DX"); at != std::string::npos)
            q.replace(at, 2, "LOTW");
        return q;
    }
    case ViewId::Alarm:
        return t[49];
    default:
        return t[47];
    }
}

void FileCommands::clearWindow() {
    const ViewId shown = hooks_.shownView();
    // A declined question leaves the view untouched.
    if (!notifier_.ask(BoxKind::Question, clearQuestion(shown)))
        return;
    EngineParts& parts = engine_.parts();
    parts.view(shown).clear();
    // An empty view is at its end: the rows that come follow the newest one again.
    parts.holdFlag(shown) = false;
}

} // namespace veluna
