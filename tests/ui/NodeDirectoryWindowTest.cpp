// The node directory window over a started main window: editing rows, saving, the pie chart, and connecting
// terminals to cluster nodes on loopback.

#include "NodeDirectoryWindow.h"
#include "ByteText.h"
#include "ConnectionWindows.h"
#include "EngineParts.h"
#include "MainWindowFixture.h"
#include "MessageBoxWatcher.h"
#include "NodeDirectoryFile.h"
#include "RecordingNotifier.h"
#include "ServerTypePie.h"
#include "TTelnetRec.h"
#include "WindowShot.h"
#include "connections/NodeDirectoryTestSupport.h"

#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// A directory window of its own, whose questions a test answers.
class NodeDirectoryWindowTest : public MainWindowFixture {
protected:
    // Builds a directory window of its own on top of the fixture's started window. Its questions
    // go to the RecordingNotifier, so tests answer them without dialogs. It reads the current
    // terminal from the main window, and its last callback does nothing. It has to be built after
    // MainWindowFixture::SetUp, since it takes that window's engine.
    void SetUp() override {
        MainWindowFixture::SetUp();
        ownWindow = std::make_unique<NodeDirectoryWindow>(
            window->engine(), text, notifier, [this] { return window->currentTerminal(); }, [] {});
        directoryWindow = ownWindow.get();
    }
    // The own window is destroyed first, while the main window and the engine it was built on
    // still exist.
    void TearDown() override {
        ownWindow.reset();
        MainWindowFixture::TearDown();
    }
    NodeDirectory& directory() { return window->engine().parts().nodeDirectory(); }
    const LanguageText& texts() { return window->engine().texts(); }
    QTableView& grid() { return directoryWindow->grid(); }
    // The rows named, an empty name for an empty row (the loaded file holds the named ones, the window
    // inserted the empty ones), nothing modified.
    void names(const std::vector<std::string>& rows) {
        std::vector<TTelnetRec> records;
        for (const std::string& n : rows)
            if (!n.empty())
                records.push_back(node(n, "host-" + n));
        directory().assign(records);
        // base() of the reverse iterator points one past the last named entry. If all names are
        // empty it equals begin, and nothing is inserted.
        const auto lastNamed = std::find_if(rows.rbegin(), rows.rend(), [](auto& n) { return !n.empty(); });
        for (auto i = rows.begin(); i < lastNamed.base(); ++i)
            if (i->empty())
                directory().insertRow(static_cast<int>(i - rows.begin()) + 1);
        // Clears the flag so that each case's modified expectation reflects only the action under
        // test.
        directory().clearModified();
    }
    // The open cell editor.
    QWidget& editor() {
        // Only a visible QLineEdit inside the viewport counts as the open cell editor.
        for (QLineEdit* e : grid().viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return *e;
        // With no editor open the failure is recorded, and the grid is returned so the caller can
        // still go on.
        ADD_FAILURE() << "no cell is open";
        return grid();
    }
    std::vector<std::string> shownNames() {
        std::vector<std::string> r;
        for (int row = 0; row < grid().model()->rowCount(); ++row)
            r.push_back(grid().model()->index(row, 0).data().toString().toStdString());
        return r;
    }
    // row is one-based, as in the directory's records; column is a zero-based model column.
    void select(int row, int column = 0) { grid().setCurrentIndex(grid().model()->index(row - 1, column)); }
    // Types text into a cell as an operator does: the cell selected, the keys, Enter.
    void typeInto(int row, int column, const QString& keys) {
        directoryWindow->show();
        grid().setFocus();
        select(row, column);
        // The first key opens the cell, the others go to its editor.
        QTest::keyClicks(grid().viewport(), keys.left(1));
        QTest::keyClicks(&editor(), keys.mid(1));
        // Return commits the editor's text, just as it does for an operator.
        pressEnter();
    }
    void pressEnter() {
        QTest::keyClick(&editor(), Qt::Key_Return);
        QApplication::processEvents(); // the grid takes the text once the editor has closed
    }
    // Opens the window and processes events so the grid is painted, then grabs the viewport. It
    // samples the pixel two pixels left of the cell's right edge, on the cell's middle line.
    QColor shownColour(int row, int column) {
        directoryWindow->open();
        QApplication::processEvents();
        const QRect cell = grid().visualRect(grid().model()->index(row - 1, column));
        return grid().viewport()->grab().toImage().pixelColor(cell.right() - 2, cell.center().y());
    }
    // A port on loopback that nobody listens on.
    static quint16 closedPort() {
        // Listening with no port given takes any free loopback port. The server is destroyed on
        // return, so nothing listens on the returned port.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        return probe.serverPort();
    }

    ByteText text;
    RecordingNotifier notifier;
    std::unique_ptr<NodeDirectoryWindow> ownWindow;
    // Points at ownWindow here, but at the main window's own directory window in
    // NodeDirectoryConnectTest.
    NodeDirectoryWindow* directoryWindow = nullptr;
};

// The main window's directory window, as Ctrl+N opens it, following the connections' events.
class NodeDirectoryConnectTest : public NodeDirectoryWindowTest {
protected:
    // Calls MainWindowFixture::SetUp directly, skipping the own-window SetUp. ownWindow stays
    // null, so resetting it in TearDown does nothing.
    void SetUp() override {
        MainWindowFixture::SetUp();
        window->openNodeDirectory();
        directoryWindow = window->connectionWindows().nodeDirectory();
        ASSERT_NE(directoryWindow, nullptr);
    }
};

struct RowCase {
    const char* what;
    std::vector<std::string> before;
    int row;
    // action also names the button that the case clicks.
    const char* action; // "insert", "delete", "append", "sort"
    bool answer;        // the answer to the delete question
    std::vector<std::string> after;
    bool modified;
};

// Each case loads its names, selects the given one-based row and clicks the action's button. It
// then checks the shown names, the modified flag, and status field 1, which is the row count
// followed by texts()[161].
TEST_F(NodeDirectoryWindowTest, InsertDeleteAppendAndSortKeepEmptyRowsInTheirPlaces) {
    const std::vector<std::string> twelve = {"A", "B", "C", "", "", "", "", "", "", "", "", ""};
    const std::vector<std::string> thirteen = {"A", "B", "C", "D", "E", "F", "G",
                                               "H", "I", "J", "K", "L", "M"};
    // Pads with empty names to size, for example with({"B","C"}, 12) gives B, C and ten empty
    // strings.
    auto with = [](std::vector<std::string> v, std::size_t size) {
        v.resize(size);
        return v;
    };
    // Deleting in thirteen rows leaves twelve, while deleting in twelve keeps twelve. Sorting
    // already sorted rows does not mark the directory modified, and neither does a declined
    // delete.
    const RowCase cases[] = {
        {"insert before the second row",
         twelve,
         2,
         "insert",
         true,
         {"A", "", "B", "C", "", "", "", "", "", "", "", "", ""},
         true},
        {"delete in a directory of 12 rows", twelve, 1, "delete", true, with({"B", "C"}, 12), true},
        {"delete declined", twelve, 1, "delete", false, twelve, false},
        {"delete in a directory of 13 rows", thirteen, 13, "delete", true, with(thirteen, 12), true},
        {"append", twelve, 2, "append", true, with({"A", "B", "C"}, 13), true},
        {"sort within the runs between empty rows",
         {"kilo", "Alpha", "", "delta", "Bravo"},
         1,
         "sort",
         true,
         with({"Alpha", "kilo", "", "Bravo", "delta"}, 13),
         true}, // 12 loaded, one inserted
        {"sort of sorted rows", twelve, 1, "sort", true, twelve, false},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        names(c.before);
        notifier.answer = c.answer;
        select(c.row);
        directoryWindow->button(c.action).click();
        EXPECT_EQ(shownNames(), c.after);
        EXPECT_EQ(directory().DirectoryModified(), c.modified);
        EXPECT_EQ(directoryWindow->statusText(1).toStdString(),
                  std::to_string(c.after.size()) + " " + texts()[161]);
    }
    // Insert and Append leave the new row current, its name cell first.
    names(twelve);
    select(3, 2);
    directoryWindow->button("insert").click();
    EXPECT_EQ(grid().currentIndex(), grid().model()->index(2, 0));
    directoryWindow->button("append").click();
    EXPECT_EQ(grid().currentIndex(), grid().model()->index(13, 0));
}

// Insert before row 1 puts an empty row first. Delete asks exactly one question, texts()[162];
// afterwards A is first again, so the empty row was removed.
TEST_F(NodeDirectoryWindowTest, TheInsertAndDeleteKeysOfTheGrid) {
    names({"A", "B"});
    directoryWindow->show();
    grid().setFocus();
    select(1);
    QTest::keyClick(&grid(), Qt::Key_Insert);
    EXPECT_EQ(shownNames()[0], "");
    EXPECT_EQ(shownNames()[1], "A");
    QTest::keyClick(&grid(), Qt::Key_Delete);
    EXPECT_EQ(notifier.askedTexts(), (std::vector<std::string>{texts()[162]}));
    EXPECT_EQ(shownNames()[0], "A");
}

TEST_F(NodeDirectoryWindowTest, SaveKeepsThePreviousFileAsBakAndCountsTheServers) {
    // Two fixed-size records, one of type 'S' and one of type 'A', are written as the old file.
    const std::string before = std::string(node("GB7DXC", "gb7dxc.example", "7300", 'S').bytes()) +
                               std::string(node("OLD", "old.example", "", 'A').bytes());
    writeBytes(dir / "TELNET.DAT", before);
    NodeDirectoryFile file(dir.path(), notifier);
    ASSERT_TRUE(file.LoadNodeDirectory(directory()));
    // Slices are sorted by count in ascending order, so the largest type comes last.
    EXPECT_EQ(directoryWindow->pie().slices().back().label, "DXSpider"); // ascending, the largest last

    // Row 2 held OLD. It is renamed NEW, and typing a lower-case c into the type column stores
    // 'C'.
    typeInto(2, 0, "NEW");
    typeInto(2, 1, "c");
    ASSERT_TRUE(directory().DirectoryModified());
    directoryWindow->button("save").click();
    EXPECT_FALSE(directory().DirectoryModified());
    // Saving first keeps the previous file, byte for byte, as TELNET.BAK.
    EXPECT_EQ(readBytes(dir / "TELNET.BAK"), before);
    const std::string saved = readBytes(dir / "TELNET.DAT");
    // Exactly two records are written, and the second is the edited one.
    ASSERT_EQ(saved.size(), 2 * TTelnetRec::kSize);
    EXPECT_EQ(TTelnetRec::fromBytes(saved.substr(TTelnetRec::kSize)).name(), "NEW");
    EXPECT_EQ(TTelnetRec::fromBytes(saved.substr(TTelnetRec::kSize)).serverType(), 'C');
    // After the save the pie is counted again: the first record's type and the new 'C' type each
    // count 1, and every other slice counts 0.
    for (const ServerTypeSlice& s : directoryWindow->pie().slices())
        EXPECT_EQ(s.count, s.label == "DXSpider" || s.label == "clx" ? 1 : 0) << s.label;
    EXPECT_TRUE(notifier.boxes().empty());
}

// A type typed in lower case is stored in upper case. The whole row, not only the type cell, takes
// that type's colour.
TEST_F(NodeDirectoryWindowTest, EditingCellsCutsToTheFieldsAndRecoloursTheRowByItsType) {
    names({"A"});
    typeInto(1, 1, "a");
    EXPECT_EQ(directory().record(1).serverType(), 'A');
    EXPECT_EQ(grid().model()->index(0, 1).data().toString(), "A");
    EXPECT_EQ(shownColour(1, 0), QColor(0xFF, 0xD0, 0xD0));
    EXPECT_EQ(shownColour(1, 3), QColor(0xFF, 0xD0, 0xD0));

    typeInto(1, 1, "s");
    EXPECT_EQ(shownColour(1, 2), QColor(0xFF, 0xFF, 0xA0));
    // Clearing the type: a space, and the row is white again.
    directoryWindow->show();
    grid().setFocus();
    select(1, 1);
    // F2 opens the editor on the existing text. End then Backspace deletes the single type letter,
    // and the empty type is stored as a space.
    QTest::keyClick(grid().viewport(), Qt::Key_F2);
    QTest::keyClick(&editor(), Qt::Key_End);
    QTest::keyClick(&editor(), Qt::Key_Backspace);
    pressEnter();
    EXPECT_EQ(directory().record(1).serverType(), ' ');
    EXPECT_EQ(shownColour(1, 0), QColor(Qt::white));

    // Names are cut to 10 characters, so "ABCDEFGHIJKL" gives "ABCDEFGHIJ". Ports are cut to 5, so
    // "1234567" gives "12345". Both are cut in the record and in the shown cell.
    typeInto(2, 0, "ABCDEFGHIJKL");
    EXPECT_EQ(directory().record(2).name(), "ABCDEFGHIJ");
    EXPECT_EQ(grid().model()->index(1, 0).data().toString(), "ABCDEFGHIJ");
    typeInto(2, 3, "1234567");
    EXPECT_EQ(directory().record(2).port(), "12345");
}

TEST_F(NodeDirectoryWindowTest, TheConnectButtonFollowsTheTypedHost) {
    names({"A", ""});
    directoryWindow->show();
    grid().setFocus();
    select(2);
    EXPECT_FALSE(directoryWindow->button("connect").isEnabled()); // a row without a node
    select(2, 2);
    // The first key opens the cell editor, and the rest are typed into it.
    QTest::keyClicks(grid().viewport(), "1");
    QTest::keyClicks(&editor(), "0.0.0");
    EXPECT_FALSE(directoryWindow->button("connect").isEnabled());
    QTest::keyClicks(&editor(), ".1");
    EXPECT_TRUE(directoryWindow->button("connect").isEnabled());
    pressEnter();
    EXPECT_EQ(directory().record(2).host(), "10.0.0.1");
}

// The row's host and port are the loopback node's. The connection goes to terminal 2 because that
// terminal is shown, and success closes the directory window.
TEST_F(NodeDirectoryConnectTest, ConnectsTheCurrentTerminalToTheNodeOfTheRowAndCloses) {
    LoopbackNode cluster;
    const QStringList hostPort = cluster.address().split(':');
    directory().assign({node("NODE-A", hostPort[0].toStdString(), hostPort[1].toStdString(), 'S')});
    window->showTerminal(2);
    directoryWindow->open();
    select(1);
    EXPECT_EQ(directoryWindow->statusText(0).toStdString(), texts()[149]);
    directoryWindow->button("connect").click(); // returns once connected and a second has passed
    // The reference is read after the click; state is checked live, including after the later
    // disconnect.
    const TConnectionState& state = window->engine().connections().telnet().state(2);
    EXPECT_TRUE(cluster.connected());
    EXPECT_TRUE(state.Connected);
    EXPECT_EQ(state.NodeLabel, "  NODE-A");
    EXPECT_EQ(window->connectionLabel(), "  NODE-A");
    EXPECT_FALSE(directoryWindow->isVisible());

    // Opened again: the disconnect form, which follows the terminal shown; then the disconnect.
    directoryWindow->open();
    EXPECT_EQ(directoryWindow->button("connect").text().toStdString(), texts()[40]);
    EXPECT_EQ(directoryWindow->statusText(0).toStdString(), texts()[151] + " 127.0.0.1");
    window->showTerminal(3);
    EXPECT_EQ(directoryWindow->button("connect").text().toStdString(), texts()[39]);
    EXPECT_EQ(directoryWindow->statusText(0).toStdString(), texts()[149]);
    window->showTerminal(2);
    EXPECT_EQ(directoryWindow->statusText(0).toStdString(), texts()[151] + " 127.0.0.1");
    // The second click disconnects terminal 2 and returns both captions to the connect form.
    directoryWindow->button("connect").click();
    EXPECT_FALSE(state.Connected);
    EXPECT_EQ(directoryWindow->statusText(0).toStdString(), texts()[149]);
    EXPECT_EQ(directoryWindow->button("connect").text().toStdString(), texts()[39]);
}

// The script named after the row's node switches to terminal 3 and dials the loopback node. The
// connection therefore appears on terminal 3, not on terminal 2 that is shown, and not at the
// row's own host.
TEST_F(NodeDirectoryConnectTest, ADoubleClickRunsTheScriptOfTheNodesName) {
    LoopbackNode cluster;
    std::filesystem::create_directories(dir / "scripts");
    writeBytes(dir / "scripts" / "NODE-S", "TERM 3\r\nTX ESC C " + cluster.address().toStdString() + "\r\n");
    directory().assign({node("NODE-S", "192.0.2.1", "", 'A')}); // the script's node, not the row's
    window->showTerminal(2);
    directoryWindow->open();
    const QPoint at = grid().visualRect(grid().model()->index(0, 0)).center();
    // Click, double-click and release make the full mouse sequence of a real double-click on the
    // first row's name cell.
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid().viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cluster.connected(); }));
    const TConnectionState& state = window->engine().connections().telnet().state(3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return state.Connected; }));
    EXPECT_EQ(state.ReconnectScript, "NODE-S");
    EXPECT_FALSE(window->engine().connections().telnet().state(2).Connected);
}

// Nobody listens on the port, so the connect attempt is refused. The window stays open with the
// button usable, and terminal 4 keeps no label.
TEST_F(NodeDirectoryConnectTest, ARefusedPortSaysTheConnectionFailed) {
    directory().assign({node("SHUT", "127.0.0.1", std::to_string(closedPort()))});
    window->showTerminal(4);
    directoryWindow->open();
    select(1);
    directoryWindow->button("connect").click();
    EXPECT_EQ(directoryWindow->statusText(0).toStdString(), texts()[153]);
    EXPECT_TRUE(directoryWindow->button("connect").isEnabled());
    EXPECT_TRUE(directoryWindow->isVisible());
    EXPECT_FALSE(window->engine().connections().telnet().state(4).Connected);
    EXPECT_TRUE(window->engine().connections().telnet().state(4).NodeLabel.empty());
}

// With Interface 0, connecting terminal 1 only shows a message box. The watcher answers it inside
// the box's own event loop and records exactly one text.
TEST_F(NodeDirectoryConnectTest, TerminalOneOverTheTncOnlySaysSo) {
    window->engine().settings().Interface = 0;
    directory().assign({node("NODE-A", "127.0.0.1", "23")});
    window->showTerminal(1);
    directoryWindow->open();
    MessageBoxWatcher boxes;
    directoryWindow->button("connect").click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }));
    EXPECT_EQ(boxes.texts, QStringList{QString::fromStdString(texts()[156])});
}

TEST_F(NodeDirectoryWindowTest, TheCloseQuestionSavesDropsOrKeepsTheWindowOpen) {
    writeBytes(dir / "TELNET.DAT", std::string(node("KEEP", "keep.example").bytes()));
    NodeDirectoryFile(dir.path(), notifier).LoadNodeDirectory(directory());
    const std::string file = readBytes(dir / "TELNET.DAT");

    typeInto(1, 0, "EDITED");
    notifier.threeWayAnswer = Answer::Cancel;
    EXPECT_FALSE(directoryWindow->close());
    EXPECT_TRUE(directoryWindow->isVisible());
    EXPECT_EQ(notifier.askedTexts(), (std::vector<std::string>{texts()[155]}));

    notifier.threeWayAnswer = Answer::No;
    EXPECT_TRUE(directoryWindow->close());
    EXPECT_EQ(directory().record(1).name(), "KEEP");
    EXPECT_FALSE(directory().DirectoryModified());
    EXPECT_EQ(readBytes(dir / "TELNET.DAT"), file);

    typeInto(1, 0, "SAVED");
    notifier.threeWayAnswer = Answer::Yes;
    EXPECT_TRUE(directoryWindow->close());
    EXPECT_EQ(TTelnetRec::fromBytes(readBytes(dir / "TELNET.DAT")).name(), "SAVED");
    EXPECT_EQ(readBytes(dir / "TELNET.BAK"), file);
}

// Ctrl+N creates the main window's directory window and consumes the key, so the input line stays
// empty. The telnet button shows the same object again after close, so closing does not destroy
// it.
TEST_F(NodeDirectoryWindowTest, CtrlNAndTheTelnetButtonOpenTheDirectory) {
    ASSERT_EQ(window->connectionWindows().nodeDirectory(), nullptr);
    window->activateWindow();
    key(window->inputLine(1), Qt::Key_N, Qt::ControlModifier);
    NodeDirectoryWindow* opened = window->connectionWindows().nodeDirectory();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(opened->grid().model()->headerData(1, Qt::Horizontal).toString(), "Srv");
    EXPECT_EQ(window->inputLine(1).text(), ""); // the key went no further
    opened->close();
    window->menuAction("telnetButton")->trigger();
    EXPECT_TRUE(opened->isVisible());
    EXPECT_TRUE(window->menuAction("scripts")->isEnabled());
}

TEST_F(NodeDirectoryWindowTest, NodeDirectoryWindowShot) {
    directory().assign(
        {node("GB7DXC", "gb7dxc.example.net", "7300", 'S'), node("K1TTT", "k1ttt.example.net", "", 'A'),
         node("DX0NET", "dxnet.example.org", "9000", 'N'), node("F6KCLX", "clx.example.fr", "41112", 'C'),
         node("W3LPL", "w3lpl.example.net", "7373", 'S'), node("VE7CC", "ve7cc.example.net", "23", 'U'),
         node("OH2AQ", "oh2aq.example.fi", "", ' ')});
    // The records are saved to disk first, so the window shows a saved directory.
    NodeDirectoryFile(dir.path(), notifier).SaveNodeDirectory(directory());
    directoryWindow->open();
    select(2);
    saveWindowShot(*directoryWindow, "node-directory");
    // Every button shows its whole caption.
    for (const char* name : {"connect", "insert", "delete", "append", "sort", "save", "close"}) {
        QPushButton& b = directoryWindow->button(name);
        // The '&' is removed before measuring, since it only marks the mnemonic and is not drawn.
        EXPECT_GE(b.width(), b.fontMetrics().horizontalAdvance(b.text().remove('&'))) << name;
    }
}

} // namespace
