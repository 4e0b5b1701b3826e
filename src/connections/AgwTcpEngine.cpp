/*
 * Talks to an AGW packet engine over a QTcpSocket. load() opens the socket, then serves events
 * through the Waiter until it connects or fails. AGWStartPoll sends an 'X' registration and waits
 * the same way for the reply. The readyRead handler feeds incoming bytes into an AgwFrameReader;
 * each complete frame is mapped by agwDelivered and appended to queue_, which AGWGetData drains
 * one frame at a time. Both waits end early only because handlers run during DelayWithEvents set
 * failed_ or registered_.
 */
#include "AgwTcpEngine.h"

#include "AgwFrameMapping.h"
#include "OutgoingQueueLimit.h"
#include "TextUtil.h"

namespace veluna {

AgwTcpEngine::AgwTcpEngine(Waiter& waiter) : waiter_(waiter) {
    QObject::connect(&socket_, &QTcpSocket::readyRead, this, [this] { onReadyRead(); });
    // Caps Qt's internal read buffer at kIncomingReadLimit bytes, so a flood from the engine is
    // held back until onReadyRead drains it.
    socket_.setReadBufferSize(static_cast<qint64>(kIncomingReadLimit));
    QObject::connect(&socket_, &QTcpSocket::disconnected, this, [this] { onLost(); });
    // Only errors before the link is up mark failed_, which ends load()'s wait early; an error on
    // a connected link is left to the disconnected handler.
    QObject::connect(&socket_, &QTcpSocket::errorOccurred, this, [this] {
        if (socket_.state() != QAbstractSocket::ConnectedState)
            failed_ = true;
    });
}

AgwTcpEngine::~AgwTcpEngine() {
    // The signals are cut before the abort, so no handler runs on an object being destroyed.
    QObject::disconnect(&socket_, nullptr, this, nullptr);
    socket_.abort();
}

void AgwTcpEngine::setAddress(const std::string& host, int port) {
    host_ = host;
    port_ = port;
}

bool AgwTcpEngine::load() {
    if (loaded())
        return true;
    if (host_.empty() || port_ < 1 || port_ > 65535)
        return false;
    // Anything left from an earlier link is dropped: a half-read frame, queued frames and the
    // failure mark.
    socket_.abort();
    reader_ = AgwFrameReader();
    queue_.clear();
    failed_ = false;
    socket_.connectToHost(QString::fromStdString(host_), static_cast<quint16>(port_));
    // Waits in 10 ms steps, at most 500 steps for 5000 ms; an error or a completed connection ends
    // it sooner.
    for (int waited = 0; waited < kConnectWaitMs && !failed_ && !loaded(); waited += 10)
        waiter_.DelayWithEvents(10);
    // An attempt still pending after the wait is aborted, so it cannot complete later while load()
    // has reported false.
    if (!loaded()) {
        socket_.abort();
        return false;
    }
    return true;
}

bool AgwTcpEngine::loaded() const {
    return socket_.state() == QAbstractSocket::ConnectedState;
}

void AgwTcpEngine::send(const AgwWireFrame& frame) {
    if (!loaded())
        return;
    const std::string bytes = encodeAgwFrame(frame);
    // What the system takes at once does not count as waiting.
    if (!outgoingQueueHasRoom(queued(), bytes.size()))
        socket_.flush();
    if (!outgoingQueueHasRoom(queued(), bytes.size())) {
        // The engine reads nothing: the link to it is dropped (the lost link queues its own disconnect).
        queue_.push_back({'d', std::string(kNotReadingText) + "\r"});
        socket_.abort();
        return;
    }
    socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

bool AgwTcpEngine::AGWStartPoll(const std::string& myCall, const std::string&) {
    if (!loaded())
        return false;
    // Kept normalized so the later data and close frames carry the same from-callsign as the
    // registration.
    myCall_ = upper(trim(myCall));
    // Emptied so the wait below sees only a reply to this registration.
    registered_.reset();
    AgwWireFrame x;
    x.kind = 'X';
    x.callFrom = myCall_;
    send(x);
    // Ends on any 'X' reply, accepted or refused, or when the link drops.
    for (int waited = 0; waited < kRegisterWaitMs && !registered_ && loaded(); waited += 10)
        waiter_.DelayWithEvents(10);
    // No reply and a refusal both return false, and monitoring stays off.
    if (!registered_.value_or(false))
        return false;
    AgwWireFrame monitor; // monitoring on: the traffic heard shows while no station is linked
    monitor.kind = 'm';
    send(monitor);
    return true;
}

void AgwTcpEngine::AGWPutData(const std::string& destination, const std::string& data, char kind, int port) {
    // When agwRequest yields no frame, nothing is sent.
    if (const auto frame = agwRequest(myCall_, destination, data, kind, port))
        send(*frame);
}

std::optional<AgwFrame> AgwTcpEngine::AGWGetData() {
    if (queue_.empty())
        return std::nullopt;
    AgwFrame f = std::move(queue_.front());
    queue_.pop_front();
    if (f.data.size() > kDataBuffer)
        f.data.resize(kDataBuffer);
    return f;
}

void AgwTcpEngine::AGWClose() {
    if (loaded()) {
        AgwWireFrame x;
        x.kind = 'x';
        x.callFrom = myCall_;
        send(x);
        // Gives the 'x' frame up to 500 ms to leave before the link is closed.
        socket_.waitForBytesWritten(500);
        socket_.disconnectFromHost();
    }
    socket_.abort();
    queue_.clear();
}

void AgwTcpEngine::onReadyRead() {
    const QByteArray bytes = socket_.readAll();
    reader_.append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Takes every complete frame now buffered; a partial frame stays in the reader until more
    // bytes arrive.
    while (const auto frame = reader_.next()) {
        if (frame->kind == 'X')
            registered_ = !frame->data.empty() && frame->data[0] == 1;
        for (AgwFrame& f : agwDelivered(*frame))
            queue_.push_back(std::move(f));
    }
    if (reader_.broken())
        socket_.abort(); // not an AGW engine: better no link than a misread one
}

void AgwTcpEngine::onLost() {
    // A 'd' frame with empty text marks the lost link for AGWGetData.
    queue_.push_back({'d', std::string()});
}

} // namespace veluna
