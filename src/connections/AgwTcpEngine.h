#pragma once

// The four packet-engine calls over the AGW packet engine's TCP/IP interface (by default 127.0.0.1:8000,
// the store values AgwHost and AgwPort), on QTcpSocket. load() connects to the engine; AGWStartPoll
// registers the callsign and switches the engine's monitoring on; frames are read as they arrive and
// queued for AGWGetData. See AgwFrameMapping.h for how the frames are mapped.
//
// load() and AGWStartPoll wait for the engine (5 and 10 seconds at most), serving events meanwhile: an
// engine answers a new client only after a moment.
//
// What waits to be sent to the engine is bounded by the outgoing queue limit: an engine that reads
// nothing is dropped, and a disconnect frame whose text says so is queued for AGWGetData.

#include "AgwEngine.h"
#include "AgwFrameCodec.h"
#include "Waiter.h"

#include <QTcpSocket>
#include <deque>
#include <optional>
#include <string>

namespace veluna {

class AgwTcpEngine : public QObject, public AgwEngine {
public:
    static constexpr int kConnectWaitMs = 5000;
    static constexpr int kRegisterWaitMs = 10000;

    explicit AgwTcpEngine(Waiter& waiter);
    ~AgwTcpEngine() override;

    void setAddress(const std::string& host, int port);

    bool load() override;
    bool loaded() const override;
    bool AGWStartPoll(const std::string& myCall, const std::string& applicationName) override;
    void AGWPutData(const std::string& destination, const std::string& data, char kind, int port) override;
    std::optional<AgwFrame> AGWGetData() override;
    void AGWClose() override;

    // Bytes waiting to be sent to the engine.
    std::size_t queued() const { return static_cast<std::size_t>(socket_.bytesToWrite()); }
    // The text of the disconnect frame queued when the engine reads nothing.
    static constexpr const char* kNotReadingText =
        "Disconnected: the packet engine does not read what is sent";

private:
    void send(const AgwWireFrame& frame);
    void onReadyRead();
    void onLost();

    Waiter& waiter_;
    QTcpSocket socket_;
    std::string host_ = "127.0.0.1";
    int port_ = 8000;
    AgwFrameReader reader_;
    std::deque<AgwFrame> queue_;
    std::string myCall_;
    std::optional<bool> registered_;
    bool failed_ = false;
};

} // namespace veluna
