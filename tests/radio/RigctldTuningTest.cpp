// Tuning a radio that Hamlib's rigctld serves: the real rigctld with its dummy radio, read back with rigctl,
// and stand-ins on loopback for a rigctld that answers badly or not at all.

#include "CatCommands.h"
#include "CatRadios.h"
#include "LanguageText.h"
#include "RadioTestSupport.h"
#include "RecordingNotifier.h"
#include "RigctldServer.h"
#include "SerialDeviceMap.h"
#include "SettingsStore.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

class RigctldTuningTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "radio_port_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    // Radio 1 is the rigctld radio for 0-450 MHz; radio 2 has no type.
    void useRigctld(const std::string& host, int port) {
        settings.Cat[0].CATTxvr = static_cast<std::int32_t>(TransceiverType::Rigctld);
        settings.Cat[0].CATminMHz = 0;
        settings.Cat[0].CATmaxMHz = 450;
        settings.Cat[0].CATRigctldHost = host;
        settings.Cat[0].CATRigctldPort = port;
        settings.Cat[1].CATTxvr = 0;
    }

    // Each call builds a fresh CatRadios, so no state carries from one tuning to the next. The
    // result of setUpPorts is not checked, because rigctld faults surface in the returned
    // CatTuneResult as the tests expect.
    CatTuneResult tune(const std::string& frequency) {
        CatRadios radios(settings, texts, notifier, devices);
        radios.setUpPorts();
        return radios.TuneFromSpot(spotLine("K1AB", frequency, "DL1ABC"));
    }

    TempDir dir;
    SettingsStore store{dir / "settings.sqlite"};
    SerialDeviceMap devices{store};
    TSettings settings;
    LanguageText texts;
    RecordingNotifier notifier;
};

// A stand-in for rigctld on a loopback port: answer() gives the bytes sent back for each line received, and
// nothing when it returns nullopt; a connection it should drop is closed as soon as a line arrives.
class ScriptedRigctld {
public:
    using Answer = std::function<std::optional<QByteArray>(const QByteArray& line)>;

    explicit ScriptedRigctld(Answer answer) : answer_(std::move(answer)) {
        // Listening without a port number takes any free loopback port, which port() reads back.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* peer = server_.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] {
                // Several lines may arrive in one read, so the loop answers each one. A line is
                // added to received before answer_ sees it, so received also holds lines that led
                // to a dropped connection.
                while (peer->canReadLine()) {
                    const QByteArray line = peer->readLine();
                    received += line;
                    const auto reply = answer_(line);
                    // The reply "CLOSE" is never written: it only closes this connection.
                    if (reply && *reply == "CLOSE") {
                        peer->close();
                        return;
                    }
                    if (reply)
                        peer->write(*reply);
                }
            });
        });
    }
    int port() const { return server_.serverPort(); }
    QByteArray received;

private:
    Answer answer_;
    QTcpServer server_;
};

} // namespace

// The cases share one server and run in order, so the two cases outside the band plan expect the
// CW mode left by the 10125 kHz case before them. Only the text before the first '|' of the rigctl
// mode answer is compared.
TEST_F(RigctldTuningTest, TheDummyRadioEndsOnTheSpotsFrequencyAndTheBandPlansMode) {
    RigctldServer rigctld;
    useRigctld("127.0.0.1", rigctld.port());
    const struct {
        const char* frequency;
        std::vector<std::string> commands;
        const char* hertz;
        const char* mode; // as rigctl reads it back
    } cases[] = {
        {"7005.0", {"M CW 0\n", "F 7005000\n"}, "7005000", "CW"},
        {"3750.5", {"M LSB 0\n", "F 3750500\n"}, "3750500", "LSB"},
        {"14200.0", {"M USB 0\n", "F 14200000\n"}, "14200000", "USB"},
        {"144300.0", {"M USB 0\n", "F 144300000\n"}, "144300000", "USB"},
        {"10125.0", {"M CW 0\n", "F 10125000\n"}, "10125000", "CW"},
        // Outside the band plan only the frequency is set; the mode stays.
        {"10160.25", {"F 10160250\n"}, "10160250", "CW"},
        {"432100.0", {"F 432100000\n"}, "432100000", "CW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        const CatTuneResult result = tune(c.frequency);
        EXPECT_EQ(result.status, CatTuneStatus::Sent) << catTuneFailureText(result);
        EXPECT_EQ(result.radio, 0);
        EXPECT_EQ(result.commands, c.commands);
        EXPECT_EQ(rigctld.rigctl("f"), c.hertz);
        const std::string mode = rigctld.rigctl("m");
        EXPECT_EQ(mode.substr(0, mode.find('|')), c.mode);
    }
    EXPECT_TRUE(notifier.shown().empty());
}

TEST_F(RigctldTuningTest, AStoppedRigctldIsAnError) {
    RigctldServer rigctld;
    const int port = rigctld.port();
    // The port number is read before stop(), so nothing listens there any more and the connect is
    // refused.
    rigctld.stop();
    useRigctld("127.0.0.1", port);
    const CatTuneResult result = tune("7005.0");
    EXPECT_EQ(result.status, CatTuneStatus::RigctldFailed);
    EXPECT_EQ(catTuneFailureText(result), "radio 1: rigctld at 127.0.0.1:" + std::to_string(port) +
                                              " cannot be reached (Connection refused)");
}

TEST_F(RigctldTuningTest, AnswersThatAreNotRprtZeroAreClearErrors) {
    // A 1 MiB reply with no line end must be reported as a non-RPRT answer shortened to 40
    // characters. "RPRT 0" without '\n' counts as no answer after a second. An unknown code such
    // as -99 is quoted without a meaning in parentheses.
    const QByteArray flood(1 << 20, 'A');
    const struct {
        const char* name;
        ScriptedRigctld::Answer answer;
        std::string failure; // after "radio 1: rigctld at 127.0.0.1:PORT"
    } cases[] = {
        {"an error report", [](const QByteArray&) { return QByteArray("RPRT -9\n"); },
         " answered RPRT -9 to \"M CW 0\" (the radio rejected the command)"},
        {"an error for the frequency",
         [](const QByteArray& line) { return QByteArray(line.startsWith("F ") ? "RPRT -11\n" : "RPRT 0\n"); },
         " answered RPRT -11 to \"F 7005000\" (the radio does not have this function)"},
        {"an unknown error number", [](const QByteArray&) { return QByteArray("RPRT -99\r\n"); },
         " answered RPRT -99 to \"M CW 0\""},
        {"no answer", [](const QByteArray&) { return std::optional<QByteArray>(); },
         " did not answer \"M CW 0\" within a second"},
        {"half an answer", [](const QByteArray&) { return QByteArray("RPRT 0"); },
         " did not answer \"M CW 0\" within a second"},
        {"another protocol", [](const QByteArray&) { return QByteArray("7005000\n"); },
         " gave an answer to \"M CW 0\" that is not RPRT: \"7005000\""},
        {"a flood without line ends", [&flood](const QByteArray&) { return flood; },
         " gave an answer to \"M CW 0\" that is not RPRT: \"" + std::string(40, 'A') + "...\""},
        {"a dropped connection", [](const QByteArray&) { return QByteArray("CLOSE"); },
         " closed the connection without answering \"M CW 0\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRigctld peer(c.answer);
        useRigctld("127.0.0.1", peer.port());
        const CatTuneResult result = tune("7005.0");
        EXPECT_EQ(result.status, CatTuneStatus::RigctldFailed);
        EXPECT_EQ(catTuneFailureText(result),
                  "radio 1: rigctld at 127.0.0.1:" + std::to_string(peer.port()) + c.failure);
    }
}

TEST_F(RigctldTuningTest, AConnectionRigctldDropsIsOpenedAgain) {
    int lines = 0;
    ScriptedRigctld peer(
        [&lines](const QByteArray&) { return QByteArray(++lines == 1 ? "CLOSE" : "RPRT 0\n"); });
    useRigctld("127.0.0.1", peer.port());
    const CatTuneResult result = tune("7005.0");
    EXPECT_EQ(result.status, CatTuneStatus::Sent) << catTuneFailureText(result);
    EXPECT_EQ(peer.received, "M CW 0\nM CW 0\nF 7005000\n");
}

TEST_F(RigctldTuningTest, AnAddressThatCannotBeUsedIsSaid) {
    // A blank or space-only host, and ports outside 1 to 65535, are reported with their own texts
    // rather than as connection errors.
    const struct {
        const char* host;
        int port;
        std::string failure;
    } cases[] = {
        {"", 4532, "radio 1: no rigctld host is set"},
        {"  ", 4532, "radio 1: no rigctld host is set"},
        {"127.0.0.1", 0, "radio 1: the rigctld port 0 is not a TCP port (1 to 65535)"},
        {"127.0.0.1", 70000, "radio 1: the rigctld port 70000 is not a TCP port (1 to 65535)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        useRigctld(c.host, c.port);
        const CatTuneResult result = tune("7005.0");
        EXPECT_EQ(result.status, CatTuneStatus::RigctldFailed);
        EXPECT_EQ(catTuneFailureText(result), c.failure);
    }
}
