#include "KeychainVault.h"

#include "TextUtil.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdlib>
#include <qt6keychain/keychain.h>

namespace veluna {

namespace {

const QString kService = QStringLiteral("VELUNA");
constexpr int kTimeoutMs = 5000;

// Runs a keychain job to its end on a local event loop; false when it failed or did not answer in time.
bool runJob(QKeychain::Job& job, QKeychain::Error* error = nullptr) {
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.start();
    if (!finished)
        loop.exec();
    if (error)
        *error = finished ? job.error() : QKeychain::OtherError;
    return finished && job.error() == QKeychain::NoError;
}

} // namespace

std::unique_ptr<KeychainVault> KeychainVault::connect(const std::string& storePath) {
    // Without a session bus there is no secret service to ask, and asking could start one on its own.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus || !QCoreApplication::instance())
        return nullptr;
    std::unique_ptr<KeychainVault> vault(new KeychainVault(storePath));
    QKeychain::ReadPasswordJob probe(kService);
    probe.setKey(QString::fromStdString(vault->entryName("Probe")));
    QKeychain::Error error = QKeychain::NoError;
    runJob(probe, &error);
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound)
        return nullptr;
    return vault;
}

std::string KeychainVault::entryName(const std::string& name) const {
    // The store matches names without regard to case; the keychain does not.
    return storePath_ + "#" + upper(name);
}

std::optional<std::string> KeychainVault::readSecret(const std::string& name) {
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(QString::fromStdString(entryName(name)));
    if (!runJob(job))
        return std::nullopt;
    const QByteArray data = job.binaryData();
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

bool KeychainVault::writeSecret(const std::string& name, const std::string& value) {
    QKeychain::WritePasswordJob job(kService);
    job.setKey(QString::fromStdString(entryName(name)));
    job.setBinaryData(QByteArray(value.data(), static_cast<qsizetype>(value.size())));
    return runJob(job);
}

} // namespace veluna
