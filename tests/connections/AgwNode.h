#pragma once

// A packet-radio cluster node for the tests: an AGW client of the second engine that registers the node's
// callsign, greets a station that connects with a line and a spot, answers "sh/dx", and can send unconnected
// (monitored) frames and end the link.

#include "AgwFrameCodec.h"
#include "EventLoopHelpers.h"

#include <QTcpSocket>
#include <string>
#include <vector>

namespace veluna::testing {

class AgwNode {
public:
    static constexpr const char* kCall = "VL1NOD";
    static constexpr const char* kSpot =
        "DX de K1ABC:     14025.0  JA1XYZ       CQ DX up 2                     1225Z";

    explicit AgwNode(int agwPort) {
        ensureApplication();
        QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { read(); });
        socket_.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(agwPort));
        if (!waitUntil([this] { return socket_.state() == QAbstractSocket::ConnectedState; }, 10000))
            return;
        send('X', kCall, "", "");
        registered_ = waitUntil([this] { return registration_ != 0; }, 15000) && registration_ == 1;
    }

    bool registered() const { return registered_; }
    bool linked() const { return !station_.empty(); }
    const std::vector<std::string>& lines() const { return lines_; }

    // An unconnected frame to BEACON, heard by the other engine as monitored traffic.
    void sendUnproto(const std::string& text) { send('M', kCall, "BEACON", text + "\r"); }
    void sendData(const std::string& text) { send('D', kCall, station_, text + "\r", 0xF0); }

private:
    void send(char kind, const std::string& from, const std::string& to, const std::string& data,
              int pid = 0) {
        AgwWireFrame f;
        f.kind = kind;
        f.callFrom = from;
        f.callTo = to;
        f.data = data;
        f.pid = static_cast<std::uint8_t>(pid);
        const std::string bytes = encodeAgwFrame(f);
        socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    void read() {
        const QByteArray bytes = socket_.readAll();
        reader_.append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        while (auto f = reader_.next()) {
            if (f->kind == 'X') {
                registration_ = !f->data.empty() && f->data[0] == 1 ? 1 : -1;
            } else if (f->kind == 'C') { // a station connected to the node
                station_ = f->callFrom;
                sendData(std::string("Welcome to the packet node\r") + kSpot);
            } else if (f->kind == 'd') {
                station_.clear();
            } else if (f->kind == 'D') {
                pending_ += f->data;
                for (std::size_t cr = pending_.find('\r'); cr != std::string::npos;
                     cr = pending_.find('\r')) {
                    const std::string line = pending_.substr(0, cr);
                    pending_.erase(0, cr + 1);
                    lines_.push_back(line);
                    if (line == "sh/dx")
                        sendData("  14025.0  JA1XYZ  12-Dec-2026 1225Z  CQ DX  <K1ABC>");
                }
            }
        }
    }

    QTcpSocket socket_;
    AgwFrameReader reader_;
    int registration_ = 0;
    bool registered_ = false;
    std::string station_;
    std::string pending_;
    std::vector<std::string> lines_;
};

} // namespace veluna::testing
