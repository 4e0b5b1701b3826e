// Sending from the terminals: the telnet connect and send rules, the routing by interface, shortcuts,
// quick connect, the password answer, the TNC lines, the text-file send, captures and saving a view.

#include "LinkRig.h"
#include "ViewSaver.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace veluna;
using namespace veluna::testing;

TEST(TelnetLinks, ConnectOnlyWhileDisconnectedAndDisconnectOnlyWhileConnected) {
    LinkRig rig;
    rig.current = 2;
    // A connect takes Host and Port from the ESC C text and opens the socket. A second ESC C while
    // connected neither opens nor changes Host, and an ESC D while disconnected closes nothing.
    rig.input.enter(2, "\x1b"
                       "C 192.0.2.10:7300");
    EXPECT_EQ(rig.socket(2).opens, (std::vector<std::string>{"192.0.2.10:7300"}));
    EXPECT_EQ(rig.telnet.state(2).Host, "192.0.2.10");
    EXPECT_EQ(rig.telnet.state(2).Port, "7300");
    rig.connect(2);
    rig.input.enter(2, "\x1b"
                       "C 192.0.2.99:23"); // while connected: nothing
    EXPECT_EQ(rig.socket(2).opens.size(), 1u);
    EXPECT_EQ(rig.telnet.state(2).Host, "192.0.2.10");
    EXPECT_EQ(rig.socket(2).written, ""); // commands are not sent to the node
    rig.input.enter(2, "\x1b"
                       "D");
    EXPECT_EQ(rig.socket(2).closes, 1);
    rig.disconnect(2);
    rig.input.enter(2, "\x1b"
                       "D"); // while disconnected: nothing
    EXPECT_EQ(rig.socket(2).closes, 1);
    EXPECT_EQ(rig.observer.statuses.back(), rig.texts[149] + "|" + rig.texts[39]);
}

TEST(TelnetLinks, QuickConnectSpellings) {
    // Case and the space after ESC do not matter. Each spelling opens the current terminal's
    // socket, here 3, to the address given.
    for (const char* q : {"esc c 192.0.2.10:8000", "ESCC 192.0.2.10:8000", "ESC C 192.0.2.10:8000"}) {
        LinkRig rig;
        rig.current = 3;
        rig.settings.QuickConnect = q;
        rig.input.quickConnect();
        EXPECT_EQ(rig.socket(3).opens, (std::vector<std::string>{"192.0.2.10:8000"})) << q;
    }
}

TEST(TelnetLinks, ALineTypedIntoAClosedConnectionShowsWhereItWouldGoAndReopens) {
    LinkRig rig;
    // Even with Echo off, a line typed into a closed connection yields one row naming host:port.
    // It starts the connect, and the line itself is never written.
    rig.settings.Echo = false;
    rig.telnet.state(4).Host = "dx.example.org";
    rig.telnet.state(4).Port = "7373";
    rig.input.enter(4, "sh/dx");
    EXPECT_EQ(rig.rowsOf(4), (std::vector<std::string>{"Not connected (dx.example.org:7373)"}));
    EXPECT_EQ(rig.socket(4).opens, (std::vector<std::string>{"dx.example.org:7373"}));
    EXPECT_EQ(rig.socket(4).written, "");
    rig.input.enter(4, "sh/dx"); // still connecting: the attempt is not restarted
    EXPECT_EQ(rig.socket(4).opens.size(), 1u);
    // A failed connect clears the connecting state, so the next typed line starts a second
    // attempt.
    rig.telnet.onConnectFailed(4);
    EXPECT_EQ(rig.observer.statuses.back(), rig.texts[153] + "|" + rig.texts[39]);
    rig.input.enter(4, "sh/dx"); // a failed connect can be retried
    EXPECT_EQ(rig.socket(4).opens.size(), 2u);
}

TEST(TelnetLinks, LogOffClearsTheReconnectionAndTheLabel) {
    LinkRig rig;
    rig.telnet.setNodeLookup([](const std::string& host) -> std::optional<std::string> {
        if (host == "192.0.2.10")
            return "VERYLONGNAME";
        return std::nullopt;
    });
    rig.telnet.LookUpNodeLabel("192.0.2.10", 2);
    // The label keeps two leading spaces and at most ten name characters, so "VERYLONGNAME"
    // becomes "  VERYLONGNA".
    EXPECT_EQ(rig.telnet.state(2).NodeLabel, "  VERYLONGNA");
    rig.telnet.LookUpNodeLabel("192.0.2.11", 2); // unknown host: the label stays
    EXPECT_EQ(rig.telnet.state(2).NodeLabel, "  VERYLONGNA");
    rig.telnet.state(2).ReconnectScript = "login";
    rig.connect(2);
    // "b" on a connected link is sent like any line, and it also clears the reconnection script
    // and the label.
    rig.input.enter(2, "b");
    EXPECT_EQ(rig.socket(2).written, "b\r\n");
    EXPECT_EQ(rig.telnet.state(2).ReconnectScript, "");
    EXPECT_EQ(rig.telnet.state(2).NodeLabel, "");
}

TEST(TelnetLinks, AFullTransmitBufferQueuesTheLineAfterAboutASecond) {
    // The line is never lost: after the wait it joins the socket's queue, whose own limits drop a node that
    // reads nothing.
    LinkRig rig;
    rig.connect(2);
    // With 3 bytes free, the 7 bytes of "sh/dx\r\n" do not fit. sendLine waits kSendAttempts steps
    // and then hands the line over anyway, with an LF added after the CR.
    rig.socket(2).free = 3;
    rig.telnet.sendLine(2, "sh/dx\r");
    EXPECT_EQ(rig.waiter.delays, TelnetLinks::kSendAttempts);
    EXPECT_EQ(rig.socket(2).written, "sh/dx\r\n");
    // Room comes back part way through the second send's waits, and the line goes out then instead
    // of after all its attempts.
    rig.waiter.onDelay = [&](int step) {
        if (step == rig.waiter.delays && step > 105)
            rig.socket(2).free = 100; // the node reads again
    };
    rig.telnet.sendLine(2, "sh/dx\r");
    EXPECT_EQ(rig.socket(2).written, "sh/dx\r\nsh/dx\r\n");
    EXPECT_LT(rig.waiter.delays, 2 * TelnetLinks::kSendAttempts) << "sent as soon as there was room";
}

TEST(OperatorInput, EchoThatTrimsAFullTerminalIsColouredOnEveryRowItTakes) {
    LinkRig rig;
    rig.settings.MaxLinesMonitor = 20;
    for (int i = 0; i < 20; ++i)
        rig.rows.notice(2, "row " + std::to_string(i));
    const std::string longLine(100, 'e'); // two rows at the default line length
    // Worked: 20 rows plus the echo's 2 make 22, above MaxLinesMonitor 20. The oldest 10 are
    // dropped, which leaves "row 10" to "row 19" at rows 0 to 9 and the echo at rows 10 and 11.
    // Both echo rows carry the echo code, while older rows keep code 0.
    rig.rows.echo(2, longLine + "\r");
    const LineView& v = rig.view(2);
    ASSERT_EQ(v.rowCount(), 12u);
    EXPECT_EQ(v.text(9), "row 19");
    EXPECT_EQ(v.code(9), 0);
    EXPECT_EQ(v.text(10) + v.text(11), longLine);
    EXPECT_EQ(v.code(10), TerminalRows::kEchoCode);
    EXPECT_EQ(v.code(11), TerminalRows::kEchoCode);
}

TEST(OperatorInput, EchoHistoryAndEmptyLines) {
    LinkRig rig;
    rig.current = 2;
    rig.connect(2);
    rig.input.enter(2, "sh/dx");
    // An empty line is still sent as CRLF and echoed as an empty row, but only "sh/dx" enters the
    // history.
    rig.input.enter(2, "");
    EXPECT_EQ(rig.socket(2).written, "sh/dx\r\n\r\n");
    EXPECT_EQ(rig.rowsOf(2), (std::vector<std::string>{"sh/dx", ""}));
    EXPECT_EQ(rig.view(2).code(0), TerminalRows::kEchoCode);
    EXPECT_EQ(rig.telnet.state(2).History.HistoryCount(), 1);
    EXPECT_EQ(rig.input.historyOlder(), "sh/dx");
    rig.input.enter(2, "\x1b"
                       "D"); // commands enter the history too
    EXPECT_EQ(rig.telnet.state(2).History.entry(1), "\x1b"
                                                    "D");
}

TEST(OperatorInput, RoutingOfConnectionOneByInterface) {
    LinkRig rig;
    rig.settings.Interface = 0;
    // On interface 0, connection 1 writes to the serial port, each line ending in a lone CR.
    rig.input.enter(1, "c node1");
    EXPECT_EQ(rig.serial.written, "c node1\r");
    // With only 3 bytes free, the next line is dropped whole, not cut.
    rig.serial.free = 3;
    rig.input.enter(1, "too long for the buffer"); // dropped
    EXPECT_EQ(rig.serial.written, "c node1\r");
    rig.serial.open = false;
    // A closed port makes enter return false, so the text stays in the input line.
    EXPECT_FALSE(rig.input.enter(1, "kept in the input line"));

    rig.settings.Interface = 1;
    ASSERT_EQ(rig.agw.start(), AgwLink::StartResult::Started);
    // No station is connected yet, so the packet engine gets nothing for this line.
    rig.input.enter(1, "dropped without a station");
    rig.input.enter(1, "\x1b"
                       "C NODE1");
    EXPECT_EQ(rig.engine.puts.back().kind, 'c');
    EXPECT_EQ(rig.engine.puts.back().data, "\x1b"
                                           "C NODE1\r"); // OutgoingLine goes with the request
    // After the connect request, lines go as 'D' frames ending in CR, and an empty line goes as a
    // lone CR.
    rig.input.enter(1, "sh/dx");
    EXPECT_EQ(rig.engine.puts.back().kind, 'D');
    EXPECT_EQ(rig.engine.puts.back().data, "sh/dx\r");
    rig.input.enter(1, "");
    EXPECT_EQ(rig.engine.puts.back().data, "\r");
}

TEST(OperatorInput, ShortcutsSendTheirTextOrRunTheirScript) {
    LinkRig rig;
    rig.current = 3;
    rig.connect(3);
    rig.settings.Shortcut[0] = "SH/DX 20";
    rig.settings.Shortcut[1] = "esc d";
    rig.settings.Shortcut[2] = "SCRIPT  missing ";
    rig.settings.Shortcut[3] = "";
    ASSERT_TRUE(rig.captures.StartCapture(3, rig.dir / "cap.txt"));
    // ExecuteShortcut counts from 1, so index 1 sends Shortcut[0] with CRLF on the current
    // terminal, 3.
    EXPECT_EQ(rig.input.ExecuteShortcut(1), OperatorInput::ShortcutResult::Sent);
    EXPECT_EQ(rig.socket(3).written, "SH/DX 20\r\n");
    EXPECT_EQ(rig.input.ExecuteShortcut(4), OperatorInput::ShortcutResult::Nothing);
    // "SCRIPT" with extra spaces runs the trimmed name. RanScript comes back even though that
    // script is missing and only a box appears.
    EXPECT_EQ(rig.input.ExecuteShortcut(3), OperatorInput::ShortcutResult::RanScript);
    EXPECT_EQ(rig.notifier.boxes().back().text, "Unable to open the script missing.");
    // A lowercase "esc d" closes the socket like ESC D.
    rig.input.ExecuteShortcut(2);
    EXPECT_EQ(rig.socket(3).closes, 1);
    rig.captures.StopCapture(3);
    // The capture holds both sent lines, the second as the ESC byte followed by "d".
    EXPECT_EQ(readBytes(rig.dir / "cap.txt"), "SH/DX 20\r\n\x1b"
                                              "d\r\n");
}

TEST(OperatorInput, ThePasswordAnswerIsSentButNeverShownInTheClear) {
    LinkRig rig;
    rig.current = 2;
    rig.connect(2);
    rig.view(2).WriteRow("DXC> 3 12 7 25 1");
    ASSERT_TRUE(rig.captures.StartCapture(2, rig.dir / "cap.txt"));
    // The digits 3 12 7 25 1 in the last row index the password's letters counting from 1. The
    // ten-letter password is refused with a box, and nothing is sent.
    rig.input.AnswerPasswordChallenge("ABCDEFGHIJ");
    EXPECT_EQ(rig.notifier.boxes().back().text, rig.texts[326]);
    EXPECT_EQ(rig.socket(2).written, "");
    rig.input.AnswerPasswordChallenge("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Worked: on the alphabet the digits pick C, L, G, Y and A. These are sent as "CLGYA", while
    // the terminal and the capture only get five asterisks.
    EXPECT_EQ(rig.socket(2).written, "CLGYA\r\n");
    EXPECT_EQ(rig.rowsOf(2).back(), "*****");
    rig.input.AnswerPasswordChallenge("ABCDEFGHIJKLMNOPQRSTUVWXYZ"); // the last row is now the echo
    EXPECT_EQ(rig.notifier.boxes().back().text, rig.texts[325]);
    rig.captures.StopCapture(2);
    EXPECT_EQ(readBytes(rig.dir / "cap.txt"), "*****\r\n");
}

TEST(SendDispatch, TncStartLines) {
    LinkRig rig;
    rig.settings.Interface = 0;
    // On the serial port a CAN byte comes first. Comment and blank lines are skipped, "esc k"
    // becomes ESC k, and each line ends with CR, including the last one, which has no line end in
    // the text.
    rig.send.sendTncLines("MYCALL F5XYZ\r\n# a comment\r\n\r\nesc k\r\nMON ON", 1);
    EXPECT_EQ(rig.serial.written, "\x18"
                                  "MYCALL F5XYZ\r"
                                  "\x1b"
                                  "k\rMON ON\r");

    LinkRig telnet;
    telnet.connect(3);
    telnet.send.sendTncLines("sh/dx\nESC D", 3);
    EXPECT_EQ(telnet.socket(3).written, "sh/dx\r\n"); // no CAN on a telnet link; ESC D closes it
    EXPECT_EQ(telnet.socket(3).closes, 1);
}

TEST(TextSender, PercentagesAndCancel) {
    LinkRig rig;
    rig.connect(2);
    writeBytes(rig.dir / "three.txt", "0123456789\r\nabcdefghij\r\nABCDEFGHIJ\r\n");
    std::vector<int> shown;
    auto r = rig.sender.transfer(
        rig.dir / "three.txt", 2, [&](int p) { shown.push_back(p); }, [] { return true; });
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(r.linesSent, 3);
    // Worked: each line is 12 of the 36 bytes, so progress shows 0, then 12*100/36 = 33, then
    // 24*100/36 = 66, then 100. Fractions are cut off.
    EXPECT_EQ(shown, (std::vector<int>{0, 33, 66, 100}));
    EXPECT_EQ(rig.socket(2).written, "0123456789\r\nabcdefghij\r\nABCDEFGHIJ\r\n");

    bool keepGoing = true;
    rig.waiter.onProcess = [&](int) { keepGoing = false; }; // Cancel pressed while the first line went out
    rig.socket(2).written.clear();
    r = rig.sender.transfer(
        rig.dir / "three.txt", 2, [](int) {}, [&] { return keepGoing; });
    // The cancel is seen after the first line, so exactly one line goes out and the result is
    // marked cancelled.
    EXPECT_EQ(r.linesSent, 1);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(rig.socket(2).written, "0123456789\r\n");

    // 40,000,000 of 40,000,001 gives 99, neither overflowing nor rounding up to 100. A count above
    // the total, 12 of 10, is capped at 100.
    EXPECT_EQ(TextSender::percentage(40'000'000, 40'000'001), 99);
    EXPECT_EQ(TextSender::percentage(12, 10), 100); // a last line without line end
    writeBytes(rig.dir / "empty.txt", "");
    r = rig.sender.transfer(
        rig.dir / "empty.txt", 2, [](int) {}, [] { return true; });
    // An empty file still counts as opened and sends no lines.
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(r.linesSent, 0);
}

TEST(TextSender, ASerialPortThatNeverDrainsDoesNotHoldTheProgram) {
    LinkRig rig;
    rig.settings.Interface = 0;
    rig.serial.free = 0;
    writeBytes(rig.dir / "file.txt", "one\r\ntwo\r\n");
    bool keepGoing = true;
    rig.waiter.onDelay = [&](int step) {
        if (step == 50)
            keepGoing = false; // the operator gives up
    };
    const auto r = rig.sender.transfer(
        rig.dir / "file.txt", 1, [](int) {}, [&] { return keepGoing; });
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(rig.serial.written, "");
    // With no room on the port the transfer waits step by step. The cancel set on step 50 ends it
    // after exactly 50 steps with nothing written, so keepGoing is checked on every wait.
    EXPECT_EQ(rig.waiter.delays, 50);
}

TEST(CaptureFiles, TwoCapturesAtOnceAndAWriteErrorEndsOne) {
    LinkRig rig;
    ASSERT_TRUE(rig.captures.StartCapture(2, rig.dir / "two.txt"));
    ASSERT_TRUE(rig.captures.StartCapture(3, rig.dir / "three.txt"));
    EXPECT_TRUE(rig.captures.CaptureWriteLine(2, "line of 2"));
    // Each line gets CRLF and is on disk at once. Stopping capture 2 leaves capture 3 writing.
    EXPECT_EQ(readBytes(rig.dir / "two.txt"), "line of 2\r\n"); // flushed at once
    EXPECT_TRUE(rig.captures.CaptureWriteLine(3, "line of 3"));
    EXPECT_TRUE(rig.captures.StopCapture(2));
    EXPECT_FALSE(rig.captures.active(2));
    EXPECT_TRUE(rig.captures.CaptureWriteLine(3, "more of 3"));
    EXPECT_EQ(readBytes(rig.dir / "three.txt"), "line of 3\r\nmore of 3\r\n");
    // A path in a missing folder fails to start and leaves terminal 4 without a capture.
    EXPECT_FALSE(rig.captures.StartCapture(4, rig.dir / "no" / "such" / "folder.txt"));
    EXPECT_FALSE(rig.captures.active(4));

    if (std::filesystem::exists("/dev/full")) {
        // /dev/full opens but fails every write, so the first line returns false and ends capture
        // 1.
        ASSERT_TRUE(rig.captures.StartCapture(1, "/dev/full"));
        EXPECT_FALSE(rig.captures.CaptureWriteLine(1, "disk full"));
        EXPECT_FALSE(rig.captures.active(1));
    }
    // The observer's first report, "2+", is the start of capture 2.
    EXPECT_EQ(rig.observer.captures.front(), "2+");
    // The status text names only the file, not its folder.
    EXPECT_EQ(CaptureFiles::statusText(rig.texts, rig.settings, "/tmp/x/cap.txt"), "Capturing to cap.txt");
}

TEST(ViewSaver, SavesEveryRowOrSaysTheViewIsEmpty) {
    LinkRig rig;
    // A view with no rows is reported as Empty, and no file is written.
    EXPECT_EQ(saveView(rig.view(1), rig.dir / "v.txt"), SaveViewResult::Empty);
    for (int i = 1; i <= 250; ++i)
        rig.view(1).WriteRow("row " + std::to_string(i));
    EXPECT_EQ(saveView(rig.view(1), rig.dir / "v.txt"), SaveViewResult::Saved);
    const std::string text = readBytes(rig.dir / "v.txt");
    // Rows are saved oldest first, each ending in CRLF, all 250 of them.
    EXPECT_EQ(text.rfind("row 1\r\nrow 2\r\n", 0), 0u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 250);
    // A folder that does not exist gives CannotCreate.
    EXPECT_EQ(saveView(rig.view(1), rig.dir / "missing" / "v.txt"), SaveViewResult::CannotCreate);
}
