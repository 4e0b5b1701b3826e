/*
 * Downloads one file over HTTP or HTTPS into memory and writes it to the target only after it has
 * arrived whole. start() checks the address and sends the request. The reply's header, data and
 * end signals then drive headerArrived, bodyArrived and replyFinished through context_, and
 * decision_ keeps the body from being read before the header has been accepted. Every path ends in
 * conclude(), which sets done_ so that later signals do nothing, and posts the end report to the
 * event loop. DownloadIfLarger wraps one download in a local event loop for callers that must
 * wait.
 */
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
    // A missing or unreadable target counts as size 0, so any announced size above 0 is fetched.
    return ec ? 0 : size;
}

} // namespace

HttpFileDownload::HttpFileDownload(std::string address, std::filesystem::path target, DownloadOptions options)
    : address_(std::move(address)), target_(std::move(target)), options_(std::move(options)),
      context_(std::make_unique<QObject>()) {}

HttpFileDownload::~HttpFileDownload() {
    // done_ is set first so that any signal still delivered during teardown is ignored; the
    // signals are cut before the abort so that it cannot call back into this object.
    done_ = true;
    if (reply_) {
        QObject::disconnect(reply_, nullptr, context_.get(), nullptr);
        reply_->abort();
    }
}

void HttpFileDownload::start() {
    // A second start() does nothing, so there is only one request and one end report.
    if (started_)
        return;
    started_ = true;
    const QUrl url(QString::fromStdString(address_), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        // Even this early failure is reported through conclude's queued call, so the end callback
        // never runs inside start().
        conclude(kDownloadFailed);
        return;
    }
    manager_ = std::make_unique<QNetworkAccessManager>();
    manager_->setProxyFactory(new SystemProxyFactory); // the manager owns it
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromStdString(options_.userAgent));
    // The announced length must be the length of the file, not of a compressed form of it.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(static_cast<int>(options_.stallTimeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    reply_ = manager_->get(request);
    QObject::connect(reply_, &QNetworkReply::metaDataChanged, context_.get(), [this] { headerArrived(); });
    QObject::connect(reply_, &QNetworkReply::readyRead, context_.get(), [this] { bodyArrived(); });
    QObject::connect(reply_, &QNetworkReply::finished, context_.get(), [this] { replyFinished(); });
}

void HttpFileDownload::cancel() {
    if (running())
        conclude(kDownloadFailed);
}

void HttpFileDownload::headerArrived() {
    if (done_ || decision_ != Decision::Waiting)
        return;
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // metaDataChanged fires again for the redirected response; decision_ stays Waiting until then.
    if (status >= 300 && status < 400)
        return; // a redirection: the header of the file comes next
    if (status < 200 || status >= 300) {
        conclude(kDownloadFailed);
        return;
    }
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    remoteSize_ = length.isValid() ? length.toLongLong() : -1;
    // An unannounced length counts as 0 here, so with onlyWhenLarger it always ends as kNotLarger.
    // Example: 1500000 announced and a local file of 1500000 gives kNotLarger; a local file of
    // 1400000 is fetched.
    if (options_.onlyWhenLarger &&
        static_cast<std::uintmax_t>(std::max<std::int64_t>(remoteSize_, 0)) <= localSize(target_)) {
        conclude(kNotLarger);
        return;
    }
    // Only an announced size is checked here; bodyArrived checks the bytes actually received.
    if (remoteSize_ > 0 && static_cast<std::uintmax_t>(remoteSize_) > options_.maxBytes) {
        conclude(kDownloadFailed);
        return;
    }
    decision_ = Decision::Fetch;
    if (progress_)
        progress_(0, remoteSize_);
}

void HttpFileDownload::bodyArrived() {
    if (done_ || decision_ != Decision::Fetch)
        return;
    const QByteArray block = reply_->readAll();
    body_.append(block.constData(), static_cast<std::size_t>(block.size()));
    if (body_.size() > options_.maxBytes) {
        conclude(kDownloadFailed);
        return;
    }
    if (progress_)
        progress_(static_cast<std::int64_t>(body_.size()), remoteSize_);
}

void HttpFileDownload::replyFinished() {
    if (done_)
        return;
    if (decision_ == Decision::Waiting) {
        // Finished before a usable header: refused, unreachable or stalled.
        conclude(kDownloadFailed);
        return;
    }
    if (reply_->error() != QNetworkReply::NoError) {
        conclude(kDownloadFailed); // broken off, stalled or refused: the old file stays
        return;
    }
    // Picks up any bytes still unread when the reply finished; this can conclude on maxBytes.
    bodyArrived();
    if (done_)
        return;
    // Example: 1000 bytes announced and 800 received counts as a break-off; an unknown length (-1)
    // skips this check.
    if (remoteSize_ >= 0 && static_cast<std::int64_t>(body_.size()) != remoteSize_) {
        conclude(kDownloadFailed); // broken off: the old file stays
        return;
    }
    std::string error;
    conclude(writeFileAtomically(target_, body_, &error) ? kDownloaded : kDownloadFailed);
}

void HttpFileDownload::conclude(DownloadResult result) {
    done_ = true;
    // The received bytes are dropped on every outcome; when the transfer succeeded, this comes
    // after they were written.
    body_.clear();
    // The reply is cut off and the end reported outside the reply's own signals.
    QMetaObject::invokeMethod(
        context_.get(),
        [this, result] {
            // After a normal finish the reply is already finished and is left alone.
            if (reply_ && !reply_->isFinished()) {
                QObject::disconnect(reply_, nullptr, context_.get(), nullptr);
                reply_->abort();
            }
            if (finished_)
                finished_(result);
        },
        Qt::QueuedConnection);
}

DownloadResult DownloadIfLarger(const std::string& address, const std::filesystem::path& target,
                                const DownloadOptions& options) {
    HttpFileDownload download(address, target, options);
    DownloadResult result = kDownloadFailed;
    QEventLoop loop;
    // The callback is set before start(), so the queued report of an early failure is not missed;
    // loop.exec() runs until that report arrives.
    download.onFinished([&](DownloadResult r) {
        result = r;
        loop.quit();
    });
    download.start();
    loop.exec();
    return result;
}

} // namespace veluna
