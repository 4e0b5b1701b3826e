#include "HttpDownload.h"

#include "AtomicFile.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <algorithm>
#include <system_error>

namespace veluna {

namespace {

// The platform's proxy settings (http_proxy, no_proxy), never for the machine itself.
class SystemProxyFactory : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        const QString host = query.peerHostName();
        if (host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") ||
            host == QLatin1String("::1"))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

std::uintmax_t localSize(const std::filesystem::path& target) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(target, ec);
    return ec ? 0 : size;
}

// What happens to one reply, decided once its header has arrived.
enum class Decision { Waiting, Fetch, NotLarger, Refused };

} // namespace

DownloadResult DownloadIfLarger(const std::string& address, const std::filesystem::path& target,
                                const DownloadOptions& options) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return kDownloadFailed;

    QNetworkAccessManager manager;
    manager.setProxyFactory(new SystemProxyFactory); // the manager owns it
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromStdString(options.userAgent));
    // The announced length must be the length of the file, not of a compressed form of it.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(static_cast<int>(options.stallTimeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkReply* reply = manager.get(request);
    Decision decision = Decision::Waiting;
    qint64 remoteSize = 0;
    QByteArray body;
    bool tooLarge = false;

    // A decision not to read the body ends the loop; the reply is then cut off outside its own signals.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        if (decision != Decision::Waiting)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300 && status < 400)
            return; // a redirection: the header of the file comes next
        if (status < 200 || status >= 300) {
            decision = Decision::Refused;
            loop.quit();
            return;
        }
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        remoteSize = length.isValid() ? length.toLongLong() : 0;
        if (static_cast<std::uintmax_t>(std::max<qint64>(remoteSize, 0)) <= localSize(target)) {
            decision = Decision::NotLarger;
            loop.quit();
            return;
        }
        if (static_cast<std::size_t>(remoteSize) > options.maxBytes) {
            tooLarge = true;
            loop.quit();
            return;
        }
        decision = Decision::Fetch;
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (decision != Decision::Fetch)
            return;
        body += reply->readAll();
        if (static_cast<std::size_t>(body.size()) > options.maxBytes) {
            tooLarge = true;
            loop.quit();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    if (!reply->isFinished())
        reply->abort();

    if (decision == Decision::NotLarger)
        return kNotLarger;
    if (decision != Decision::Fetch || tooLarge || reply->error() != QNetworkReply::NoError)
        return kDownloadFailed;
    body += reply->readAll();
    if (body.size() != remoteSize)
        return kDownloadFailed; // broken off: the old file stays
    std::string error;
    if (!writeFileAtomically(
            target, std::string_view(body.constData(), static_cast<std::size_t>(body.size())), &error))
        return kDownloadFailed;
    return kDownloaded;
}

} // namespace veluna
