/*
 * Keeps one process per settings store. acquire tries a lock file named after the store without
 * waiting. When it gets the lock, it listens on a local socket whose name is derived from the same
 * store path. When it does not, it connects to that socket, sends an activate line and returns
 * false. The first instance runs the activate callback once for each connection it accepts, and
 * never reads what was sent.
 */
#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QLocalSocket>

namespace veluna {

SingleInstance::SingleInstance(const std::filesystem::path& storeFile, std::function<void()> activate)
    : storeFile_(std::filesystem::absolute(storeFile).lexically_normal()), activate_(std::move(activate)) {}

QString SingleInstance::serverName() const {
    // The name is "veluna-" plus the first 24 hex digits of the SHA-256 of the path. Its length is
    // fixed whatever the path, and it holds no path separators.
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(storeFile_.string()), QCryptographicHash::Sha256);
    return QStringLiteral("veluna-") + QString::fromLatin1(hash.toHex().left(24));
}

bool SingleInstance::acquire() {
    std::filesystem::path lockPath = storeFile_;
    lockPath += ".lock";
    std::error_code ec;
    std::filesystem::create_directories(lockPath.parent_path(), ec);
    lock_ = std::make_unique<QLockFile>(QString::fromStdString(lockPath.string()));
    lock_->setStaleLockTime(0); // a lock left by a process that died is taken over at once
    // A timeout of 0 means no waiting: a lock held by a live process fails at once.
    if (!lock_->tryLock(0)) {
        QLocalSocket socket;
        socket.connectToServer(serverName());
        // If the first instance does not answer within a second, this one still returns false and
        // gives up.
        if (socket.waitForConnected(1000)) {
            socket.write("activate\n");
            socket.waitForBytesWritten(1000);
        }
        return false;
    }
    // Clears a socket name left by a process that died, which would otherwise keep listen from
    // taking the name.
    QLocalServer::removeServer(serverName());
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(serverName());
    QObject::connect(&server_, &QLocalServer::newConnection, [this] {
        // Drains every pending connection, so that several second starts arriving together each
        // raise the window. Each peer deletes itself when it disconnects.
        while (QLocalSocket* peer = server_.nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            if (activate_)
                activate_();
        }
    });
    return true;
}

} // namespace veluna
