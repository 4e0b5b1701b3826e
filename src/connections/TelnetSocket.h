#pragma once

// One TCP connection to a node's telnet port on QTcpSocket. The telnet commands in the received stream
// are answered here (TelnetFilter) and never passed on. The transmit buffer is taken to hold 8 KiB, so that
// a node that stops reading makes a sender wait and finally drop its line rather than queue without end.
// Whatever else is written (the answers to the node's telnet commands) may queue up to the outgoing queue
// limit; a write beyond it means the node reads nothing, and the connection is dropped.
// A connect that has not succeeded within 30 seconds is given up.

#include "LinkTransports.h"
#include "TelnetFilter.h"

#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <string>
#include <string_view>

namespace veluna {

class TelnetSocket : public QObject, public TcpTransport {
public:
    static constexpr std::size_t kTransmitBuffer = 8192;
    static constexpr int kConnectTimeoutMs = 30000;
    static constexpr int kStallMs = 10000;

    struct Events {
        std::function<void(const std::string& address)> connected;
        std::function<void()> disconnected;
        std::function<void()> connectFailed;
        std::function<void(std::string_view text)> received;
        // The node reads nothing of what it is sent: the connection is being dropped.
        std::function<void()> notReading;
    };

    explicit TelnetSocket(Events events);
    ~TelnetSocket() override;

    bool open(const std::string& host, const std::string& port) override;
    void close() override;
    bool idle() const override { return socket_.state() == QAbstractSocket::UnconnectedState; }
    std::size_t freeSpace() const override;
    void write(std::string_view bytes) override;
    // Bytes waiting to be sent.
    std::size_t queued() const { return static_cast<std::size_t>(socket_.bytesToWrite()); }

    // Writes what is still queued, waiting at most ms (at exit, before the socket is closed).
    void flush(int ms);

private:
    void onReadyRead();
    void onError();
    // The node reads nothing: says so and drops the connection once the caller has returned.
    void dropNotReading();
    // After a write or a write's progress: watches the queued bytes for kStallMs.
    void watchStall();

    QTcpSocket socket_;
    QTimer connectTimer_;
    QTimer stallTimer_;
    TelnetFilter filter_;
    Events events_;
    bool wasConnected_ = false;
    // The outgoing queue overflowed: nothing more is written until the connection is opened anew.
    bool overflowed_ = false;
};

} // namespace veluna
