// The node directory's Connect button over the connection logic, the sockets played by the test.

#include "DirectoryConnect.h"
#include "LinkRig.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Turns each panel call into one string in events, in call order, so that a test compares the
// whole sequence of panel actions at once. Status texts carry a "status " prefix.
class RecordingPanel : public DirectoryPanel {
public:
    void showConnectStatus(const std::string& text) override { events.push_back("status " + text); }
    void setConnectEnabled(bool enabled) override { events.push_back(enabled ? "enabled" : "disabled"); }
    void closeAfterConnect() override { events.push_back("close"); }
    std::vector<std::string> events;
};

// A link rig plus a recording panel and a DirectoryConnect built on the rig's own settings, texts,
// notifier, telnet links, script folder, script runner and waiter.
struct DirectoryRig : LinkRig {
    RecordingPanel panel;
    DirectoryConnect directory{settings, texts, notifier, telnet, folder, scripts, waiter};
    // One Connect click for connection n with the given directory row. The rig's panel goes along
    // each time, so its reactions are recorded.
    DirectoryConnect::Outcome connectRow(int n, DirectoryRow row) {
        return directory.ConnectFromDirectory(n, row, panel);
    }
};

} // namespace

TEST(DirectoryConnect, ConnectsWithTheDefaultPortAndClosesTheWindowOnceTheLinkIsUp) {
    DirectoryRig rig;
    // The step is the waiter's running delay count, so the link comes up during the third wait.
    rig.waiter.onDelay = [&](int step) {
        if (step == 3)
            rig.connect(2);
    };
    // The row's empty port leads to port 23 in the open below.
    EXPECT_EQ(rig.connectRow(2, {"NODE-A", "192.0.2.7", ""}), DirectoryConnect::Outcome::Connected);
    EXPECT_EQ(rig.socket(2).opens, (std::vector<std::string>{"192.0.2.7:23"}));
    EXPECT_EQ(rig.telnet.state(2).NodeLabel, "  NODE-A");
    // The button is disabled for the wait, shows text 150, is enabled again, and the window closes
    // only because the link came up.
    EXPECT_EQ(rig.panel.events,
              (std::vector<std::string>{"disabled", "status " + rig.texts[150], "enabled", "close"}));
    // 1030 ms in all, written as three waits of 10 ms up to the link coming up plus 1000 ms.
    EXPECT_EQ(rig.waiter.waitedMs, 3 * 10 + 1000);
}

TEST(DirectoryConnect, ANodeThatNeverAnswersGivesNotConnectedAfterTheWaitAndClosesTheSocket) {
    DirectoryRig rig;
    // Nothing ever connects the socket, so every one of kConnectWaits delays runs before the
    // outcome is given.
    EXPECT_EQ(rig.connectRow(3, {"SLOW", "192.0.2.9", "7300"}), DirectoryConnect::Outcome::NotConnected);
    EXPECT_EQ(rig.waiter.delays, DirectoryConnect::kConnectWaits);
    EXPECT_EQ(rig.panel.events, (std::vector<std::string>{"disabled", "status " + rig.texts[150],
                                                          "status " + rig.texts[152], "enabled"}));
    EXPECT_TRUE(rig.telnet.state(3).NodeLabel.empty());
    // The socket that never answered is closed exactly once.
    EXPECT_EQ(rig.socket(3).closes, 1);
}

TEST(DirectoryConnect, ARefusedConnectEndsTheWaitAndKeepsTheFailureStatus) {
    DirectoryRig rig;
    // Refused at once (an unusable host) and refused by the node during the wait.
    rig.socket(2).openSucceeds = false;
    // A refused open gives ConnectFailed before any wait.
    EXPECT_EQ(rig.connectRow(2, {"BAD", "no host", "23"}), DirectoryConnect::Outcome::ConnectFailed);
    EXPECT_EQ(rig.waiter.delays, 0);
    // The waiter's count runs on across both calls on this rig, but the first call added none, so
    // 2 below means the failure ended the wait on its second delay.
    rig.waiter.onDelay = [&](int step) {
        if (step == 2)
            rig.telnet.onConnectFailed(4);
    };
    EXPECT_EQ(rig.connectRow(4, {"SHUT", "127.0.0.1", "1"}), DirectoryConnect::Outcome::ConnectFailed);
    EXPECT_EQ(rig.waiter.delays, 2);
    // One directory status per failure, each text 153 with caption text 39, joined by "|" as the
    // observer records them.
    EXPECT_EQ(rig.observer.statuses, (std::vector<std::string>{rig.texts[153] + "|" + rig.texts[39],
                                                               rig.texts[153] + "|" + rig.texts[39]}));
    for (const std::string& e : rig.panel.events)
        EXPECT_NE(e, "status " + rig.texts[152]);
}

TEST(DirectoryConnect, ANodeScriptRunsInsteadOfTheDirectConnect) {
    DirectoryRig rig;
    // The script runner asks for the current connection through the rig, so the script acts on
    // connection 2.
    rig.current = 2;
    rig.writeScript("NODE-A", "TX ESC C 198.51.100.4:8000\r\n");
    rig.waiter.onDelay = [&](int) { rig.connect(2); };
    // The row's label has a trailing space, yet the script written as "NODE-A" is the one that
    // runs, and its ESC C target is opened instead of the row's host.
    EXPECT_EQ(rig.connectRow(2, {"NODE-A ", "192.0.2.7", "23"}), DirectoryConnect::Outcome::Connected);
    EXPECT_EQ(rig.socket(2).opens, (std::vector<std::string>{"198.51.100.4:8000"}));
    EXPECT_EQ(rig.telnet.state(2).ReconnectScript, "NODE-A");
    // The script path leaves the button and status alone; only the close reaches the panel.
    EXPECT_EQ(rig.panel.events, (std::vector<std::string>{"close"}));
}

TEST(DirectoryConnect, DisconnectWaitsForTheLinkToGoDownOrSaysItFailed) {
    DirectoryRig rig;
    // The link is already up, so this click disconnects instead of connecting.
    rig.connect(2);
    rig.waiter.onDelay = [&](int step) {
        if (step == 4)
            rig.disconnect(2);
    };
    EXPECT_EQ(rig.connectRow(2, {"NODE-A", "192.0.2.7", ""}), DirectoryConnect::Outcome::Disconnected);
    EXPECT_EQ(rig.socket(2).closes, 2); // the ESC D command, then the socket closed anyway
    EXPECT_EQ(rig.panel.events,
              (std::vector<std::string>{"disabled", "status " + rig.texts[154], "enabled"}));

    DirectoryRig stubborn;
    stubborn.connect(3);
    // The link never goes down here, so an empty row is enough and every one of kDisconnectWaits
    // delays runs.
    EXPECT_EQ(stubborn.connectRow(3, {}), DirectoryConnect::Outcome::DisconnectFailed);
    EXPECT_EQ(stubborn.waiter.delays, DirectoryConnect::kDisconnectWaits);
    // The failure text is the third panel event, after "disabled" and the first status.
    EXPECT_EQ(stubborn.panel.events[2], std::string("status ") + DirectoryConnect::kDisconnectFailed);
}

TEST(DirectoryConnect, ConnectionOneOverTheTncOrThePacketEngineOnlySaysSo) {
    for (int interfaceSetting : {0, 1}) {
        DirectoryRig rig;
        // LinkRig selects interface 2 by default; each of these two settings is tried on a fresh
        // rig.
        rig.settings.Interface = interfaceSetting;
        EXPECT_EQ(rig.connectRow(1, {"NODE-A", "192.0.2.7", ""}), DirectoryConnect::Outcome::NotTelnet);
        EXPECT_EQ(rig.notifier.boxes().back().text, rig.texts[156]);
        EXPECT_TRUE(rig.socket(1).opens.empty());
        // No socket is opened and the panel is never touched; the only reaction is message box
        // text 156.
        EXPECT_TRUE(rig.panel.events.empty());
    }
}

TEST(DirectoryConnect, ADoubleClickDuringTheWaitIsIgnored) {
    DirectoryRig rig;
    // Starting from an outcome other than Busy makes the check fail if the nested click never
    // happens.
    DirectoryConnect::Outcome inner = DirectoryConnect::Outcome::Connected;
    rig.waiter.onDelay = [&](int step) {
        if (step == 1)
            inner = rig.connectRow(2, {"NODE-B", "192.0.2.8", ""});
    };
    rig.connectRow(2, {"NODE-A", "192.0.2.7", ""});
    EXPECT_EQ(inner, DirectoryConnect::Outcome::Busy);
    // Only the first click reached the socket.
    EXPECT_EQ(rig.socket(2).opens.size(), 1u);
}

TEST(DirectoryConnect, TheStatusFollowsTheLinkOfTheConnection) {
    DirectoryRig rig;
    // With no link, a usable host gives status 149, caption 39 and an enabled button.
    const DirectoryStatus idle = rig.directory.RefreshDirectoryStatus(2, "192.0.2.7");
    EXPECT_EQ(idle.status, rig.texts[149]);
    EXPECT_EQ(idle.buttonCaption, rig.texts[39]);
    EXPECT_TRUE(idle.buttonEnabled);
    EXPECT_FALSE(rig.directory.RefreshDirectoryStatus(2, "a.b.cd").buttonEnabled); // six characters
    rig.connect(2);
    // Once the link is up the button stays enabled even with an empty host, the status names the
    // host from the connected event, and the caption becomes text 40.
    const DirectoryStatus up = rig.directory.RefreshDirectoryStatus(2, "");
    EXPECT_EQ(up.status, rig.texts[151] + " node.example");
    EXPECT_EQ(up.buttonCaption, rig.texts[40]);
    EXPECT_TRUE(up.buttonEnabled);
}
