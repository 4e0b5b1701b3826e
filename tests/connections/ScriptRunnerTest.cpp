// Running scripts and the automatic reconnection, with the transports played by the test.

#include "LinkRig.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

// A script with no RX wait and no TERM line still runs to its end and returns true. Without a TERM
// it is recorded as the reconnection script of rig.current, here 3, and ScriptRunning() is false
// again once RunScript returns.
TEST(ScriptRunner, AScriptOfCommentsBecomesTheReconnectionScriptOfTheCurrentTerminal) {
    LinkRig rig;
    rig.current = 3;
    rig.writeScript("quiet", "# nothing but a comment\r\nTX\r\n");
    EXPECT_TRUE(rig.scripts.RunScript("quiet"));
    EXPECT_EQ(rig.telnet.state(3).ReconnectScript, "quiet");
    EXPECT_FALSE(rig.scripts.ScriptRunning());
}

TEST(ScriptRunner, MissingOrUnsafeScriptsSendNothing) {
    LinkRig rig;
    writeBytes(rig.dir / "secret", "TX ESC C 192.0.2.10:23\n");
    // A name that climbs out with ".." gets the same box as a name that does not exist. So the ESC
    // C in the file outside is never read, and socket 1 opens nothing.
    for (const char* name : {"missing", "../secret"}) {
        EXPECT_FALSE(rig.scripts.RunScript(name));
        EXPECT_EQ(rig.notifier.boxes().back().text, std::string("Unable to open the script ") + name + ".");
    }
    EXPECT_TRUE(rig.socket(1).opens.empty());
    EXPECT_FALSE(rig.scripts.ScriptRunning());
}

TEST(ScriptRunner, LoginDialogueWithTheAnswerToThePasswordPromptKeptFromTheTerminal) {
    LinkRig rig;
    rig.current = 1;
    rig.telnet.setNodeLookup([](const std::string& host) -> std::optional<std::string> {
        return host == "192.0.2.10" ? std::optional<std::string>("NODE-A") : std::nullopt;
    });
    // TERM 3 moves the script to terminal 3 although rig.current is 1, so the connection, the node
    // label and the reconnection script all land on 3.
    rig.writeScript("login", "TERM 3\r\nTX ESC C 192.0.2.10:7300\r\nRX login:\r\nTX F5XYZ\r\nRX Password:\r\n"
                             "TX secret\r\nRX >\r\n");
    // The node: connects on the first wait, then answers each line with its next prompt.
    rig.waiter.onDelay = [&](int step) {
        FakeSocket& s = rig.socket(3);
        // Step 1 stands for the connect completing, and the node's "LOGIN: " satisfies the
        // "login:" wait although its case differs.
        if (step == 1) {
            rig.connect(3);
            rig.scripts.received(3, "Welcome\r\nLOGIN: ");
        } else if (s.written == "F5XYZ\r\n") {
            s.written.clear();
            // The prompt arrives split as "pass" and "word: ", so the RX wait must match across
            // chunks; "Password:" is found only once both have come.
            rig.scripts.received(3, "pass");
            rig.scripts.received(3, "word: ");
        } else if (s.written == "secret\r\n") {
            s.written.clear();
            rig.scripts.received(3, "F5XYZ de NODE-A >");
        }
    };
    EXPECT_TRUE(rig.scripts.RunScript("login"));
    EXPECT_EQ(rig.socket(3).opens, (std::vector<std::string>{"192.0.2.10:7300"}));
    // The lookup's "NODE-A" is stored with two leading spaces.
    EXPECT_EQ(rig.telnet.state(3).NodeLabel, "  NODE-A");
    EXPECT_EQ(rig.telnet.state(3).ReconnectScript, "login");
    EXPECT_EQ(rig.rowsOf(3), (std::vector<std::string>{"F5XYZ"})); // the password is not echoed
    // After the login has succeeded, the connection's inactivity count is back at 0.
    EXPECT_EQ(rig.receive.connection(3).InactivityCount, 0);
}

TEST(ScriptRunner, TheAnswerToAPasswordPromptIsKeptFromTheTerminalWhateverTheCaseOfThePrompt) {
    // Each spelling of the RX prompt matches the node's "Password: ", whether all capitals,
    // lowercase, mixed or only "ASSWORD". The TX after it is kept out of terminal 2, so both the
    // match and the password test ignore case and find the text inside a word.
    for (const char* prompt : {"PASSWORD:", "password:", "PassWord", "ASSWORD"}) {
        LinkRig rig;
        rig.writeScript("login", std::string("TERM 2\r\nTX ESC C 192.0.2.10:7300\r\nRX ") + prompt +
                                     "\r\nTX secret\r\nRX >\r\n");
        rig.waiter.onDelay = [&](int step) {
            FakeSocket& s = rig.socket(2);
            if (step == 1) {
                rig.connect(2);
                rig.scripts.received(2, "Password: ");
            } else if (s.written == "secret\r\n") {
                s.written.clear();
                rig.scripts.received(2, "F5XYZ de NODE-A >");
            }
        };
        EXPECT_TRUE(rig.scripts.RunScript("login")) << prompt;
        // The only TX line is the password, so terminal 2 gets no echoed row at all.
        EXPECT_TRUE(rig.rowsOf(2).empty()) << prompt;
    }
}

TEST(ScriptRunner, TermOnAConnectedTerminalStopsTheScript) {
    LinkRig rig;
    rig.current = 2;
    rig.connect(2);
    // A bare TERM keeps the current terminal, 2, which is already connected. The script stops
    // before its TX, nothing is written, and no reconnection script is set.
    rig.writeScript("again", "TERM\r\nTX should not be sent\r\n");
    EXPECT_FALSE(rig.scripts.RunScript("again"));
    EXPECT_EQ(rig.notifier.boxes().back().text, "Terminal 2 is already connected; the script stops.");
    EXPECT_EQ(rig.socket(2).written, "");
    EXPECT_EQ(rig.telnet.state(2).ReconnectScript, "");
}

TEST(ScriptRunner, AnAwaitedTextThatNeverComesClosesTheSocket) {
    LinkRig rig;
    rig.current = 4;
    rig.settings.ScriptRXtimer = 10;
    rig.connect(4);
    rig.writeScript("wait", "RX login:\r\nTX never\r\n");
    EXPECT_FALSE(rig.scripts.RunScript("wait"));
    EXPECT_EQ(rig.waiter.delays, 700); // 70 steps of 10 ms per second of ScriptRXtimer
    // When the wait runs out, the terminal shows the awaited text and the socket is closed once.
    // The TX after the wait is never sent, and the failed script is not kept for reconnection.
    EXPECT_EQ(rig.rowsOf(4), (std::vector<std::string>{"Expected text not received: login:"}));
    EXPECT_EQ(rig.socket(4).closes, 1);
    EXPECT_EQ(rig.socket(4).written, "");
    EXPECT_EQ(rig.telnet.state(4).ReconnectScript, "");
}

TEST(ScriptRunner, ThePacketEngineWaitReadsTheLastFrameWithItsCase) {
    LinkRig rig;
    rig.settings.Interface = 1;
    rig.settings.ScriptRXtimer = 10;
    // Interface 1 routes terminal 1 through the packet engine, which must have started before the
    // script's ESC C can go out.
    ASSERT_EQ(rig.agw.start(), AgwLink::StartResult::Started);
    rig.writeScript("packet", "TX ESC C NODE1\r\nRX Login:\r\nTX F5XYZ\r\nRX assword\r\nTX secret\r\n");
    rig.waiter.onDelay = [&](int step) {
        if (step == 1)
            rig.engine.frames.push_back({'c', "*** CONNECTED With Station NODE1\r"});
        if (step == 2)
            rig.engine.frames.push_back({'D', "login: "}); // another case: no match
        if (step == 3)
            rig.engine.frames.push_back({'D', "Login: "});
        if (step == 5)
            rig.engine.frames.push_back({'D', "Password: "});
        rig.agw.pollOnce();
    };
    EXPECT_TRUE(rig.scripts.RunScript("packet"));
    EXPECT_EQ(rig.telnet.state(1).ReconnectScript, "packet");
    ASSERT_GE(rig.engine.puts.size(), 4u);
    // puts[1] is the 'c' connect request made from ESC C. puts[2] and puts[3] carry the two TX
    // lines, each ending in a single CR rather than the CRLF a telnet socket gets.
    EXPECT_EQ(rig.engine.puts[1].kind, 'c');
    EXPECT_EQ(rig.engine.puts[2].data, "F5XYZ\r");
    EXPECT_EQ(rig.engine.puts[3].data, "secret\r");
    // On terminal 1 the lines are echoed, the password masked.
    const auto rows = rig.rowsOf(1);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "F5XYZ"), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "******"), rows.end());
    EXPECT_EQ(std::find(rows.begin(), rows.end(), "secret"), rows.end());

    LinkRig slow;
    slow.settings.Interface = 1;
    slow.settings.ScriptRXtimer = 10;
    ASSERT_EQ(slow.agw.start(), AgwLink::StartResult::Started);
    slow.writeScript("packet", "RX never\r\n");
    EXPECT_FALSE(slow.scripts.RunScript("packet"));
    // Worked: on the packet engine the same ScriptRXtimer of 10 seconds takes 1000 steps, 100 a
    // second, against 700 for the telnet wait above.
    EXPECT_EQ(slow.waiter.delays, 1000);
}

TEST(ScriptRunner, ASecondScriptWhileOneRunsIsRefused) {
    LinkRig rig;
    rig.current = 2;
    rig.writeScript("outer", "RX go\r\n");
    rig.writeScript("inner", "# inner\r\n");
    bool innerRan = true;
    rig.waiter.onDelay = [&](int step) {
        if (step == 1)
            innerRan = rig.scripts.RunScript("inner");
        rig.scripts.received(2, "go");
    };
    EXPECT_TRUE(rig.scripts.RunScript("outer"));
    EXPECT_FALSE(innerRan);
    // Only the outer script becomes terminal 2's reconnection script.
    EXPECT_EQ(rig.telnet.state(2).ReconnectScript, "outer");
}

TEST(ReconnectTimer, OneConnectionPerTickInTurn) {
    LinkRig rig;
    rig.writeScript("three", "TERM 3\r\nTX ESC C 192.0.2.10:7300\r\n");
    rig.telnet.state(3).ReconnectScript = "three";
    rig.settings.MaxInactivity = 15;
    // Each tick serves the next connection number in turn. Ticks 1 and 2 leave terminal 3's script
    // alone, but connection 3 still counts one inactive minute per tick.
    rig.reconnect.tick(); // k = 1
    rig.reconnect.tick(); // k = 2
    EXPECT_TRUE(rig.socket(3).opens.empty());
    EXPECT_EQ(rig.receive.connection(3).InactivityCount, 2); // two ticks that ran nothing
    rig.reconnect.tick();                                    // k = 3: connection 3 is down, its script runs
    EXPECT_EQ(rig.socket(3).opens, (std::vector<std::string>{"192.0.2.10:7300"}));
    // The tick that ran the script neither raised nor cleared the count.
    EXPECT_EQ(rig.receive.connection(3).InactivityCount, 2);
}

TEST(ReconnectTimer, ASilentNodeIsDisconnectedAndItsScriptRunAgain) {
    LinkRig rig;
    rig.current = 2;
    rig.connect(2);
    rig.writeScript("two", "TERM 2\r\nTX ESC C 192.0.2.10:7300\r\n");
    rig.telnet.state(2).ReconnectScript = "two";
    // With MaxInactivity 1, a connected link is cut once its silence passes one minute. Tick 2
    // makes two minutes, so ESC D closes socket 2. After onDelay plays the node letting go, TERM 2
    // finds the terminal free and the script opens the link again.
    rig.settings.MaxInactivity = 1;
    rig.waiter.onDelay = [&](int) {
        if (rig.socket(2).closes > 0 && rig.telnet.state(2).Connected)
            rig.disconnect(2); // the node lets the link go a moment after the ESC D
    };
    rig.reconnect.tick(); // k = 1: silent for one minute
    EXPECT_EQ(rig.socket(2).closes, 0);
    rig.reconnect.tick(); // k = 2: connection 2 is up, so the silence counts: two minutes
    EXPECT_EQ(rig.socket(2).closes, 1);
    EXPECT_EQ(rig.socket(2).opens, (std::vector<std::string>{"192.0.2.10:7300"}));
}

TEST(ReconnectTimer, ASilentLinkOnConnectionOneIsCutTheWayItsInterfaceSays) {
    for (int interface : {0, 1}) {
        LinkRig rig;
        rig.settings.Interface = interface;
        // MaxInactivity 0 means the first tick on a connected link already cuts it. The cut waits
        // 1000 ms in all and sends ESC D twice: as serial bytes on interface 0, or as 'd' requests
        // to the packet engine on interface 1.
        rig.settings.MaxInactivity = 0;
        if (interface == 1) {
            ASSERT_EQ(rig.agw.start(), AgwLink::StartResult::Started);
            // NODE1 is connected by ESC C and the engine's CONNECTED frame, so the link is up
            // before the tick.
            rig.agw.runEscCommand("\x1b"
                                  "C NODE1\r");
            rig.engine.frames.push_back({'c', "*** CONNECTED With Station NODE1\r"});
            rig.agw.pollOnce();
        }
        rig.writeScript("one", "# reconnects terminal 1\r\n");
        rig.telnet.state(1).ReconnectScript = "one";
        rig.reconnect.tick(); // k = 1, but the link is up: the silence counts
        EXPECT_EQ(rig.waiter.waitedMs, 1000) << interface;
        if (interface == 0) {
            EXPECT_EQ(rig.serial.written, "\x1b"
                                          "D\x1b"
                                          "D")
                << interface;
        } else {
            EXPECT_EQ(rig.engine.puts.back().kind, 'd');
            EXPECT_EQ(rig.agw.RemoteCall(), ""); // the second ESC D finds no station
        }
        // The script holds only a comment, yet it still counts as run and stays terminal 1's
        // reconnection script.
        EXPECT_EQ(rig.telnet.state(1).ReconnectScript, "one"); // the script ran to its end again
    }
}
