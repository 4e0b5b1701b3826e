/*
 * Runs one LoTW user-list download at a time behind a small dialog that shows the address and the
 * percentage received. start creates the download and shows the window, and progress reports drive
 * the bar. The finish report is deferred to the event loop and then handed to concludeLotwUpdate,
 * which settles the list and files, before the owner's reload callback and the message box run.
 * busy_ and cancelled_ tie these steps together: reject sets cancelled_, so finished then only
 * hides the window.
 */
#include "LotwUpdateWindow.h"

#include "ByteText.h"
#include "LanguageText.h"
#include "LotwUpdate.h"
#include "LotwUserList.h"
#include "TSettings.h"
#include "UserNotifier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace veluna {

namespace {

constexpr int kEntryCaption = 20;
constexpr int kCancelCaption = 35;

} // namespace

LotwUpdateWindow::LotwUpdateWindow(TSettings& settings, std::filesystem::path dataFolder, LotwUserList& list,
                                   UserNotifier& notifier, const LanguageText& texts, const ByteText& text,
                                   QWidget* parent, DownloadOptions options)
    : QDialog(parent), settings_(settings), dataFolder_(std::move(dataFolder)), list_(list),
      notifier_(notifier), texts_(texts), text_(text), options_(std::move(options)) {
    setObjectName(QStringLiteral("LotwUpdateWindow"));
    address_ = new QLabel(this);
    address_->setObjectName(QStringLiteral("addressLabel"));
    address_->setMinimumWidth(360);
    bar_ = new QProgressBar(this);
    // The bar uses a percent scale, which is what showProgress computes.
    bar_->setRange(0, 100);
    cancel_ = new QPushButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(address_);
    layout->addWidget(bar_);
    layout->addLayout(buttons);
    retranslate();
    // Cancel takes the same reject path as the dialog's own Escape and close handling, so all
    // three set cancelled_ while a download runs.
    connect(cancel_, &QPushButton::clicked, this, &LotwUpdateWindow::reject);
}

LotwUpdateWindow::~LotwUpdateWindow() = default;

void LotwUpdateWindow::retranslate() {
    QString title = text_.toDisplay(texts_[kEntryCaption]);
    title.remove(QLatin1Char('&'));
    setWindowTitle(title);
    cancel_->setText(text_.toDisplay(texts_[kCancelCaption]));
}

bool LotwUpdateWindow::running() const {
    return busy_;
}

void LotwUpdateWindow::start() {
    // A second start while busy_ is set must not replace the running download, so it only falls
    // through to raising the window.
    if (!busy_) {
        busy_ = true;
        const std::string address = lotwListAddress(settings_.VELUNAsite);
        address_->setText(text_.toDisplay(address));
        bar_->setValue(0);
        // This is cleared for each new run, because a cancelled earlier run leaves it set.
        cancelled_ = false;
        // The previous download ended from the event loop; it is let go here, outside its own report.
        download_ = std::make_unique<HttpFileDownload>(address, lotwListFile(dataFolder_), options_);
        download_->onProgress(
            [this](std::int64_t received, std::int64_t total) { showProgress(received, total); });
        // The outcome is taken from the window's own turn of the event loop, so that its message box never
        // runs inside the download's report.
        download_->onFinished([this](DownloadResult result) {
            // The timer is bound to this window, so the call is dropped if the window no longer
            // exists. The result is captured by value.
            QTimer::singleShot(0, this, [this, result] { finished(result); });
        });
        download_->start();
    }
    show();
    raise();
    activateWindow();
}

void LotwUpdateWindow::showProgress(std::int64_t received, std::int64_t total) {
    // The percentage is computed in 64 bits before narrowing: 512 of 2048 bytes gives 51200/2048 =
    // 25. A zero or unknown total leaves the bar at 0.
    bar_->setValue(total > 0 ? static_cast<int>(received * 100 / total) : 0);
}

void LotwUpdateWindow::finished(DownloadResult result) {
    busy_ = false;
    // busy_ drops first, so a later reject no longer tries to cancel a download that has ended.
    hide();
    if (cancelled_)
        return;
    const LotwUpdateResult outcome = concludeLotwUpdate(result, settings_, dataFolder_, list_);
    // The callback runs only for a completed download, and only when the owner registered one.
    if (result == kDownloaded && reloaded_)
        reloaded_();
    // The message text comes from the outcome's message line. Its caption line only chooses
    // between an error box and an information box.
    notifier_.show(outcome.captionLine == LanguageText::kCaptionError ? BoxKind::Error : BoxKind::Information,
                   texts_[outcome.messageLine]);
}

void LotwUpdateWindow::reject() {
    if (busy_) {
        cancelled_ = true;
        // The download ends later through its finish report, and cancelled_ makes finished drop
        // that outcome.
        download_->cancel();
    }
    QDialog::reject();
}

} // namespace veluna
