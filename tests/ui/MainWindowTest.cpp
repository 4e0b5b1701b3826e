/*
 * Drives a started main window through key presses, mouse clicks and loopback cluster nodes, then
 * checks both the widgets and the engine state behind them: views, connection states, settings and
 * archive files. Tests that need a node create a LoopbackNode and attach a terminal with
 * connectTerminal, which types the connect command just as an operator would. The radio tests use
 * subclasses that override prepare, so a serial device is already in the store when the window
 * starts; they tune by right-clicking a spot. The font mapping test runs on its own, without a
 * window.
 */
#include "MainWindow.h"
#include "ArchiveFile.h"
#include "Connections.h"
#include "CountryWindow.h"
#include "FontMapping.h"
#include "LotwCheckPanel.h"
#include "PtyPair.h"
#include "RigctldServer.h"
#include "RowColors.h"
#include "SettingsStore.h"
#include "ShortcutPicker.h"
#include "SpotClick.h"
#include "SpotSimulator.h"
#include "StationDevices.h"
#include "TempDir.h"
#include "ViewCellDelegate.h"
#include "radio/RadioTestSupport.h"
#include "ui/MainWindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

using MainWindowTest = MainWindowFixture;

} // namespace

// Runs straight after the fixture's startUp, before any key is pressed, so these values come from
// the settings and menus as first built.
TEST_F(MainWindowTest, TitleAndStartViewFollowTheSettings) {
    EXPECT_EQ(window->windowTitle(), "VELUNA 8.3e");
    EXPECT_EQ(window->runMode(), 'M');
    EXPECT_EQ(window->currentTerminal(), 1);
    ASSERT_NE(window->menuAction("simulation"), nullptr);
    EXPECT_TRUE(window->menuAction("simulation")->isEnabled());
    EXPECT_EQ(window->menuAction("simulation")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_TRUE(window->menuAction("dxcc")->isEnabled());
    EXPECT_EQ(window->menuAction("windowT3")->shortcut(), QKeySequence(Qt::Key_F3));
}

// Starting from terminal 4, each Ctrl+W moves to the next view. The last three presses pass
// through the non-terminal modes and then wrap to mode M, first to terminal 1 and then to terminal
// 2.
TEST_F(MainWindowTest, CtrlWCyclesThroughTheViews) {
    window->showTerminal(4);
    const std::pair<char, int> expected[] = {{'D', 4}, {'L', 4}, {'A', 4}, {'M', 1}, {'M', 2}};
    for (const auto& [mode, terminal] : expected) {
        key(focusTarget(), Qt::Key_W, Qt::ControlModifier);
        EXPECT_EQ(window->runMode(), mode);
        EXPECT_EQ(window->currentTerminal(), terminal);
    }
    // The cycle ends on terminal 2, so the checkable menu entry for that terminal has to follow
    // it.
    EXPECT_TRUE(window->menuAction("windowT2")->isChecked());
}

// With a single row the grid is already at the top, yet PageUp must still set hold, and the
// engine's ScrollFrozen flag for connection 1 must follow it.
TEST_F(MainWindowTest, PageUpHoldsEvenAtTheFirstRowAndEndReleases) {
    LineGrid& grid = window->grid(ViewId::T1);
    EXPECT_FALSE(grid.hold());
    key(window->inputLine(1), Qt::Key_PageUp);
    EXPECT_TRUE(grid.hold()); // a single row: already at the top
    EXPECT_TRUE(window->engine().parts().receiveState().connection(1).ScrollFrozen);
    key(window->inputLine(1), Qt::Key_End);
    EXPECT_FALSE(grid.hold());

    // Two hundred rows make top greater than zero, which leaves the page step room to move before
    // it is clamped at zero.
    fill(ViewId::T1, 200);
    grid.showEnd(false);
    const int top = grid.firstVisibleRow();
    ASSERT_GT(top, 0);
    key(window->inputLine(1), Qt::Key_PageUp);
    // PageUp scrolls by the fully visible rows minus one, keeping one row of overlap. For example,
    // with top 180 and 20 fully visible rows the new first row is 161; with top 5 it clamps to 0.
    EXPECT_EQ(grid.firstVisibleRow(), std::max(0, top - grid.fullyVisibleRows() + 1));
    EXPECT_TRUE(grid.hold());
    // New rows do not move a held view.
    const int held = grid.firstVisibleRow();
    // fill publishes the model, so the ten rows really reach the grid while it is held.
    fill(ViewId::T1, 10);
    EXPECT_EQ(grid.firstVisibleRow(), held);
    key(window->inputLine(1), Qt::Key_End);
    // End jumps to lastTop, the first row of the last full page, and clears hold again.
    EXPECT_EQ(grid.firstVisibleRow(), grid.lastTop());
    EXPECT_FALSE(grid.hold());
}

// Before anything is sent, Ctrl+Up has no history to recall and leaves the line empty.
TEST_F(MainWindowTest, CtrlUpAndDownRecallTheHistory) {
    window->showTerminal(2);
    QLineEdit& in = window->inputLine(2);
    key(in, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(in.text(), ""); // nothing sent yet
    LoopbackNode node;
    connectTerminal(2, node);
    for (const char* line : {"A", "B"}) {
        in.setText(line);
        key(in, Qt::Key_Return);
    }
    // The connect command was sent first, so it is the oldest line.
    const std::string connect = "\x1b"
                                "C " +
                                node.address().toStdString();
    // Up stops at the oldest entry: the second "up" to connect still gives connect. Down past the
    // newest entry gives an empty line and stays empty.
    const std::string steps[][2] = {{"up", "B"},   {"up", "A"},   {"up", connect}, {"up", connect},
                                    {"down", "A"}, {"down", "B"}, {"down", ""},    {"down", ""}};
    for (const auto& step : steps) {
        key(in, step[0] == "up" ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(in.text().toStdString(), step[1]) << step[0];
    }
}

// Return sends the line to the node with CR LF added and clears the input line. The node's reply
// shows up as the last row of T2, with its CR LF removed.
TEST_F(MainWindowTest, EnterInTerminalTwoReachesItsNode) {
    LoopbackNode node;
    connectTerminal(2, node);
    QLineEdit& in = window->inputLine(2);
    EXPECT_EQ(in.text(), "");
    in.setText("SH/DX 5");
    key(in, Qt::Key_Return);
    EXPECT_EQ(in.text(), "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return node.received.endsWith("\r\n"); }));
    EXPECT_EQ(node.received, "SH/DX 5\r\n");

    // What the node sends appears in terminal 2.
    node.send("Hello from the node\r\n");
    const LineView& view = window->engine().parts().view(ViewId::T2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.text(view.lastRow()) == "Hello from the node"; }));
}

// The node sends a single DX spot line. Its arrival in the DX view proves it was parsed; the
// archive check then waits up to 5000 ms for the record.
TEST_F(MainWindowTest, AReceivedSpotReachesItsArchiveOnAQuietFeedWithoutExitOrReader) {
    LoopbackNode node;
    connectTerminal(2, node);
    node.send("DX de K1ABC:     14025.0  JA1XYZ       CQ DX up 2                     1225Z\r\n");
    const LineView& dx = window->engine().parts().view(ViewId::DX);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dx.rowCount() > 0; }));
    const ArchiveFile archive(dir.path(), ArchiveKind::Dx);
    // Written by the run's own timer: no window reads the archive and the run goes on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return archive.recordCount() == 1; }, 5000));
    // read may return no value, so value_or("") turns a missing record into a failed find and not
    // a crash.
    EXPECT_NE(archive.read(0).value_or("").find("JA1XYZ"), std::string::npos);
}

// Shift+F2 sends Shortcut[1], so Shift with function key n uses index n minus 1. The shortcut goes
// to terminal 3, the terminal shown, and the input line is left empty.
TEST_F(MainWindowTest, ShortcutKeysAndThePasswordAnswerGoToTheCurrentTerminal) {
    LoopbackNode node;
    connectTerminal(3, node);
    window->engine().settings().Shortcut[1] = "SH/WWV 3";
    window->engine().settings().Password = "ABCDEFGHIJ";
    key(window->inputLine(3), Qt::Key_F2, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return node.received.endsWith("\r\n"); }));
    EXPECT_EQ(node.received, "SH/WWV 3\r\n");
    EXPECT_EQ(window->inputLine(3).text(), "");

    // The node asks for password characters by position; Ctrl+P answers with Password.
    node.received.clear();
    // The numbers are one-based positions in Password. With "ABCDEFGHIJ", positions 3 1 7 2 5 give
    // C A G B E, so Ctrl+P must send "CAGBE".
    node.send("DXC> 3 1 7 2 5\r\n");
    const LineView& view = window->engine().parts().view(ViewId::T3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.text(view.lastRow()) == "DXC> 3 1 7 2 5"; }));
    key(window->inputLine(3), Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return node.received.endsWith("\r\n"); }));
    EXPECT_EQ(node.received, "CAGBE\r\n");
}

// The picker opens on shortcut 1. Two Down keys move it to shortcut 3, which is Shortcut[2] in the
// settings array. TX then sends that shortcut to terminal 2 and closes the picker.
TEST_F(MainWindowTest, ShiftF10OpensThePickerWhoseChoiceGoesToTheCurrentTerminal) {
    LoopbackNode node;
    connectTerminal(2, node);
    node.received.clear();
    window->engine().settings().Shortcut[2] = "SH/DX 3";
    key(window->inputLine(2), Qt::Key_F10, Qt::ShiftModifier);
    auto* picker = window->findChild<ShortcutPicker*>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->selectedShortcut(), 1);
    key(picker->grid(), Qt::Key_Down);
    key(picker->grid(), Qt::Key_Down);
    QTest::mouseClick(&picker->txButton(), Qt::LeftButton);
    EXPECT_FALSE(picker->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return node.received.endsWith("\r\n"); }));
    EXPECT_EQ(node.received, "SH/DX 3\r\n");
}

// The field turns typed text to upper case. K1ABC is one of the calls in the LOTW1.TXT that the
// fixture writes, so the panel shows a user. After one Backspace the field holds K1AB, which is
// not listed, and the user is no longer shown.
TEST_F(MainWindowTest, TheLotwPanelChecksTheTypedCall) {
    window->showView(ViewId::LOTW);
    QLineEdit& field = window->lotwCheckField();
    EXPECT_TRUE(field.isVisible());
    QTest::keyClicks(&field, "k1abc");
    EXPECT_EQ(field.text(), "K1ABC");
    EXPECT_TRUE(window->lotwPanel().showsUser());
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_FALSE(window->lotwPanel().showsUser());
}

// In the Alarm view, send, capture and the RX button are all disabled, while clearing the window
// stays available.
TEST_F(MainWindowTest, SendAndCaptureFollowTheRunModeAndTheCapture) {
    QAction* send = window->menuAction("sendText");
    QAction* capture = window->menuAction("capture");
    QAction* rx = window->menuAction("rxButton");
    const QString start = capture->text();
    EXPECT_TRUE(send->isEnabled());
    EXPECT_TRUE(capture->isEnabled());
    window->showView(ViewId::Alarm);
    EXPECT_FALSE(send->isEnabled());
    EXPECT_FALSE(capture->isEnabled());
    EXPECT_FALSE(rx->isEnabled());
    EXPECT_TRUE(window->menuAction("clearWindow")->isEnabled());

    // A capture of terminal 2 changes the entry while terminal 2 is shown, not while terminal 1 is.
    window->showTerminal(1);
    // The capture is started for terminal 2 while terminal 1 is shown. The capture entry's text
    // describes only the terminal on screen, so it must not change yet.
    ASSERT_TRUE(window->engine().connections().captures().StartCapture(2, dir / "two.txt"));
    EXPECT_EQ(capture->text(), start);
    window->showTerminal(2);
    EXPECT_NE(capture->text(), start);
    // The RX button's tooltip mirrors the capture entry's text.
    EXPECT_EQ(rx->toolTip(), capture->text());
    window->engine().connections().captures().StopCapture(2);
    EXPECT_EQ(capture->text(), start);
}

// The directory record's host and port match the address that QuickConnect dials. The label
// therefore names LOCALNODE, with two leading spaces, rather than showing the raw address.
TEST_F(MainWindowTest, QuickConnectNamesTheNodeInTheConnectionLabel) {
    LoopbackNode node;
    TTelnetRec rec;
    rec.setName("LOCALNODE");
    rec.setHost("127.0.0.1");
    rec.setPort(std::to_string(node.address().section(':', 1).toInt()));
    window->engine().parts().nodeDirectory().assign({rec});
    window->engine().settings().QuickConnect = "esc c " + node.address().toStdString();
    window->showTerminal(2);
    window->menuAction("quickConnect")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return node.connected(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->connectionLabel() == "  LOCALNODE"; }))
        << window->connectionLabel().toStdString();

    // Other views clear it; terminal 2 shown again names its node again; terminal 3 has none.
    window->showView(ViewId::DX);
    EXPECT_EQ(window->connectionLabel(), "");
    window->showTerminal(2);
    EXPECT_EQ(window->connectionLabel(), "  LOCALNODE");
    window->showTerminal(3);
    EXPECT_EQ(window->connectionLabel(), "");
}

// In terminal 2, Ctrl+C leaves the typed text alone and adds nothing to terminal 1. In terminal 1
// it appends one character, 0x03.
TEST_F(MainWindowTest, CtrlCInTerminalTwoDoesNothingAndAddsEtxInTerminalOne) {
    window->showTerminal(2);
    window->inputLine(2).setText("abc");
    key(window->inputLine(2), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(window->inputLine(2).text(), "abc");
    EXPECT_EQ(window->inputLine(1).text(), "");
    window->showTerminal(1);
    key(window->inputLine(1), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(window->inputLine(1).text(), QString(QChar(0x03)));
}

// A plain key typed on terminal 1's grid is forwarded to its input line, where it arrives in lower
// case.
TEST_F(MainWindowTest, TypingInATerminalGridGoesToItsInputLine) {
    key(window->grid(ViewId::T1), Qt::Key_X);
    EXPECT_EQ(window->inputLine(1).text(), "x");
}

// Q goes to the DX grid, and Z goes to whatever widget has the focus afterwards. Any persistent
// editor a key may have opened is then closed and events are processed, so each effect has landed
// before the checks.
TEST_F(MainWindowTest, TypingInTheDxViewGoesNowhere) {
    fill(ViewId::DX, 3);
    window->showView(ViewId::DX);
    LineGrid& grid = window->grid(ViewId::DX);
    key(grid, Qt::Key_Q);
    key(QApplication::focusWidget() ? *QApplication::focusWidget() : static_cast<QWidget&>(grid), Qt::Key_Z);
    grid.setFocus();
    grid.closePersistentEditor(grid.currentIndex());
    QApplication::processEvents();
    // No key may reach any of the four input lines, and the three rows written by fill must keep
    // their text.
    for (int t = 1; t <= 4; ++t)
        EXPECT_EQ(window->inputLine(t).text(), "") << t;
    const LineView& view = window->engine().parts().view(ViewId::DX);
    for (std::size_t i = 0; i < view.rowCount(); ++i)
        EXPECT_EQ(view.text(i), "row " + std::to_string(i));
}

// WriteRow only changes the LineView. The model learns of changes only through a pending publish,
// so 5000 writes must give no rowsInserted signals and no reset.
TEST_F(MainWindowTest, ModelFollowsAFastFeedWithoutResets) {
    LineGrid& grid = window->grid(ViewId::DX);
    LineViewModel& model = grid.lineModel();
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    LineView& view = window->engine().parts().view(ViewId::DX);
    for (int i = 0; i < 5000; ++i) {
        view.WriteRow("line " + std::to_string(i), 0);
        // Odd lines get code 4 and even lines code 0, so the sampled rows check both colourings.
        view.setCode(view.lastRow(), i % 2 ? 4 : 0);
        // Trimming keeps the view near 300 rows, so the model must end up matching a view whose
        // early rows have been dropped.
        if (view.rowCount() > 300)
            view.TrimTerminal();
    }
    EXPECT_EQ(inserts.count(), 0); // nothing is published per line
    EXPECT_TRUE(model.publishPending());
    // QTRY_VERIFY processes events until the pending publish has run by itself.
    QTRY_VERIFY(!model.publishPending());
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(model.rowCount(), static_cast<int>(view.rowCount()));
    for (int r : {0, model.rowCount() / 2, model.rowCount() - 1}) {
        EXPECT_EQ(model.index(r, 0).data().toString().toStdString(), view.text(static_cast<std::size_t>(r)));
        const auto colors =
            rowColors(ViewId::DX, view.code(static_cast<std::size_t>(r)), window->engine().settings());
        const QColor bg = model.index(r, 0).data(Qt::BackgroundRole).value<QColor>();
        // colors.background packs red in the low byte, then green, then blue. For example, RGB
        // 255,208,208 becomes 0xD0D0FF.
        EXPECT_EQ(bg.red() | bg.green() << 8 | bg.blue() << 16, colors.background);
    }
}

TEST_F(MainWindowTest, SimulatedNewEntityRaisesTheAlarmButIsNotArchived) {
    Engine& engine = window->engine();
    const auto archiveSize = std::filesystem::file_size(dir / "DXINFO.DAT");
    SpotSimulator form(engine, ByteText(), [this] { return window->currentTerminal(); });
    form.show();
    EXPECT_TRUE(form.useCurrentTime().isChecked());
    // The comma in "14025,3" is accepted, and the spot line shows 14025.3.
    form.frequencyField().setText("14025,3");
    form.callField().setText("3Y0J");
    // Send stays disabled until a logger call is given; a comment alone is not enough.
    EXPECT_FALSE(form.sendButton().isEnabled()); // no logger yet
    form.commentField().setText("simulated");
    EXPECT_FALSE(form.sendButton().isEnabled());
    form.loggerField().setText("F5XY");
    EXPECT_TRUE(form.sendButton().isEnabled());
    QTest::mouseClick(&form.sendButton(), Qt::LeftButton);

    const LineView& terminal = engine.parts().view(ViewId::T1);
    EXPECT_EQ(terminal.text(terminal.lastRow()).substr(0, 24), "DX de F5XY:      14025.3");
    const LineView& alarm = engine.parts().view(ViewId::Alarm);
    ASSERT_TRUE(alarm.firstRowWritten());
    EXPECT_EQ(alarm.code(alarm.lastRow()), 4); // a new entity
    EXPECT_NE(alarm.text(alarm.lastRow()).find("3Y0J"), std::string::npos);
    EXPECT_EQ(engine.parts().queue().count(), 1);
    EXPECT_EQ(std::filesystem::file_size(dir / "DXINFO.DAT"), archiveSize);
    // After the send, the Simulated and Busy flags are cleared again and the button is usable for
    // the next spot.
    EXPECT_FALSE(engine.parts().spot().Simulated);
    EXPECT_FALSE(engine.parts().receiveState().Busy);
    EXPECT_TRUE(form.sendButton().isEnabled());
}

// Unknown names, and Fixedsys in any letter case, fall back to the system's fixed font. Each other
// mapping is checked only when its target family is installed, so the test passes on machines
// without those fonts.
TEST(FontMappingTest, StoredNamesMapToInstalledFonts) {
    const QString fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    EXPECT_EQ(mappedFontFamily("Fixedsys", false), fixed);
    EXPECT_EQ(mappedFontFamily("fixedsys", false), fixed);
    EXPECT_EQ(mappedFontFamily("No Such Font 123", false), fixed);
    if (QFontDatabase::hasFamily("DejaVu Sans Mono")) {
        EXPECT_EQ(mappedFontFamily("Courier New", false), "DejaVu Sans Mono");
    }
    if (QFontDatabase::hasFamily("DejaVu Sans")) {
        EXPECT_EQ(mappedFontFamily("MS Sans Serif", false), "DejaVu Sans");
    }
    if (QFontDatabase::hasFamily("IPAGothic")) {
        EXPECT_EQ(mappedFontFamily("MS Gothic", false), "IPAGothic");
        // When the second argument is true, Courier New maps to IPAGothic and not to DejaVu Sans
        // Mono.
        EXPECT_EQ(mappedFontFamily("Courier New", true), "IPAGothic");
    }
    // mappedFont keeps the size and the bold flag of the stored setting while it swaps the family.
    TFontSetting bold{"Courier New", 12, true, false};
    const QFont f = mappedFont(bold, false);
    EXPECT_EQ(f.pointSize(), 12);
    EXPECT_TRUE(f.bold());
}

namespace {

// The window of a station with a radio: a Kenwood on a serial port that the test reads at the other end.
class RadioWindowTest : public MainWindowTest {
protected:
    // The test's end of the serial port; the radio tests read from it what the engine sent.
    std::unique_ptr<PtyPair> radio;

    // Runs from the fixture's SetUp before MainWindow exists. The store must already name the port
    // under SerialDevice2 when the engine starts, and o.devices makes the engine open its devices.
    void prepare(EngineOptions& o) override {
        radio = std::make_unique<PtyPair>(dir.path(), "radio");
        SettingsStore store(o.storeFile);
        auto key = store.open(true);
        ASSERT_TRUE(key);
        key->writeString("SerialDevice2", radio->port().string());
        key->close();
        o.devices = true;
    }

    // Right-clicks the DX view's last row at x pixels from the start of its text.
    void rightClick(int x) {
        LineGrid& grid = window->grid(ViewId::DX);
        // Targets the last row, which holds the spot the test has just written.
        const QModelIndex last = grid.model()->index(grid.model()->rowCount() - 1, 0);
        const QRect cell = grid.visualRect(last);
        // The x offset counts from the start of the text, so the delegate's margin is added to the
        // left of the cell. The click is made on the row's vertical centre.
        const QPoint at(cell.left() + ViewCellDelegate::kTextMargin + x, cell.center().y());
        QTest::mouseClick(grid.viewport(), Qt::RightButton, Qt::NoModifier, at);
    }
};

} // namespace

// Each click lands halfway between the widths of two successive kSpotClickSamples strings. By the
// test's own comments, samples 1 to 2 hit the frequency, 0 to 1 the spotter, and 2 to 3 the DX
// call.
TEST_F(RadioWindowTest, ARightClickOnTheFrequencyTunesTheRadio) {
    TSettings& s = window->engine().settings();
    s.Cat[0] = TCatRadio{2, 2, 1, false, false, 1, 0, 1, 10, 1, 30}; // Kenwood on port 2, 1-30 MHz
    ASSERT_TRUE(window->engine().devices()->radios().reconfigure());
    window->showView(ViewId::DX);
    window->engine().parts().view(ViewId::DX).WriteRow(spotLine("K1AB", "7005.0", "DL1ABC"));
    // publish puts the written row into the model now, so rightClick finds it without waiting for
    // a publish of its own.
    window->grid(ViewId::DX).lineModel().publish();

    const QFontMetrics m(window->grid(ViewId::DX).font());
    auto width = [&](int i) { return m.horizontalAdvance(QString::fromLatin1(kSpotClickSamples[i])); };
    rightClick((width(1) + width(2)) / 2);
    // read(18) takes exactly the 18 bytes of the expected reply. 7005.0 kHz reaches the radio as
    // 7005000 Hz, padded with zeros to eleven digits.
    EXPECT_EQ(radio->read(18), "MD3;FA00007005000;");
    EXPECT_EQ(window->countryWindow(), nullptr);
    // On the spotter or on the DX call the radio is left alone, and the country window shows its entity.
    rightClick((width(0) + width(1)) / 2);
    ASSERT_NE(window->countryWindow(), nullptr);
    EXPECT_TRUE(window->countryWindow()->isVisible());
    EXPECT_EQ(window->countryWindow()->label("name").text(), "United-States");
    EXPECT_EQ(window->countryWindow()->prefixField().text(), "K");
    rightClick((width(2) + width(3)) / 2);
    EXPECT_EQ(window->countryWindow()->label("name").text(), "Fed.Rep.of-Germany");
    EXPECT_EQ(window->countryWindow()->prefixField().text(), "DL");
    // After the first tuning nothing more was written, so the clicks on the calls never touched
    // the radio.
    EXPECT_EQ(radio->drain(), "");
}

namespace {

// The window of a station whose radio Hamlib's rigctld serves: radio 1 is of the rigctld type for 1-30 MHz.
class RigctldWindowTest : public RadioWindowTest {
protected:
    // The record matches the Kenwood one except for one field and the added rigctld host and port.
    // reconfigure must succeed before any click, and the DX view is shown so rightClick hits a
    // visible grid.
    void useRigctld(int port) {
        TCatRadio& radio = window->engine().settings().Cat[0];
        radio = TCatRadio{2, 2, 1, false, false, 7, 0, 1, 10, 1, 30, "127.0.0.1", port};
        ASSERT_TRUE(window->engine().devices()->radios().reconfigure());
        window->showView(ViewId::DX);
    }
    // Writes one spot with the given frequency and right-clicks its frequency field, using the
    // same midpoint rule as the serial radio test.
    void rightClickFrequency(const std::string& frequency) {
        window->engine().parts().view(ViewId::DX).WriteRow(spotLine("K1AB", frequency, "DL1ABC"));
        window->grid(ViewId::DX).lineModel().publish();
        const QFontMetrics m(window->grid(ViewId::DX).font());
        auto width = [&](int i) { return m.horizontalAdvance(QString::fromLatin1(kSpotClickSamples[i])); };
        rightClick((width(1) + width(2)) / 2);
    }
};

} // namespace

// The rigctld "f" reply is in Hz, so 7005.0 kHz reads back as 7005000. The "m" reply is compared
// only up to the separator, because more text follows it.
TEST_F(RigctldWindowTest, ARightClickTunesTheRadioRigctldServes) {
    RigctldServer rigctld;
    useRigctld(rigctld.port());
    rightClickFrequency("7005.0");
    EXPECT_EQ(rigctld.rigctl("f"), "7005000");
    EXPECT_EQ(rigctld.rigctl("m").substr(0, 3), "CW|");
    rightClickFrequency("14250.0");
    EXPECT_EQ(rigctld.rigctl("f"), "14250000");
    EXPECT_EQ(rigctld.rigctl("m").substr(0, 4), "USB|");
    EXPECT_EQ(radio->drain(), ""); // the serial port is not used
}

// A server is started and then stopped, which yields a port that refuses connections. The failure
// text must then name radio 1, the address and the socket error.
TEST_F(RigctldWindowTest, ATuningThatFailsIsSaidInTheStatusBarUntilOneWorks) {
    RigctldServer rigctld;
    const int port = rigctld.port();
    rigctld.stop();
    useRigctld(port);
    const QString info = window->statusText(3);
    rightClickFrequency("7005.0");
    EXPECT_EQ(window->statusText(3).toStdString(), "radio 1: rigctld at 127.0.0.1:" + std::to_string(port) +
                                                       " cannot be reached (Connection refused)");

    // A spot for no radio leaves the failure in place; a tuning that works puts the view's text back.
    rightClickFrequency("144300.0");
    EXPECT_NE(window->statusText(3), info);
    RigctldServer again;
    useRigctld(again.port());
    rightClickFrequency("7005.0");
    EXPECT_EQ(again.rigctl("f"), "7005000");
    // A successful tuning through a new server restores the text that field 3 held before the
    // first failure.
    EXPECT_EQ(window->statusText(3), info);
}
