// The script manager, its new-name dialog and the script editor over a real scripts folder in a temporary
// data folder, with the shipped English texts.

#include "ByteText.h"
#include "LanguageFile.h"
#include "LanguageText.h"
#include "NewScriptNameDialog.h"
#include "RecordingNotifier.h"
#include "ScriptEditorWindow.h"
#include "ScriptFolder.h"
#include "ScriptManagerWindow.h"
#include "TempDir.h"
#include "WholeFile.h"
#include "WindowShot.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

using Button = ScriptManagerWindow::Button;

// A login script with CRLF line ends: a TERM line first, then a comment line, TX and RX lines, and
// one empty line. The editor tests show that the comment and the empty line give no grid rows.
const std::string kLogin = "TERM 3\r\n"
                           "# the node of the club\r\n"
                           "TX ESC C 192.0.2.10:7300\r\n"
                           "RX login:\r\n"
                           "\r\n"
                           "TX NOCALL\r\n"
                           "RX assword\r\n"
                           "TX secret\r\n";

// Each test gets a temporary data folder with an empty scripts folder. The texts are read from the
// English language file in the data folder. The manager runs scripts by recording their names, and
// the name dialog's beep only counts.
class ScriptWindowsTest : public ::testing::Test {
protected:
    TempDir data;
    LanguageText texts;
    ByteText text;
    RecordingNotifier notifier;
    // Declared before manager, so the manager, which is given a reference to the folder, is
    // destroyed first.
    std::unique_ptr<ScriptFolder> folder;
    // Names passed to the manager's run callback, in call order.
    std::vector<std::string> ran;
    // How many times the name dialog refused a key or a paste.
    int beeps = 0;
    std::unique_ptr<ScriptManagerWindow> manager;

    void SetUp() override {
        const auto language = readWholeFile(std::filesystem::path(VELUNA_DATA) / "VLNMSG83.ENU");
        // Fails the setup when the language file cannot be read or parsed; the expected captions
        // and messages below come from it.
        ASSERT_TRUE(language && readLanguageEntries(*language, texts));
        std::filesystem::create_directories(data / "scripts");
        folder = std::make_unique<ScriptFolder>(data.path(), texts, notifier);
        manager = std::make_unique<ScriptManagerWindow>(
            *folder, [this](const std::string& name) { ran.push_back(name); }, texts, text, notifier);
        // Counts the dialog's beeps so tests can check that each refused key beeps exactly once.
        manager->nameDialog().setRefusalBeep([this] { ++beeps; });
    }

    std::filesystem::path script(const std::string& name) const { return data.path() / "scripts" / name; }
    void write(const std::string& name, const std::string& bytes) const { writeBytes(script(name), bytes); }

    // Selects a script by finding its index in names() and choosing that list row. This relies on
    // the list rows being in the same order as names(). If the name is missing, the ASSERT ends
    // only this helper, and the test goes on with no selection.
    void select(const std::string& name) {
        const std::vector<std::string> names = manager->names();
        const auto at = std::find(names.begin(), names.end(), name);
        ASSERT_NE(at, names.end()) << name;
        manager->list().setCurrentRow(static_cast<int>(at - names.begin()));
    }
    NewScriptNameDialog& dialog() { return manager->nameDialog(); }
    QLineEdit& nameField() { return dialog().nameField(); }
    ScriptEditorWindow& editor() { return manager->editor(); }

    // Opens the editor on a script through the manager.
    void edit(const std::string& name) {
        // Opening the manager rereads the folder, so a script written just before is listed.
        manager->open();
        select(name);
        manager->button(Button::Edit).click();
    }
    // Types into the text cell of a row as the operator does: the first key opens the cell, the others go to
    // the cell's field; Enter ends the typing when asked to.
    void typeIntoCell(int row, const QString& typed, bool enter) {
        QTableWidget& grid = editor().grid();
        grid.setCurrentCell(row, 1);
        QTest::keyClick(&grid, typed[0].toLatin1());
        QWidget* cell = grid.indexWidget(grid.currentIndex());
        ASSERT_NE(cell, nullptr);
        QTest::keyClicks(cell, typed.mid(1));
        if (enter) {
            QTest::keyClick(cell, Qt::Key_Return);
            QCoreApplication::processEvents(); // the grid takes the text after the key
        }
    }
    // The text column (column 1) of every grid row, empty rows included.
    std::vector<std::string> textCells() {
        std::vector<std::string> cells;
        for (int row = 0; row < editor().grid().rowCount(); ++row)
            cells.push_back(editor().grid().item(row, 1)->text().toStdString());
        return cells;
    }
};

TEST_F(ScriptWindowsTest, ListsTheScriptsOfTheFolderInTheFoldersOrder) {
    for (const char* name : {"zulu", "login", "Alpha-2"})
        write(name, "TX hello\r\n");
    // A folder inside the scripts folder must not be listed as a script.
    std::filesystem::create_directory(script("not-a-script"));
    manager->open();
    EXPECT_TRUE(manager->isVisible());
    // The manager shows the folder's own order; sorting a copy below checks only which names are
    // there.
    EXPECT_EQ(manager->names(), folder->list());
    std::vector<std::string> sorted = manager->names();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"Alpha-2", "login", "zulu"}));
    for (int row = 0; row < manager->list().count(); ++row)
        EXPECT_EQ(manager->list().item(row)->text().toStdString(), manager->names()[row]);
    // Nothing is selected right after opening.
    EXPECT_TRUE(manager->selectedName().empty());

    EXPECT_EQ(manager->windowTitle().toStdString(), "Script manager");
    // Captions come from the language file, with & marking each button's keyboard shortcut.
    const std::pair<Button, const char*> captions[] = {
        {Button::Run, "&Run"},   {Button::New, "&New"},       {Button::Copy, "C&opy"},
        {Button::Edit, "&Edit"}, {Button::Delete, "&Delete"}, {Button::Close, "&Close"}};
    for (const auto& [button, caption] : captions)
        EXPECT_EQ(manager->button(button).text().toStdString(), caption);

    // Opened again, the list is read again: a script added meanwhile shows, nothing twice.
    write("added", "");
    manager->open();
    EXPECT_EQ(manager->names(), folder->list());
    // Three earlier scripts plus the new one: reopening rebuilt the list instead of appending to
    // it.
    EXPECT_EQ(manager->list().count(), 4);
}

TEST_F(ScriptWindowsTest, NewRefusesOtherKeysOneByOneAndCreatesTheEmptyScriptInItsPlace) {
    for (const char* name : {"zulu", "login", "alpha"})
        write(name, "TX hello\r\n");
    manager->open();
    const std::vector<std::string> before = manager->names();
    manager->button(Button::New).click();
    ASSERT_TRUE(dialog().isVisible());
    EXPECT_EQ(dialog().windowTitle().toStdString(), "New script: enter its name");
    EXPECT_EQ(dialog().okButton().text().toStdString(), "OK");
    EXPECT_EQ(dialog().cancelButton().text().toStdString(), "&Cancel");

    QTest::keyClicks(&nameField(), "new");
    // Each refused key beeps once and leaves "new" unchanged.
    for (char refused : {' ', '.', '/', '*', '\\'}) {
        const int heard = beeps;
        QTest::keyClick(&nameField(), refused);
        EXPECT_EQ(beeps, heard + 1) << "'" << refused << "'";
        EXPECT_EQ(nameField().text().toStdString(), "new") << "'" << refused << "'";
    }
    // The caret keys and erasing work without a beep.
    const int heard = beeps;
    // Traced: Home then Delete turns "new" into "ew"; Right passes the e; X gives "eXw"; Backspace
    // removes the X; End, then the suffix, gives "ew-One_2".
    QTest::keyClick(&nameField(), Qt::Key_Home);
    QTest::keyClick(&nameField(), Qt::Key_Delete);
    QTest::keyClick(&nameField(), Qt::Key_Right);
    QTest::keyClicks(&nameField(), "X");
    QTest::keyClick(&nameField(), Qt::Key_Backspace);
    QTest::keyClick(&nameField(), Qt::Key_End);
    QTest::keyClicks(&nameField(), "-One_2");
    EXPECT_EQ(beeps, heard);
    EXPECT_EQ(nameField().text().toStdString(), "ew-One_2");

    dialog().okButton().click();
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(notifier.boxes().empty());
    ASSERT_TRUE(std::filesystem::exists(script("ew-One_2")));
    // A new script starts as an empty file.
    EXPECT_EQ(readBytes(script("ew-One_2")), "");
    // In the list before the first name that is not smaller, as listed, and selected.
    std::vector<std::string> expected = before;
    // Expected position: before the first listed name that compares greater or equal as a
    // std::string, so the list is not sorted again.
    expected.insert(
        std::find_if(expected.begin(), expected.end(), [](const std::string& n) { return n >= "ew-One_2"; }),
        "ew-One_2");
    EXPECT_EQ(manager->names(), expected);
    EXPECT_EQ(manager->selectedName(), "ew-One_2");
}

// Around one listed script the places are certain; capitals come before small letters.
TEST_F(ScriptWindowsTest, ANewNameGoesBeforeTheFirstListedNameNotSmaller) {
    struct Case {
        const char* name;
        int row;
    };
    // Against the one script "login": "Zulu" and "LOGIN" sort before it because capitals come
    // first, "logim" is smaller at its last letter, and "login_2" and "m" are greater.
    const Case cases[] = {{"Zulu", 0}, {"logim", 0}, {"login_2", 1}, {"m", 1}, {"LOGIN", 0}};
    write("login", "");
    for (const Case& c : cases) {
        manager->open();
        manager->button(Button::New).click();
        QTest::keyClicks(&nameField(), c.name);
        // Return accepts the dialog as OK does.
        QTest::keyClick(&nameField(), Qt::Key_Return);
        EXPECT_FALSE(dialog().isVisible()) << c.name;
        EXPECT_EQ(manager->list().currentRow(), c.row) << c.name;
        EXPECT_EQ(manager->selectedName(), c.name);
        EXPECT_EQ(manager->list().count(), 2) << c.name;
        // Each new script is removed again so that the next case again sees only "login".
        std::filesystem::remove(script(c.name));
    }
}

TEST_F(ScriptWindowsTest, AnExistingNameIsSaidAndTheDialogStaysOpen) {
    write("login", kLogin);
    manager->open();
    manager->button(Button::New).click();
    QTest::keyClicks(&nameField(), "login");
    dialog().okButton().click();
    // The error box is shown, no file is created, and the existing script keeps its bytes.
    EXPECT_EQ(notifier.shown(),
              (std::vector<Box>{{BoxKind::Error, "A script with this name already exists."}}));
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(nameField().text().toStdString(), "login");
    EXPECT_EQ(manager->names(), (std::vector<std::string>{"login"}));
    EXPECT_EQ(readBytes(script("login")), kLogin);

    QTest::keyClicks(&nameField(), "2");
    // The keypad Enter key accepts as well; "login2" is a new name, so it is created.
    QTest::keyClick(&nameField(), Qt::Key_Enter);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(manager->names(), (std::vector<std::string>{"login", "login2"}));
}

TEST_F(ScriptWindowsTest, OkNeedsANameAndAPasteBringsNoOtherCharacter) {
    manager->open();
    manager->button(Button::New).click();
    EXPECT_FALSE(dialog().okButton().isEnabled());
    // With the field empty, OK is disabled and Return does nothing.
    QTest::keyClick(&nameField(), Qt::Key_Return); // nothing to take
    EXPECT_TRUE(dialog().isVisible());
    QTest::keyClicks(&nameField(), "a");
    EXPECT_TRUE(dialog().okButton().isEnabled());
    QTest::keyClick(&nameField(), Qt::Key_Backspace);
    EXPECT_FALSE(dialog().okButton().isEnabled());

    QClipboard* clipboard = QGuiApplication::clipboard();
    // A paste holding a space, a dot, a slash or a letter outside ASCII is refused whole. No part
    // of it gets into the field, which stays empty.
    for (const char* refused : {"my node", "node.cfg", "../x", "Köln"}) {
        clipboard->setText(QString::fromUtf8(refused));
        QTest::keyClick(&nameField(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(nameField().text().toStdString(), "") << refused;
    }
    // Letters, digits, '-' and '_' make a paste that is taken whole.
    clipboard->setText(QStringLiteral("Node-7_b"));
    QTest::keyClick(&nameField(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(nameField().text().toStdString(), "Node-7_b");

    // Cancel creates nothing; the next New starts with an empty field.
    dialog().cancelButton().click();
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(folder->list().empty());
    manager->button(Button::New).click();
    // The field was cleared, not kept from the cancelled dialog.
    EXPECT_EQ(nameField().text().toStdString(), "");
}

// Copy duplicates the file byte for byte, comment and empty line included, and selects the copy.
TEST_F(ScriptWindowsTest, CopyGivesTheNewScriptTheSameLines) {
    write("login", kLogin);
    manager->open();
    select("login");
    manager->button(Button::Copy).click();
    ASSERT_TRUE(dialog().isVisible());
    QTest::keyClicks(&nameField(), "login-copy");
    dialog().okButton().click();
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(readBytes(script("login-copy")), kLogin);
    EXPECT_EQ(readBytes(script("login")), kLogin);
    EXPECT_EQ(manager->names(), (std::vector<std::string>{"login", "login-copy"}));
    EXPECT_EQ(manager->selectedName(), "login-copy");
}

TEST_F(ScriptWindowsTest, DeleteAsksAndDeletesOnlyOnYes) {
    // Rounds run with a No answer, then a Yes answer. The script is written again each round, so
    // the Yes round has something to delete.
    for (bool yes : {false, true}) {
        write("login", kLogin);
        notifier.clear();
        // The notifier's reply to the question box.
        notifier.answer = yes;
        manager->open();
        select("login");
        manager->button(Button::Delete).click();
        EXPECT_EQ(notifier.asked(), (std::vector<Box>{{BoxKind::Question, "Delete the script login?"}}));
        EXPECT_EQ(std::filesystem::exists(script("login")), !yes);
        EXPECT_EQ(manager->names(), yes ? std::vector<std::string>{} : std::vector<std::string>{"login"});
    }
}

TEST_F(ScriptWindowsTest, RunStartsTheSelectedScriptAndTheButtonsWaitForASelection) {
    write("login", kLogin);
    manager->open();
    // With no script selected, these four buttons do nothing at all: no run, no dialog, no editor,
    // no message.
    for (Button needsOne : {Button::Run, Button::Copy, Button::Edit, Button::Delete})
        manager->button(needsOne).click();
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_FALSE(editor().isVisible());
    EXPECT_TRUE(notifier.boxes().empty());
    EXPECT_TRUE(std::filesystem::exists(script("login")));

    select("login");
    manager->button(Button::Run).click();
    EXPECT_EQ(ran, std::vector<std::string>{"login"});
}

TEST_F(ScriptWindowsTest, WhileAScriptRunsOnlyCloseStaysEnabled) {
    write("login", kLogin);
    manager->open();
    select("login");
    // While a script runs, every button that could start, create, change or delete a script is
    // disabled.
    manager->setScriptRunning(true);
    for (Button b : {Button::Run, Button::New, Button::Copy, Button::Edit, Button::Delete}) {
        EXPECT_FALSE(manager->button(b).isEnabled()) << static_cast<int>(b);
        // A mouse click on a disabled button has no effect, so nothing runs or opens.
        QTest::mouseClick(&manager->button(b), Qt::LeftButton);
    }
    EXPECT_TRUE(manager->button(Button::Close).isEnabled());
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(notifier.boxes().empty());

    manager->setScriptRunning(false);
    for (Button b : {Button::Run, Button::New, Button::Copy, Button::Edit, Button::Delete})
        EXPECT_TRUE(manager->button(b).isEnabled()) << static_cast<int>(b);
    QTest::mouseClick(&manager->button(Button::Close), Qt::LeftButton);
    // Close hides the manager.
    EXPECT_FALSE(manager->isVisible());
}

TEST_F(ScriptWindowsTest, TheEditorShowsTheTerminalAndTheLinesOfTheScript) {
    write("login", kLogin);
    // The TERM line comes after other lines, "tx" is in small letters, and the RX text has extra
    // spaces around it.
    write("plain", "tx hello\r\nRX  there  \r\nTERM 2\r\n");
    edit("login");
    ASSERT_TRUE(editor().isVisible());
    EXPECT_EQ(editor().windowTitle().toStdString(), "Script editor [login]");
    // The first line "TERM 3" checks the box and selects terminal 3.
    EXPECT_TRUE(editor().terminalBox().isChecked());
    EXPECT_EQ(editor().terminalBox().text().toStdString(), "Run the script on terminal:");
    EXPECT_TRUE(editor().terminalChoice().isEnabled());
    EXPECT_EQ(editor().terminalChoice().currentText().toStdString(), "3");
    EXPECT_EQ(editor().saveButton().text().toStdString(), "&Save");
    EXPECT_EQ(editor().cancelButton().text().toStdString(), "&Cancel");
    // The comment line and the empty line of kLogin give no rows. The five remaining lines fill
    // the top rows, and the grid always has twelve rows, so seven stay empty.
    std::vector<std::string> expected = {"ESC C 192.0.2.10:7300", "login:", "NOCALL", "assword", "secret"};
    expected.resize(12);
    EXPECT_EQ(textCells(), expected);
    ASSERT_EQ(editor().grid().rowCount(), 12);
    for (int row = 0; row < 12; ++row) {
        const QTableWidgetItem* label = editor().grid().item(row, 0);
        // Row labels are fixed and alternate TX, RX starting with TX, whatever the file said; only
        // the text column can be edited.
        EXPECT_EQ(label->text().toStdString(), row % 2 == 0 ? "TX" : "RX") << row;
        EXPECT_FALSE(label->flags() & Qt::ItemIsEditable) << row;
        EXPECT_TRUE(editor().grid().item(row, 1)->flags() & Qt::ItemIsEditable) << row;
    }
    // Loading a script does not count as a change.
    EXPECT_FALSE(editor().modified());

    // A TERM line that is not the first one chooses nothing.
    ASSERT_TRUE(editor().save()); // closes, as Save does
    edit("plain");
    EXPECT_EQ(editor().windowTitle().toStdString(), "Script editor [plain]");
    EXPECT_FALSE(editor().terminalBox().isChecked());
    EXPECT_FALSE(editor().terminalChoice().isEnabled());
    expected = {"hello", "there"};
    expected.resize(12);
    // The small-letter "tx" line is still read, and the spaces around "there" are trimmed.
    EXPECT_EQ(textCells(), expected);
}

TEST_F(ScriptWindowsTest, EditedScriptIsSavedAndTheEditorCloses) {
    write("login", kLogin);
    edit("login");
    // Row 2 held NOCALL; the first key replaces it.
    typeIntoCell(2, "MYCALL", true); // replaces NOCALL
    // Up moves the choice from terminal 3 to terminal 2.
    QTest::keyClick(&editor().terminalChoice(), Qt::Key_Up);
    EXPECT_EQ(editor().terminalChoice().currentText().toStdString(), "2");
    EXPECT_TRUE(editor().modified());
    // Still being typed when Save is pressed without the focus leaving the cell, as its Alt+S does.
    typeIntoCell(6, "BYE", false);
    editor().saveButton().click();
    EXPECT_TRUE(notifier.boxes().empty());
    EXPECT_FALSE(editor().isVisible());
    EXPECT_FALSE(editor().modified());
    // Saved lines: a TERM line from the choice, then the non-empty rows in grid order with their
    // row labels. The comment line and the empty line of the file are gone.
    EXPECT_EQ(readBytes(script("login")), "TERM 2\r\n"
                                          "TX ESC C 192.0.2.10:7300\r\n"
                                          "RX login:\r\n"
                                          "TX MYCALL\r\n"
                                          "RX assword\r\n"
                                          "TX secret\r\n"
                                          "TX BYE\r\n");

    // Without the check box no TERM line; a cell emptied leaves its line out. Loaded again, the lines fill
    // the rows from the top, so BYE now sits in the sixth row, an RX row, and is saved as one.
    edit("login");
    // Reloaded, the six saved lines fill rows 0 to 5, so BYE moves from row 6 to row 5.
    EXPECT_EQ(editor().grid().item(5, 1)->text().toStdString(), "BYE");
    editor().terminalBox().click();
    EXPECT_FALSE(editor().terminalChoice().isEnabled());
    // A cell holding only a space counts as empty. Its line is left out, and the other rows keep
    // their labels.
    typeIntoCell(0, " ", true);
    ASSERT_TRUE(editor().save());
    EXPECT_EQ(readBytes(script("login")), "RX login:\r\nTX MYCALL\r\nRX assword\r\nTX secret\r\nRX BYE\r\n");
}

// A hand-written file of fourteen lines: the editor takes the first twelve and saves them with its own
// labels.
TEST_F(ScriptWindowsTest, TheGridsLabelsDecideWhatIsSaved) {
    std::string file;
    for (int i = 1; i <= 14; ++i)
        file += "TX line" + std::to_string(i) + "\r\n";
    write("long", file);
    edit("long");
    ASSERT_TRUE(editor().save());
    std::string expected;
    for (int i = 1; i <= 12; ++i)
        expected += std::string(i % 2 == 1 ? "TX" : "RX") + " line" + std::to_string(i) + "\r\n";
    EXPECT_EQ(readBytes(script("long")), expected);
}

// Each way of closing is tried after each kind of change, and the discard question is answered No,
// then Yes. Changes that leave the text as it was must close without asking, and the script file
// must never change.
TEST_F(ScriptWindowsTest, ClosingWithChangesAsksWhetherToDiscardThem) {
    enum class Way { CancelButton, Escape, CloseButton };
    struct Case {
        const char* what;
        std::function<void()> change;
        bool asks;
        Way way;
    };
    const Case cases[] = {
        {"nothing", [] {}, false, Way::CancelButton},
        {"Enter in a cell left as it was",
         [this] {
             QTableWidget& grid = editor().grid();
             grid.setCurrentCell(1, 1);
             // F2 opens the cell with its text kept, unlike typeIntoCell, so Return commits the
             // same text.
             QTest::keyClick(&grid, Qt::Key_F2);
             QWidget* cell = grid.indexWidget(grid.currentIndex());
             ASSERT_NE(cell, nullptr);
             QTest::keyClick(cell, Qt::Key_Return);
             QCoreApplication::processEvents();
         },
         false, Way::Escape},
        {"a cell typed", [this] { typeIntoCell(3, "Password:", true); }, true, Way::CancelButton},
        {"a cell being typed", [this] { typeIntoCell(8, "x", false); }, true, Way::CloseButton},
        {"the check box", [this] { editor().terminalBox().click(); }, true, Way::Escape},
        {"the choice", [this] { QTest::keyClick(&editor().terminalChoice(), Qt::Key_Down); }, true,
         Way::CloseButton},
    };
    write("login", kLogin);
    for (const Case& c : cases) {
        for (bool discard : {false, true}) {
            notifier.clear();
            notifier.answer = discard;
            edit("login");
            ASSERT_TRUE(editor().isVisible()) << c.what;
            c.change();
            // The Cancel button, Escape in the grid, or the window's own close.
            switch (c.way) {
            case Way::CancelButton:
                QTest::mouseClick(&editor().cancelButton(), Qt::LeftButton);
                break;
            case Way::Escape:
                QTest::keyClick(&editor().grid(), Qt::Key_Escape);
                break;
            case Way::CloseButton:
                editor().close();
                break;
            }
            if (c.asks) {
                EXPECT_EQ(notifier.asked(),
                          (std::vector<Box>{{BoxKind::Question, "Discard the changes made to this script?"}}))
                    << c.what;
                // No keeps the editor open with the changes; Yes closes it.
                EXPECT_EQ(editor().isVisible(), !discard) << c.what << " discard " << discard;
            } else {
                EXPECT_TRUE(notifier.asked().empty()) << c.what;
                EXPECT_FALSE(editor().isVisible()) << c.what;
            }
            EXPECT_EQ(readBytes(script("login")), kLogin) << c.what;
            // Closes an editor that a No answer kept open, so the next round's edit starts from
            // the file.
            if (editor().isVisible()) {
                notifier.answer = true;
                editor().close();
                ASSERT_FALSE(editor().isVisible()) << c.what;
            }
        }
    }
}

TEST_F(ScriptWindowsTest, AScriptThatCannotBeReadOrWrittenIsSaid) {
    write("login", kLogin);
    manager->open();
    select("login");
    // The file is removed after it was listed and selected, so the manager still offers it but
    // cannot read it.
    std::filesystem::remove(script("login"));
    manager->button(Button::Edit).click();
    EXPECT_EQ(notifier.shown(), (std::vector<Box>{{BoxKind::Error, "Unable to read the file"}}));
    // A script that cannot be read is not opened in the editor.
    EXPECT_FALSE(editor().isVisible());

    // The file's place taken by a folder: Save says so and the editor stays open with the changes.
    write("login", kLogin);
    notifier.clear();
    edit("login");
    typeIntoCell(0, "BYE", true);
    std::filesystem::remove(script("login"));
    // A folder with the script's name makes the write fail.
    std::filesystem::create_directory(script("login"));
    editor().saveButton().click();
    EXPECT_EQ(notifier.shown(), (std::vector<Box>{{BoxKind::Error, "Unable to write the script file."}}));
    EXPECT_TRUE(editor().isVisible());
    // After a failed save the editor keeps the change and still counts as modified.
    EXPECT_TRUE(editor().modified());
    EXPECT_EQ(editor().grid().item(0, 1)->text().toStdString(), "BYE");
}

// The windows as the operator sees them, with the example scripts that come with the program.
class ScriptWindowShotTest : public ScriptWindowsTest {
protected:
    // Adds every file shipped in the data folder's scripts folder, plus the club login script. The
    // shots show a realistic list; the tests below depend on "example-login" being among the
    // shipped scripts.
    void SetUp() override {
        ScriptWindowsTest::SetUp();
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(VELUNA_DATA) / "scripts"))
            std::filesystem::copy_file(entry.path(), script(entry.path().filename().string()));
        write("club-node", kLogin);
    }
};

TEST_F(ScriptWindowShotTest, ScriptManagerWindowShot) {
    manager->open();
    select("example-login");
    // Saves an image of the manager under the given name.
    saveWindowShot(*manager, QStringLiteral("script-manager"));
}

TEST_F(ScriptWindowShotTest, ScriptEditorWindowShot) {
    edit("example-login");
    ASSERT_TRUE(editor().isVisible());
    saveWindowShot(editor(), QStringLiteral("script-editor"));
}

TEST_F(ScriptWindowShotTest, NewScriptNameWindowShot) {
    manager->open();
    manager->button(Button::New).click();
    // A name using each kind of character the dialog accepts.
    QTest::keyClicks(&nameField(), "my-node_2");
    saveWindowShot(dialog(), QStringLiteral("new-script-name"));
}

} // namespace
