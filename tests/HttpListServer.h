#pragma once

// A small HTTP server on loopback for the download tests: it answers every request with one body, in the way
// it was told to (whole, without a length, broken off, refused, never, or stalling halfway).

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace veluna::testing {

// Answers every request for the list the way it was told to.
class ListServer {
public:
    // BrokenOff sends half the body and closes; Stalled sends half the body and then nothing more.
    enum class Mode { WithLength, WithoutLength, BrokenOff, NotFound, Silent, Stalled };

    ListServer(QByteArray body, Mode mode) : body_(std::move(body)), mode_(mode) {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept(); });
        if (!server_.listen(QHostAddress::LocalHost, 0))
            throw std::runtime_error("cannot listen on loopback");
    }

    std::string site() const { return "127.0.0.1:" + std::to_string(server_.serverPort()); }
    std::string address() const { return "http://" + site() + "/lotw/lotw1.txt"; }
    int requests() const { return requests_; }
    const QByteArray& lastRequest() const { return lastRequest_; }

private:
    void accept() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            auto request = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                *request += socket->readAll();
                if (!request->contains("\r\n\r\n"))
                    return;
                ++requests_;
                lastRequest_ = *request;
                respond(socket);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void respond(QTcpSocket* socket) {
        const QByteArray length = "Content-Length: " + QByteArray::number(body_.size()) + "\r\n";
        switch (mode_) {
        case Mode::WithLength:
            socket->write("HTTP/1.1 200 OK\r\n" + length + "Connection: close\r\n\r\n" + body_);
            break;
        case Mode::WithoutLength:
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body_);
            break;
        case Mode::BrokenOff:
            socket->write("HTTP/1.1 200 OK\r\n" + length + "Connection: close\r\n\r\n" +
                          body_.left(body_.size() / 2));
            break;
        case Mode::NotFound:
            socket->write("HTTP/1.1 404 Not Found\r\n" + length + "Connection: close\r\n\r\n" + body_);
            break;
        case Mode::Silent:
            return; // never answers
        case Mode::Stalled:
            socket->write("HTTP/1.1 200 OK\r\n" + length + "Connection: close\r\n\r\n" +
                          body_.left(body_.size() / 2));
            return;
        }
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QByteArray body_;
    Mode mode_;
    int requests_ = 0;
    QByteArray lastRequest_;
};

} // namespace veluna::testing
