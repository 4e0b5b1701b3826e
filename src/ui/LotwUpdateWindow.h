#pragma once

// The window of "Update LoTW DB from Internet": the address being fetched, a bar and a Cancel button. The
// download runs on the event loop while spots keep arriving; the window closes when it ends, the list is
// reloaded only from a file that arrived whole, and the outcome is told in a box. Cancel, Escape and the
// close button call the download off without a message, leaving the list and LOTW1.TXT as they were.

#include "HttpDownload.h"

#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace veluna {

class ByteText;
class LanguageText;
class LotwUserList;
class UserNotifier;
struct TSettings;

class LotwUpdateWindow : public QDialog {
    Q_OBJECT
public:
    LotwUpdateWindow(TSettings& settings, std::filesystem::path dataFolder, LotwUserList& list,
                     UserNotifier& notifier, const LanguageText& texts, const ByteText& text,
                     QWidget* parent = nullptr, DownloadOptions options = {});
    ~LotwUpdateWindow() override;

    // Shows the window and starts the download from the update site of the settings; returns at once.
    // While an update runs, only brings the window forward.
    void start();
    // From start() until the outcome has been told.
    bool running() const;
    // Called after a new list has been loaded (its count changed, LoTW search may have gone off).
    void onListReloaded(std::function<void()> reloaded) { reloaded_ = std::move(reloaded); }
    void retranslate();

    QLabel& addressLabel() { return *address_; }
    QProgressBar& progressBar() { return *bar_; }
    QPushButton& cancelButton() { return *cancel_; }

public slots:
    void reject() override;

private:
    void showProgress(std::int64_t received, std::int64_t total);
    void finished(DownloadResult result);

    TSettings& settings_;
    std::filesystem::path dataFolder_;
    LotwUserList& list_;
    UserNotifier& notifier_;
    const LanguageText& texts_;
    const ByteText& text_;
    DownloadOptions options_;
    std::function<void()> reloaded_;
    std::unique_ptr<HttpFileDownload> download_;
    bool busy_ = false; // from start() until the outcome has been dealt with
    bool cancelled_ = false;
    QLabel* address_;
    QProgressBar* bar_;
    QPushButton* cancel_;
};

} // namespace veluna
