/*
 * Sends rigctld a list of set commands over TCP, one at a time, each waiting for its answer line.
 * send checks host, port and list, then runs one Conversation per connection under one shared
 * deadline. A Conversation wires its socket and timer signals to member callbacks and blocks in a
 * local event loop until finish is first called. Only an ending marked dropped leads to another
 * connection, at most kAttempts of them, each getting only what is left of the deadline.
 */
#include "RigctldClient.h"

#include "RigctldAnswer.h"
#include "TextUtil.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

namespace veluna {

namespace {

// A command as it is shown in a message: without its line feed.
std::string shownCommand(const std::string& command) {
    return trimRight(command);
}

// How a conversation ended: failure is empty when every command was answered with RPRT 0; dropped says that
// rigctld closed the connection before it had answered everything.
struct Ending {
    std::string failure;
    bool dropped = false;
};

// One conversation on one connection: the socket, the commands still to send, and how it ended.
class Conversation {
public:
    Conversation(const RigctldClient& client, const std::vector<std::string>& commands)
        : client_(client), commands_(commands) {
        // Four of the longest accepted lines (1024 bytes) fit, so readAnswers can still see more
        // than kLongestLine bytes without a line feed and refuse them.
        socket_.setReadBufferSize(RigctldClient::kLongestLine * 4);
        // Nothing is written before the connection stands; later commands go out only after the
        // RPRT 0 of the one before.
        QObject::connect(&socket_, &QTcpSocket::connected, [this] { sendNext(); });
        QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { readAnswers(); });
        QObject::connect(&socket_, &QAbstractSocket::errorOccurred, [this] { socketFailed(); });
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { timedOut(); });
    }

    Ending run(const std::string& host, std::int32_t port, const QDeadlineTimer& deadline) {
        // The single-shot timer gets what is left of the shared deadline, never below 0: a second
        // attempt after a drop at 300 ms waits about 700 ms.
        timer_.start(static_cast<int>(std::max<qint64>(0, deadline.remainingTime())));
        socket_.connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
        // finish's quit has no effect on a loop that is not running yet, so the loop starts only
        // if no callback has already ended the conversation.
        if (!done_)
            loop_.exec(QEventLoop::ExcludeUserInputEvents);
        // Cutting every signal first keeps socketFailed and the other callbacks from running on
        // the abort or after this object is gone.
        QObject::disconnect(&socket_, nullptr, nullptr, nullptr);
        socket_.abort();
        return ending_;
    }

private:
    // The first call decides the ending; a later timeout or error changes nothing.
    void finish(std::string failure, bool dropped = false) {
        if (done_)
            return;
        done_ = true;
        ending_ = {std::move(failure), dropped};
        timer_.stop();
        loop_.quit();
    }

    void sendNext() {
        // Reaching the count means every command got RPRT 0, the only way to end with an empty
        // failure.
        if (next_ == commands_.size()) {
            finish({});
            return;
        }
        const std::string& command = commands_[next_];
        socket_.write(command.data(), static_cast<qint64>(command.size()));
    }

    void readAnswers() {
        while (!done_) {
            if (!socket_.canReadLine()) {
                // A partial line longer than any rigctld answer cannot become one, so it is
                // refused now rather than at the timeout.
                if (socket_.bytesAvailable() > RigctldClient::kLongestLine)
                    finish(client_.name() + " gave an answer to \"" + shownCommand(commands_[next_]) +
                           "\" that is not RPRT: \"" + printableAnswer(socket_.readAll().toStdString()) +
                           "\"");
                return;
            }
            std::string line = socket_.readLine(RigctldClient::kLongestLine + 1).toStdString();
            if (!line.empty() && line.back() == '\n')
                line.pop_back();
            if (next_ >= commands_.size())
                return;
            const std::string command = shownCommand(commands_[next_]);
            const auto code = rigctldReportCode(line);
            if (!code) {
                finish(client_.name() + " gave an answer to \"" + command + "\" that is not RPRT: \"" +
                       printableAnswer(line) + "\"");
                return;
            }
            if (*code != 0) {
                const std::string meaning = rigctldErrorMeaning(*code);
                finish(client_.name() + " answered RPRT " + std::to_string(*code) + " to \"" + command +
                       "\"" + (meaning.empty() ? "" : " (" + meaning + ")"));
                return;
            }
            ++next_;
            sendNext();
        }
    }

    void socketFailed() {
        // Only a close by rigctld counts as dropped and is tried again; std::min keeps the index
        // in range after the last answer.
        if (socket_.error() == QAbstractSocket::RemoteHostClosedError)
            finish(client_.name() + " closed the connection without answering \"" +
                       shownCommand(commands_[std::min(next_, commands_.size() - 1)]) + "\"",
                   true);
        else
            finish(client_.name() + " cannot be reached (" + socket_.errorString().toStdString() + ")");
    }

    void timedOut() {
        // The text says a second because kWaitMs is 1000; a timeout while still connecting reads
        // as unreachable.
        if (socket_.state() == QAbstractSocket::ConnectedState)
            finish(client_.name() + " did not answer \"" + shownCommand(commands_[next_]) +
                   "\" within a second");
        else
            finish(client_.name() + " cannot be reached within a second");
    }

    const RigctldClient& client_;
    const std::vector<std::string>& commands_;
    QTcpSocket socket_;
    QTimer timer_;
    QEventLoop loop_;
    std::size_t next_ = 0;
    bool done_ = false;
    Ending ending_;
};

} // namespace

std::string RigctldClient::name() const {
    return "rigctld at " + host_ + ":" + std::to_string(port_);
}

std::string RigctldClient::send(const std::vector<std::string>& commands) const {
    if (trim(host_).empty())
        return "no rigctld host is set";
    if (port_ < 1 || port_ > 65535)
        return "the rigctld port " + std::to_string(port_) + " is not a TCP port (1 to 65535)";
    if (commands.empty())
        return {};
    // rigctld now and then drops a connection it has just accepted, when other programs come and go at the
    // same moment. The commands only set what they set, so they are sent again on a new connection, within
    // the same second.
    const QDeadlineTimer deadline(kWaitMs);
    Ending ending;
    // Example: a drop at 200 ms opens a second connection with about 800 ms left; a third runs
    // only if time remains, and the last ending is returned whatever it says.
    for (int attempt = 0; attempt < kAttempts && !deadline.hasExpired(); ++attempt) {
        ending = Conversation(*this, commands).run(trim(host_), port_, deadline);
        if (!ending.dropped)
            break;
    }
    return ending.failure;
}

} // namespace veluna
