// The "Export all settings" dialog: the file it writes is the file of the command line's export.

#include "SettingsExportDialog.h"
#include "ByteText.h"
#include "CommandLine.h"
#include "CommandLineRunner.h"
#include "FileChooser.h"
#include "MainWindowFixture.h"
#include "RecordingNotifier.h"
#include "WindowShot.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <sstream>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Answers the save dialog with the prepared file (none: cancelled) and keeps what it was shown.
class SaveChooser : public FileChooser {
public:
    // Returned by every saveFile call; std::nullopt stands for the operator cancelling the save
    // dialog.
    std::optional<std::filesystem::path> answer;
    // Appended to on every call, unlike the fields below, so value(0) is the title of the first
    // save dialog in the test.
    QStringList title;
    QStringList filters;
    QString suffix;
    std::filesystem::path openedIn;

    std::optional<std::filesystem::path> openFile(const QString&, const QStringList&,
                                                  const std::filesystem::path&) override {
        // The export dialog only saves, so any call here fails the test.
        ADD_FAILURE() << "no file is opened";
        return std::nullopt;
    }
    std::optional<std::filesystem::path> saveFile(const QString& t, const QStringList& f, const QString& s,
                                                  const std::filesystem::path& folder) override {
        title << t;
        filters = f;
        suffix = s;
        openedIn = folder;
        return answer;
    }
};

class SettingsExportDialogTest : public MainWindowFixture {
protected:
    TempDir out;
    SaveChooser chooser;
    RecordingNotifier notifier;
    ByteText text;
    // Handed to the dialog as the folder the save dialog starts in; the tests expect a successful
    // save to set it to the file's folder and a failed save to leave it unchanged.
    std::filesystem::path lastFolder = "/somewhere/before";
    std::unique_ptr<SettingsExportDialog> dialog;

    void SetUp() override {
        MainWindowFixture::SetUp();
        // The dialog gets the chooser, notifier and lastFolder above, so each test drives it
        // without real file dialogs or message boxes.
        dialog = std::make_unique<SettingsExportDialog>(window->engine().store(), chooser, lastFolder,
                                                        notifier, window->engine().texts(), text);
    }

    // The file that `veluna --export-settings` writes from the same store.
    std::string commandLineExport(bool older) {
        // Writes its own file cli.reg in out, so it never touches the dialog's file it is compared
        // with; each call replaces the previous cli.reg.
        std::vector<std::string> args{"--export-settings",
                                      (out / "cli.reg").string(),
                                      "--store",
                                      (dir / "settings.sqlite").string(),
                                      "--data",
                                      dir.path().string()};
        // --reg4 asks for the older form, matching the dialog's older choice.
        if (older)
            args.push_back("--reg4");
        const ParseResult parsed = parseCommandLine(args);
        EXPECT_TRUE(parsed.line) << parsed.error;
        std::ostringstream sink, errors;
        EXPECT_EQ(runCommandLine(*parsed.line, sink, errors, nullptr), kExitOk) << errors.str();
        return readBytes(out / "cli.reg");
    }
};

TEST_F(SettingsExportDialogTest, TheDialogWritesTheFileOfTheCommandLineInBothForms) {
    struct Case {
        const char* what;
        bool older;
        const char* fileName;
        const char* start; // the first bytes of the file
    };
    const Case cases[] = {
        {"Unicode", false, "unicode.reg", "\xff\xfeW\0i\0n\0"},
        {"older form", true, "older.reg", "REGEDIT4\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so the check below sees only this case's boxes.
        notifier.clear();
        dialog->open();
        EXPECT_TRUE(dialog->unicodeChoice().isChecked()); // every opening starts from the Unicode form
        EXPECT_FALSE(dialog->saveButton().isEnabled());
        if (c.older)
            dialog->olderChoice().click();
        // Set before browsing, since the browse click asks the chooser and takes its answer as the
        // file.
        chooser.answer = out / c.fileName;
        dialog->browseButton().click();
        // lastFolder is read at the time of each call: the first case expects /somewhere/before,
        // the second the out folder that the first save left in it.
        EXPECT_EQ(chooser.openedIn, lastFolder);
        EXPECT_EQ(chooser.suffix, "reg");
        // The chosen form's file type comes first.
        EXPECT_EQ(chooser.filters.value(0),
                  c.older ? "Registry file, older form (*.reg)" : "Registry file, Unicode (*.reg)");
        EXPECT_EQ(dialog->fileField().text(), displayPath(out / c.fileName));
        // ASSERT stops the case here, so a disabled button never leads to reading a file that was
        // never written.
        ASSERT_TRUE(dialog->saveButton().isEnabled());
        dialog->saveButton().click();

        EXPECT_EQ(notifier.shown(), (std::vector<Box>{{BoxKind::Information, "Completed."}}));
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(lastFolder, out.path());
        const std::string written = readBytes(out / c.fileName);
        // The length is given explicitly because the Unicode start holds zero bytes that would end
        // a C string early: 8 bytes for Unicode, 10 for the older form.
        const std::string start(c.start, c.older ? 10 : 8);
        EXPECT_EQ(written.substr(0, start.size()), start);
        // The command line runs only now, after the dialog wrote its file, and every byte must
        // match.
        EXPECT_EQ(written, commandLineExport(c.older));
    }
    EXPECT_EQ(chooser.title.value(0), "Export all settings");
}

TEST_F(SettingsExportDialogTest, AFileThatCannotBeWrittenIsReportedAndNothingElseChanges) {
    dialog->open();
    // The folder does not exist, so creating the file fails.
    chooser.answer = out / "no such folder" / "settings.reg";
    dialog->browseButton().click();
    dialog->saveButton().click();
    ASSERT_EQ(notifier.shown().size(), 1u);
    EXPECT_EQ(notifier.shown()[0].kind, BoxKind::Error);
    // rfind at position 0 tests only that the text starts with this line; whatever follows may
    // vary.
    EXPECT_EQ(notifier.shown()[0].text.rfind("Unable to create the file.\n", 0), 0u)
        << notifier.shown()[0].text;
    EXPECT_TRUE(dialog->isVisible()); // the operator can choose another file
    EXPECT_EQ(lastFolder, "/somewhere/before");
    EXPECT_FALSE(std::filesystem::exists(out / "no such folder"));

    // A save dialog called off keeps the file chosen before.
    chooser.answer.reset();
    dialog->browseButton().click();
    // The cancelled save dialog returned nullopt, and the dialog keeps the earlier path.
    EXPECT_EQ(dialog->file(), out / "no such folder" / "settings.reg");
    dialog->cancelButton().click();
    EXPECT_FALSE(dialog->isVisible());
    // Cancelling shows no box, so the count stays at the single error.
    EXPECT_EQ(notifier.shown().size(), 1u);
}

TEST_F(SettingsExportDialogTest, TheToolsEntryOpensTheDialog) {
    // The entry is found by its object name, so renaming it breaks this test.
    auto* entry = window->findChild<QAction*>(QStringLiteral("exportSettings"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    auto* shown = window->findChild<SettingsExportDialog*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->windowTitle(), "Export all settings");
    // Closed so the dialog is not left open after the test.
    shown->cancelButton().click();
}

TEST_F(SettingsExportDialogTest, SettingsExportWindowShot) {
    dialog->open();
    chooser.answer = out / "settings.reg";
    dialog->browseButton().click();
    // Taken with a file chosen, so the shot shows the filled field and the enabled Save button.
    saveWindowShot(*dialog, QStringLiteral("settings-export"));
    dialog->cancelButton().click();
}

} // namespace
