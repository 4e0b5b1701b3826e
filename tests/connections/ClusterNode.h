#pragma once

// A small cluster node on loopback for the tests: it opens with telnet negotiation, asks for a callsign
// ("login: "), a password ("password: ") and the answer to a password challenge ("challenge> 3 12 7 25 1"),
// asking again after a wrong one, then greets and sends "DX de " lines in odd chunks with telnet commands
// mixed in. It answers "sh/dx", closes the link on "B" or "Q" at any time, and otherwise says nothing. The
// test can drop every link and see what each session sent.

#include "EventLoopHelpers.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

namespace veluna::testing {

class ClusterNode {
public:
    static constexpr const char* kPassword = "secret-pass";
    static constexpr const char* kChallengeAnswer = "CLGYA"; // of ABCDEFGHIJKLMNOPQRSTUVWXYZ
    static inline const std::vector<std::string> kSpots = {
        "DX de K1ABC:     14025.0  JA1XYZ       CQ DX up 2                     1225Z",
        "DX de W3LPL:      7003.5  VK9XX        599 nice sig                   1226Z",
    };

    struct Session {
        QTcpSocket* socket = nullptr;
        int stage = 0; // 0 login, 1 password, 2 challenge, 3 logged in
        std::string pending;
        std::vector<std::string> lines; // every line the client sent, telnet commands taken out
        std::string telnetReplies;      // the telnet commands the client sent
        bool open = true;
    };

    ClusterNode() {
        ensureApplication();
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection())
                accept(s);
        });
    }
    ~ClusterNode() {
        for (auto& s : sessions_) {
            if (s->socket)
                QObject::disconnect(s->socket, nullptr, nullptr, nullptr);
        }
    }

    int port() const { return server_.serverPort(); }
    std::string address() const { return "127.0.0.1:" + std::to_string(port()); }
    int logins() const { return static_cast<int>(sessions_.size()); }
    int loggedIn() const {
        int n = 0;
        for (const auto& s : sessions_)
            n += s->stage == 3 ? 1 : 0;
        return n;
    }
    Session& session(int i) { return *sessions_.at(static_cast<std::size_t>(i)); }
    Session& last() { return *sessions_.back(); }
    int openSessions() const {
        int n = 0;
        for (const auto& s : sessions_)
            n += s->open ? 1 : 0;
        return n;
    }

    // The node lets every link go.
    void dropAll() {
        for (auto& s : sessions_) {
            if (s->open)
                s->socket->disconnectFromHost();
        }
    }
    // Sends text to every logged-in session.
    void broadcast(const std::string& text) {
        for (auto& s : sessions_) {
            if (s->open && s->stage == 3)
                s->socket->write(text.data(), static_cast<qint64>(text.size()));
        }
    }

private:
    static std::string iac(std::initializer_list<int> codes) {
        std::string s;
        for (int c : codes)
            s.push_back(static_cast<char>(c));
        return s;
    }

    void accept(QTcpSocket* socket) {
        auto session = std::make_unique<Session>();
        session->socket = socket;
        Session* s = session.get();
        sessions_.push_back(std::move(session));
        QObject::connect(socket, &QTcpSocket::readyRead, [this, s] { read(*s); });
        QObject::connect(socket, &QTcpSocket::disconnected, [s] { s->open = false; });
        // Telnet negotiation before and inside the first prompt.
        send(*s, iac({255, 251, 1, 255, 253, 24}) + "Welcome to the test node\r\nlog" + iac({255, 251, 3}) +
                     "in: ");
    }

    void send(Session& s, const std::string& text) {
        s.socket->write(text.data(), static_cast<qint64>(text.size()));
    }

    // Sends text in chunks of seven bytes, a few milliseconds apart, with telnet commands between them.
    void sendInChunks(Session& s, const std::string& text) {
        int delay = 0;
        for (std::size_t at = 0; at < text.size(); at += 7) {
            const std::string chunk =
                text.substr(at, 7) + (at % 14 == 0 ? iac({255, 241}) : iac({255, 253, 31}));
            QTimer::singleShot(delay, s.socket, [this, &s, chunk] {
                if (s.open)
                    send(s, chunk);
            });
            delay += 3;
        }
    }

    void read(Session& s) {
        const QByteArray bytes = s.socket->readAll();
        for (std::size_t i = 0; i < static_cast<std::size_t>(bytes.size()); ++i) {
            const auto c = static_cast<unsigned char>(bytes[static_cast<qsizetype>(i)]);
            if (c == 255 && i + 2 < static_cast<std::size_t>(bytes.size())) {
                s.telnetReplies += bytes.mid(static_cast<qsizetype>(i), 3).toStdString();
                i += 2;
            } else if (c == '\n') {
                std::string line = s.pending;
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                s.pending.clear();
                s.lines.push_back(line);
                answer(s, line);
            } else {
                s.pending.push_back(static_cast<char>(c));
            }
        }
    }

    void answer(Session& s, const std::string& line) {
        const std::string upper = QString::fromStdString(line).toUpper().toStdString();
        if (upper == "B" || upper == "Q") {
            send(s, "73\r\n");
            s.socket->disconnectFromHost();
        } else if (upper.rfind("SH/DX", 0) == 0) {
            send(s, "  14025.0  JA1XYZ      12-Dec-2026 1225Z  CQ DX up 2        <K1ABC>\r\nDXC> ");
        } else if (s.stage == 0) {
            if (line.empty())
                return;
            s.stage = 1;
            send(s, "password: ");
        } else if (s.stage == 1) {
            if (line != kPassword) {
                send(s, "Sorry\r\npassword: ");
                return;
            }
            s.stage = 2;
            send(s, "Hello, please answer\r\nchallenge> 3 12 7 25 1\r\n");
        } else if (s.stage == 2) {
            if (line != kChallengeAnswer) {
                send(s, "Wrong answer\r\nchallenge> 3 12 7 25 1\r\n");
                return;
            }
            s.stage = 3;
            std::string spots;
            for (const auto& spot : kSpots)
                spots += spot + "\r\n";
            send(s, "Welcome\r\n");
            sendInChunks(s, spots);
        }
    }

    QTcpServer server_;
    std::vector<std::unique_ptr<Session>> sessions_;
};

} // namespace veluna::testing
