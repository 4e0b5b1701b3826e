/*
 * Builds and wires the cluster connections. There are four TelnetSockets, whose events go to
 * TelnetLinks and whose text goes to received(), plus a serial TNC and an AGW engine for
 * connection 1. The parts that send and read through them all share one waiter and one observer
 * relay. settings.Interface picks connection 1's path: 0 is serial, 1 the packet engine, and
 * anything else telnet socket 1. Two QTimers drive the rest: one ticks ReconnectTimer, the other
 * polls AgwLink. Each member is built from members declared above it, so the header's declaration
 * order must be kept.
 */
#include "Connections.h"

#include "LanguageText.h"
#include "ReceivePath.h"
#include "ReceiveState.h"
#include "SerialDeviceMap.h"
#include "SerialOpenFailure.h"
#include "SettingsCodec.h"
#include "SettingsStore.h"
#include "TSettings.h"
#include "UserNotifier.h"

namespace veluna {

namespace {

// Non-owning view of the sockets for TelnetLinks; sockets_ keeps ownership.
std::array<TcpTransport*, 4> transports(const std::array<std::unique_ptr<TelnetSocket>, 4>& sockets) {
    return {sockets[0].get(), sockets[1].get(), sockets[2].get(), sockets[3].get()};
}

} // namespace

Connections::Connections(const ConnectionsSetup& setup)
    : setup_(setup), writer_(setup.terminals, setup.receive, setup.settings, setup.terminalHooks),
      rows_(writer_, setup.receive, setup.settings), sockets_([this] {
          // Each socket's handlers capture n, so one callback set serves all four connections.
          // They call telnet_, which is built after sockets_, but they run only on socket events
          // after construction.
          std::array<std::unique_ptr<TelnetSocket>, 4> s;
          for (int n = 1; n <= 4; ++n) {
              TelnetSocket::Events e;
              e.connected = [this, n](const std::string& address) { telnet_.onConnected(n, address); };
              e.disconnected = [this, n] { telnet_.onDisconnected(n); };
              e.connectFailed = [this, n] { telnet_.onConnectFailed(n); };
              e.received = [this, n](std::string_view text) { received(n, text); };
              e.notReading = [this, n] { telnet_.onNodeNotReading(n); };
              s[static_cast<std::size_t>(n - 1)] = std::make_unique<TelnetSocket>(std::move(e));
          }
          return s;
      }()),
      telnet_(transports(sockets_), rows_, setup.texts, waiter_, relay_),
      serial_([this](std::string_view bytes) { received(1, bytes); }), agwEngine_(waiter_),
      agw_(
          agwEngine_, setup.settings, setup.texts, rows_, outgoingLine_,
          [this](std::string_view text) { setup_.receivePath.feedChunk(1, text); }, relay_),
      send_(setup.settings, telnet_, serial_, agw_, outgoingLine_),
      scriptFolder_(setup.dataFolder, setup.texts, setup.notifier),
      scripts_(setup.settings, setup.texts, setup.notifier, scriptFolder_, send_, rows_, setup.receive,
               waiter_, relay_, [this] { return currentTerminal_; }),
      captures_(setup.receive, relay_), input_(setup.settings, setup.texts, setup.notifier, send_, scripts_,
                                               rows_, captures_, [this] { return currentTerminal_; }),
      sender_(setup.settings, send_, rows_, waiter_),
      reconnect_(setup.settings, send_, scripts_, setup.receive, waiter_) {
    reconnectTimer_.setInterval(ReconnectTimer::kIntervalMs);
    // Runs only once applyAutoReconnect starts it.
    QObject::connect(&reconnectTimer_, &QTimer::timeout, [this] { reconnect_.tick(); });
    agwTimer_.setInterval(10);
    QObject::connect(&agwTimer_, &QTimer::timeout, [this] { pollPacketEngine(); });
}

Connections::~Connections() {
    // Stopped first, so no timeout reaches reconnect_ or agw_ during teardown.
    reconnectTimer_.stop();
    agwTimer_.stop();
}

void Connections::setCurrentTerminal(int n) {
    // A number outside 1..4 is ignored, and terminalChosen_ keeps its value.
    if (n >= 1 && n <= 4) {
        currentTerminal_ = n;
        terminalChosen_ = true;
    }
}

void Connections::received(int n, std::string_view bytes) {
    // The receive buffer gets the bytes before the scripts do.
    setup_.received(n, bytes);
    scripts_.received(n, bytes);
}

bool Connections::connection1Open() const {
    switch (setup_.settings.Interface) {
    case 0:
        return serial_.isOpen();
    case 1:
        return agw_.polling();
    default:
        return telnet_.state(1).Connected;
    }
}

bool Connections::openSerial() {
    TSettings& s = setup_.settings;
    // An older flow choice (index 4) meant XON/XOFF as well; it is stored as XON/XOFF from now on.
    if (auto key = setup_.store.open(true)) {
        const auto raw = key->readInteger("COMPortSettings");
        // Bits 5 to 7 hold the stored flow choice. For example, raw 128 gives (128 >> 5) & 7 = 4,
        // so the value is rewritten from the current settings.
        if (raw && ((*raw >> 5) & 7) == 4)
            key->writeInteger("COMPortSettings", codec::encodeComPortSettings(s));
        key->close();
    }
    if (s.SerialFlowIndex == 4)
        s.SerialFlowIndex = 3;
    // The port number is mapped to a device path through the settings store.
    const std::string device = SerialDeviceMap(setup_.store).devicePath(s.COMPortNr);
    std::string why;
    if (serial_.open(device, s, &why))
        return true;
    setup_.notifier.show(BoxKind::Error, portOpenErrorText(s.COMPortNr, setup_.texts[333], why));
    return false;
}

void Connections::readAgwAddress() {
    std::string host = "127.0.0.1";
    int port = 8000;
    // When the store cannot be opened, the defaults are used and nothing is written.
    if (auto key = setup_.store.open(true)) {
        const auto h = key->readString("AgwHost");
        // A missing, unreadable or empty host writes the default back and keeps it. A port outside
        // 1..65535 is handled the same way.
        if (!key->valueExists("AgwHost") || !h || h->empty())
            key->writeString("AgwHost", host);
        else
            host = *h;
        const auto p = key->readInteger("AgwPort");
        if (!p || *p < 1 || *p > 65535)
            key->writeInteger("AgwPort", port);
        else
            port = *p;
        key->close();
    }
    agwEngine_.setAddress(host, port);
}

void Connections::startPacketEngine() {
    readAgwAddress();
    // Only a started link starts the poll timer; the two failures show language entries 329 and
    // 330.
    switch (agw_.start()) {
    case AgwLink::StartResult::Started:
        agwTimer_.start();
        break;
    case AgwLink::StartResult::Unusable:
        setup_.notifier.show(BoxKind::Error, setup_.texts[329]);
        break;
    case AgwLink::StartResult::Refused:
        setup_.notifier.show(BoxKind::Error, setup_.texts[330]);
        break;
    }
}

void Connections::pollPacketEngine() {
    // One frame per tick; the timer rests while the frame is worked on.
    agwTimer_.stop();
    agw_.pollOnce();
    if (agw_.polling())
        agwTimer_.start();
}

void Connections::prepareConnection1() {
    switch (setup_.settings.Interface) {
    case 0:
        // Stops a poll timer left over from a packet-engine start.
        agwTimer_.stop();
        openSerial();
        break;
    case 1:
        startPacketEngine();
        break;
    default:
        break;
    }
}

void Connections::startConnections() {
    // Runs only when neither the window nor --terminal chose a terminal; every other StartMode
    // shows terminal 1.
    if (!terminalChosen_) {
        // The start view: StartMode 0, 3, 4 and 5 show terminal 1, 2, 3 and 4.
        switch (setup_.settings.StartMode) {
        case 3:
            currentTerminal_ = 2;
            break;
        case 4:
            currentTerminal_ = 3;
            break;
        case 5:
            currentTerminal_ = 4;
            break;
        default:
            currentTerminal_ = 1;
            break;
        }
    }
    if (setup_.settings.Interface == 1)
        waiter_.DelayWithEvents(100);
    if (connection1Open()) {
        // The TNC start lines go out on the current terminal, and only when connection 1 is open.
        send_.sendTncLines(setup_.settings.TNCINI, currentTerminal_);
    }
    if (setup_.settings.AutoConnect)
        input_.quickConnect();
    applyAutoReconnect();
}

void Connections::sendExitLines() {
    if (connection1Open())
        send_.sendTncLines(setup_.settings.TNCEXI, currentTerminal_);
}

void Connections::close() {
    reconnectTimer_.stop();
    switch (setup_.settings.Interface) {
    case 0:
        serial_.close();
        break;
    case 1:
        agwTimer_.stop();
        agw_.stop();
        break;
    default:
        // Socket 1 is closed here only under the telnet interface, after up to 500 ms of flushing.
        sockets_[0]->flush(500);
        sockets_[0]->close();
        break;
    }
    // Sockets 2..4 are flushed and closed only when connected.
    for (int n = 2; n <= 4; ++n) {
        if (telnet_.state(n).Connected) {
            sockets_[static_cast<std::size_t>(n - 1)]->flush(500);
            sockets_[static_cast<std::size_t>(n - 1)]->close();
        }
    }
}

void Connections::applyAutoReconnect() {
    if (setup_.settings.AutoReconnect) {
        // QTimer::start on a running timer would restart its interval, so it is started only when
        // idle.
        if (!reconnectTimer_.isActive())
            reconnectTimer_.start();
    } else {
        reconnectTimer_.stop();
    }
}

void Connections::applyInterfaceChange() {
    // Both the packet link and the serial port are shut down whatever the old interface was, then
    // the new one is opened.
    agw_.stopPolling();
    agwTimer_.stop();
    serial_.close();
    switch (setup_.settings.Interface) {
    case 0:
        waiter_.DelayWithEvents(200);
        openSerial();
        break;
    case 1:
        startPacketEngine();
        break;
    default:
        break;
    }
}

} // namespace veluna
