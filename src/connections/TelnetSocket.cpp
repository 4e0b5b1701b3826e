#include "TelnetSocket.h"

#include "EscCommand.h"
#include "OutgoingQueueLimit.h"

namespace veluna {

TelnetSocket::TelnetSocket(Events events) : events_(std::move(events)) {
    connectTimer_.setSingleShot(true);
    connectTimer_.setInterval(kConnectTimeoutMs);
    QObject::connect(&connectTimer_, &QTimer::timeout, this, [this] {
        if (socket_.state() != QAbstractSocket::ConnectedState) {
            socket_.abort();
            events_.connectFailed();
        }
    });
    QObject::connect(&socket_, &QTcpSocket::connected, this, [this] {
        connectTimer_.stop();
        wasConnected_ = true;
        events_.connected(socket_.peerName().isEmpty() ? socket_.peerAddress().toString().toStdString()
                                                       : socket_.peerName().toStdString());
    });
    QObject::connect(&socket_, &QTcpSocket::disconnected, this, [this] {
        wasConnected_ = false;
        events_.disconnected();
    });
    QObject::connect(&socket_, &QTcpSocket::readyRead, this, [this] { onReadyRead(); });
    socket_.setReadBufferSize(static_cast<qint64>(kIncomingReadLimit));
    stallTimer_.setSingleShot(true);
    stallTimer_.setInterval(kStallMs);
    QObject::connect(&stallTimer_, &QTimer::timeout, this, [this] {
        if (socket_.state() == QAbstractSocket::ConnectedState && queued() > 0)
            dropNotReading();
    });
    // Progress: the system took some of what was queued.
    QObject::connect(&socket_, &QTcpSocket::bytesWritten, this, [this] {
        stallTimer_.stop();
        watchStall();
    });
    QObject::connect(&socket_, &QTcpSocket::errorOccurred, this, [this] { onError(); });
}

TelnetSocket::~TelnetSocket() {
    // Closing the socket below must not call back into a connection set that is being taken down.
    QObject::disconnect(&socket_, nullptr, this, nullptr);
    socket_.abort();
}

bool TelnetSocket::open(const std::string& host, const std::string& port) {
    const auto number = portNumber(port);
    if (host.empty() || !number)
        return false;
    filter_.reset();
    wasConnected_ = false;
    overflowed_ = false;
    stallTimer_.stop();
    connectTimer_.start();
    socket_.connectToHost(QString::fromStdString(host), *number);
    return true;
}

void TelnetSocket::onError() {
    // Qt reports no disconnect for a connect that never succeeded; the link must be able to retry.
    if (!wasConnected_ && socket_.state() != QAbstractSocket::ConnectedState) {
        connectTimer_.stop();
        socket_.abort();
        events_.connectFailed();
    }
}

void TelnetSocket::close() {
    connectTimer_.stop();
    if (socket_.state() == QAbstractSocket::ConnectedState)
        socket_.disconnectFromHost();
    else
        socket_.abort();
}

std::size_t TelnetSocket::freeSpace() const {
    const auto queued = static_cast<std::size_t>(socket_.bytesToWrite());
    return queued >= kTransmitBuffer ? 0 : kTransmitBuffer - queued;
}

void TelnetSocket::write(std::string_view bytes) {
    if (overflowed_)
        return;
    // What the system takes at once does not count as waiting.
    if (!outgoingQueueHasRoom(queued(), bytes.size()))
        socket_.flush();
    if (!outgoingQueueHasRoom(queued(), bytes.size())) {
        dropNotReading();
        return;
    }
    socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    watchStall();
}

void TelnetSocket::watchStall() {
    if (queued() > 0 && !stallTimer_.isActive())
        stallTimer_.start();
}

void TelnetSocket::dropNotReading() {
    // The connection is dropped once the caller has returned, so that no caller sees its link go down in
    // the middle of a write.
    overflowed_ = true;
    stallTimer_.stop();
    if (events_.notReading)
        events_.notReading();
    QMetaObject::invokeMethod(
        this, [this] { socket_.abort(); }, Qt::QueuedConnection);
}

void TelnetSocket::flush(int ms) {
    if (socket_.state() == QAbstractSocket::ConnectedState && socket_.bytesToWrite() > 0)
        socket_.waitForBytesWritten(ms);
}

void TelnetSocket::onReadyRead() {
    const QByteArray bytes = socket_.readAll();
    const TelnetFilter::Result r = filter_.feed(std::string_view(bytes.constData(), bytes.size()));
    if (!r.reply.empty())
        write(r.reply);
    if (!r.data.empty())
        events_.received(r.data);
}

} // namespace veluna
