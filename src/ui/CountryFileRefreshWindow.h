#pragma once

// The two country file entries of the Tools menu. "Update country file from cty.dat" asks for a cty.dat the
// operator downloaded (the dialog opens in the last folder of the window's file dialogs, and the chosen
// file's folder becomes it); "Update country file from the Internet" shows the address of the settings,
// which the operator may change, and fetches the file from it with a bar. Either way the file is read and
// converted on a worker thread while spots keep arriving. COUNTRY.DAT is replaced (the previous one kept as
// COUNTRY.BAK) only from a whole country file, the DXCC database is checked against the new table, and the
// outcome is told in a box; the table in use takes the new file at its next search. Cancel, Escape and the
// close button stop what runs and change nothing. An address that gave a new table is stored.

#include "CountryFileUpdate.h"
#include "HttpDownload.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace veluna {

class ByteText;
class Engine;
class FileChooser;
class UserNotifier;

// What the worker thread gives back: the file's text could not be had (readError), or its conversion.
struct CountryFileWork {
    std::string readError;
    CountryFilePreparation prepared;
};

class CountryFileRefreshWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kFromFileTitle = "Update country file from cty.dat";
    static constexpr const char* kFromAddressTitle = "Update country file from the Internet";

    CountryFileRefreshWindow(Engine& engine, FileChooser& chooser, std::filesystem::path& lastFolder,
                             UserNotifier& notifier, const ByteText& text, QWidget* parent = nullptr,
                             DownloadOptions options = {});
    ~CountryFileRefreshWindow() override;

    // Both return at once; while a refresh runs they only bring the window forward.
    void refreshFromFile();
    void refreshFromAddress();
    bool running() const { return busy_; }
    void retranslate();
    // Called with the outcome of every refresh that ran to its end (not after Cancel).
    void onFinished(std::function<void(const CountryFileUpdateResult&)> finished) {
        finished_ = std::move(finished);
    }

    QLabel& sourceLabel() { return *source_; }
    QLineEdit& addressField() { return *address_; }
    QPushButton& fetchButton() { return *fetch_; }
    QProgressBar& progressBar() { return *bar_; }
    QPushButton& cancelButton() { return *cancel_; }

public slots:
    void reject() override;

private:
    void showForm(bool fromAddress);
    void fetch();
    void showProgress(std::int64_t received, std::int64_t total);
    void downloaded(DownloadResult result);
    // Reads and converts the file at path on the worker thread; source names it in the outcome.
    void convert(const std::filesystem::path& path, std::string source);
    void converted();
    void conclude(const CountryFileUpdateResult& result);

    Engine& engine_;
    FileChooser& chooser_;
    std::filesystem::path& lastFolder_;
    UserNotifier& notifier_;
    const ByteText& text_;
    DownloadOptions options_;
    std::function<void(const CountryFileUpdateResult&)> finished_;
    std::unique_ptr<HttpFileDownload> download_;
    std::unique_ptr<QTemporaryDir> downloadFolder_;
    QFutureWatcher<CountryFileWork> work_;
    std::string sourceName_; // the file or the address, as the outcome names it
    bool fromAddress_ = false;
    bool busy_ = false; // from the start of a refresh until its outcome has been dealt with
    bool cancelled_ = false;
    QLabel* source_;
    QLineEdit* address_;
    QPushButton* fetch_;
    QProgressBar* bar_;
    QPushButton* cancel_;
};

} // namespace veluna
