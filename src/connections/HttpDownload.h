#pragma once

// Fetching a file over HTTP when the server's copy is larger than the local one. The body goes to a
// temporary file that replaces the target only once it has arrived whole, so a transfer that breaks off,
// stalls or is called off leaves the old file as it was. Needs a QCoreApplication.

#include <QObject>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;

namespace veluna {

enum DownloadResult {
    kDownloaded = 0,     // the target now holds the server's file
    kNotLarger = 1,      // the server's file is not larger (or it did not say its size); nothing was read
    kDownloadFailed = 2, // the address could not be opened, the server refused, or the transfer broke off
};

struct DownloadOptions {
    std::string userAgent = "veluna";
    // The transfer is given up when no byte arrives for this long.
    std::chrono::milliseconds stallTimeout{30000};
    // A larger body is refused: the LoTW list of 100000 callsigns takes about 1.5 MB.
    std::size_t maxBytes = 64u << 20;
    // false: the file is fetched whatever its size and the local one's; a body whose length the server did
    // not announce is taken as it ends (its content must show itself whole).
    bool onlyWhenLarger = true;
};

// One download that runs on the event loop while the caller goes on: start() returns at once, progress is
// reported as bytes arrive, and the end is reported once, always from the event loop (never from inside
// start() or cancel()). The object must outlive that report: the end callback may not destroy it.
class HttpFileDownload {
public:
    // received bytes of the body, and its announced length (-1 when the server did not say).
    using Progress = std::function<void(std::int64_t received, std::int64_t total)>;
    using Finished = std::function<void(DownloadResult)>;

    HttpFileDownload(std::string address, std::filesystem::path target, DownloadOptions options = {});
    ~HttpFileDownload(); // a download still running is cut off; the target stays as it was

    HttpFileDownload(const HttpFileDownload&) = delete;
    HttpFileDownload& operator=(const HttpFileDownload&) = delete;

    void onProgress(Progress progress) { progress_ = std::move(progress); }
    void onFinished(Finished finished) { finished_ = std::move(finished); }

    void start();
    // Cuts the transfer off; it ends as failed, the target untouched.
    void cancel();
    bool running() const { return started_ && !done_; }

private:
    enum class Decision { Waiting, Fetch };
    void headerArrived();
    void bodyArrived();
    void replyFinished();
    // Records the outcome, stops the reply and reports the end from the event loop.
    void conclude(DownloadResult result);

    std::string address_;
    std::filesystem::path target_;
    DownloadOptions options_;
    Progress progress_;
    Finished finished_;
    std::unique_ptr<QObject> context_; // the receiver of the reply's signals; gone with this object
    std::unique_ptr<QNetworkAccessManager> manager_;
    QNetworkReply* reply_ = nullptr; // owned by the manager
    Decision decision_ = Decision::Waiting;
    std::int64_t remoteSize_ = 0;
    std::string body_;
    bool started_ = false;
    bool done_ = false;
};

// The same download, waiting for its end: runs a local event loop until the transfer is over.
DownloadResult DownloadIfLarger(const std::string& address, const std::filesystem::path& target,
                                const DownloadOptions& options = {});

} // namespace veluna
