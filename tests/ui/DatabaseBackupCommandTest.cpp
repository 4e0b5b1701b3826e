/*
 * Tests the command that copies DXCC.DAT and IOTA.DAT from a data folder into a folder the user
 * picks. The fixture builds a fresh command on every run. It gives the command a scripted folder
 * chooser, a recording notifier, language texts that read "Text n", and a callback that returns
 * 1,000,000 for every path. It runs the command over a temporary data folder holding a 44-byte
 * DXCC.DAT and a 100-byte IOTA.DAT. `lastFolder` is handed in by reference, and the tests expect
 * it to follow the folder of a completed backup. The last two tests drive the real Qt folder
 * dialog and the main window's menu entry instead of the scripted chooser.
 */
#include "DatabaseBackupCommand.h"
#include "ByteText.h"
#include "FileChooser.h"
#include "FileDialogAnswer.h"
#include "LanguageText.h"
#include "MainWindowFixture.h"
#include "MessageBoxWatcher.h"
#include "RecordingNotifier.h"
#include "TempDir.h"

#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Answers the folder question with the prepared folder (none: cancelled) and keeps what it was asked.
class FolderChooser : public FileChooser {
public:
    // What chooseFolder returns; left empty, it answers like a cancelled dialog.
    std::optional<std::filesystem::path> answer;
    QStringList titles;
    std::vector<std::filesystem::path> openedIn;

    // The backup only asks for a folder, so any request to open or save a file fails the test.
    std::optional<std::filesystem::path> openFile(const QString&, const QStringList&,
                                                  const std::filesystem::path&) override {
        ADD_FAILURE() << "no file is opened";
        return std::nullopt;
    }
    std::optional<std::filesystem::path> saveFile(const QString&, const QStringList&, const QString&,
                                                  const std::filesystem::path&) override {
        ADD_FAILURE() << "no file is saved";
        return std::nullopt;
    }
    // Each call is recorded, so a test can check both the title shown and the folder the dialog
    // started in.
    std::optional<std::filesystem::path> chooseFolder(const QString& title,
                                                      const std::filesystem::path& folder) override {
        titles << title;
        openedIn.push_back(folder);
        return answer;
    }
};

class DatabaseBackupCommandTest : public ::testing::Test {
protected:
    TempDir data;
    TempDir target;
    FolderChooser chooser;
    RecordingNotifier notifier;
    LanguageText texts;
    ByteText text;
    std::filesystem::path lastFolder = "/somewhere/before";

    void SetUp() override {
        // Every entry is filled so that any box the command shows can be recognised by its number.
        // Entry 21 is then given the menu caption with its '&', and the tests expect the dialog
        // title without it: "Back up IOTA+DXCC DB".
        for (int n = 1; n <= LanguageText::kEntries; ++n)
            texts.set(n, "Text " + std::to_string(n));
        texts.set(21, "&Back up IOTA+DXCC DB");
        writeBytes(data / "DXCC.DAT", std::string(44, 'D'));
        writeBytes(data / "IOTA.DAT", std::string(100, 'I'));
    }
    // A new command is built each time, so only `lastFolder` carries state from one run to the
    // next.
    std::optional<BackupOutcome> run() {
        return DatabaseBackupCommand(
                   chooser, lastFolder, notifier, texts, text,
                   [](const std::filesystem::path&) { return std::optional<std::uintmax_t>(1'000'000); })
            .run(data.path());
    }
};

} // namespace

// With no answer prepared, the chooser cancels: the run gives nullopt, shows no box and leaves
// `lastFolder` as it was.
TEST_F(DatabaseBackupCommandTest, NoFolderChosenDoesNothing) {
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_EQ(chooser.titles, QStringList{"Back up IOTA+DXCC DB"});
    EXPECT_EQ(chooser.openedIn, std::vector<std::filesystem::path>{"/somewhere/before"});
    EXPECT_TRUE(notifier.boxes().empty());
    EXPECT_EQ(lastFolder, "/somewhere/before");
}

// A completed backup shows text 334 and then text 68, copies both files byte for byte and stores
// the chosen folder in `lastFolder`.
TEST_F(DatabaseBackupCommandTest, TheChosenFolderGetsTheCopiesAndOpensTheNextDialog) {
    chooser.answer = target.path();
    EXPECT_EQ(run(), BackupOutcome::Done);
    EXPECT_EQ(notifier.boxes(),
              (std::vector<Box>{{BoxKind::Information, "Text 334"}, {BoxKind::Information, "Text 68"}}));
    EXPECT_EQ(readBytes(target / "DXCC.DAT"), readBytes(data / "DXCC.DAT"));
    EXPECT_EQ(readBytes(target / "IOTA.DAT"), readBytes(data / "IOTA.DAT"));
    EXPECT_EQ(lastFolder, target.path());

    // Refused this time: nothing is copied, and the dialog still remembers the folder.
    std::filesystem::remove(target / "DXCC.DAT");
    // With the notifier refusing, the run stops with Cancelled, so the notifier's answer decides
    // whether the copy goes ahead.
    notifier.answer = false;
    EXPECT_EQ(run(), BackupOutcome::Cancelled);
    EXPECT_FALSE(std::filesystem::exists(target / "DXCC.DAT"));
    // The second dialog starts in the folder chosen by the first run, because `lastFolder` was
    // updated then.
    EXPECT_EQ(chooser.openedIn.back(), target.path());
}

// The hook runs once the real dialog is up. It records the folder the dialog started in, checks
// that the dialog is in folder mode, moves it to "usb" and accepts.
TEST_F(DatabaseBackupCommandTest, TheFolderDialogOpensInTheLastFolderAndGivesTheChosenOne) {
    QWidget parent;
    QtFileChooser dialogs(&parent);
    std::filesystem::create_directory(target / "usb");
    QString folder;
    whenDialogOpens([&](QFileDialog& d) {
        folder = d.directory().absolutePath();
        EXPECT_EQ(d.fileMode(), QFileDialog::Directory);
        d.setDirectory(displayPath(target / "usb"));
        QMetaObject::invokeMethod(&d, "accept");
    });
    const auto chosen = dialogs.chooseFolder("Back up", target.path());
    EXPECT_EQ(folder, displayPath(target.path()));
    ASSERT_TRUE(chosen.has_value());
    // The paths are compared in canonical form, because the dialog can return the same folder
    // spelled differently.
    EXPECT_EQ(std::filesystem::canonical(*chosen), std::filesystem::canonical(target / "usb"));

    // A rejected dialog must give no folder at all, not an empty path.
    whenDialogOpens([](QFileDialog& d) { d.reject(); });
    EXPECT_FALSE(dialogs.chooseFolder("Back up", target.path()).has_value());
}

class BackupFromMainWindowTest : public MainWindowFixture {};

// Goes through the "saveDatabases" action with the real dialog, which the hook points at a fresh
// temporary folder.
TEST_F(BackupFromMainWindowTest, TheToolsEntryCopiesBothDatabasesIntoTheChosenFolder) {
    QAction* entry = window->menuAction("saveDatabases");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    TempDir usb;
    whenDialogOpens([&](QFileDialog& d) {
        d.setDirectory(displayPath(usb.path()));
        QMetaObject::invokeMethod(&d, "accept");
    });
    MessageBoxWatcher boxes;
    entry->trigger();
    EXPECT_EQ(boxes.texts.size(), 2); // the confirmation and the end
    EXPECT_EQ(readBytes(usb / "DXCC.DAT"), readBytes(dir / "DXCC.DAT"));
    EXPECT_EQ(readBytes(usb / "IOTA.DAT"), readBytes(dir / "IOTA.DAT"));
}
