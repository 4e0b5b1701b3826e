/*
 * Runs the country file refresh as a modeless dialog whose slow steps never block the window. A
 * chosen file goes straight to convert. An address goes through fetch, which downloads into a
 * temporary folder and, through a posted call, hands the file to convert. convert runs
 * readAndPrepare on a worker thread through a QFutureWatcher; converted then installs the prepared
 * table on the GUI thread, and conclude hides the window, tells the outcome and calls the finished
 * callback. busy_ covers the whole chain, and cancelled_ makes downloaded and converted drop their
 * results and only clear busy_.
 */
#include "CountryFileRefreshWindow.h"

#include "ByteText.h"
#include "CountryFileCommand.h"
#include "CountryFileConverter.h"
#include "Engine.h"
#include "EngineParts.h"
#include "FileChooser.h"
#include "LanguageText.h"
#include "SettingsWriters.h"
#include "TSettings.h"
#include "UserNotifier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace veluna {

namespace {

constexpr int kCancelCaption = 35;

// Runs on the worker thread. QtConcurrent::run hands it its own copies of both paths, and
// preparing is skipped whenever reading set readError.
CountryFileWork readAndPrepare(const std::filesystem::path& path, const std::filesystem::path& dataFolder) {
    CountryFileWork work;
    const std::string content = readCountryFileSource(path.string(), &work.readError);
    if (work.readError.empty())
        work.prepared = CountryFileUpdate::prepare(content, dataFolder);
    return work;
}

} // namespace

CountryFileRefreshWindow::CountryFileRefreshWindow(Engine& engine, FileChooser& chooser,
                                                   std::filesystem::path& lastFolder, UserNotifier& notifier,
                                                   const ByteText& text, QWidget* parent,
                                                   DownloadOptions options)
    : QDialog(parent), engine_(engine), chooser_(chooser), lastFolder_(lastFolder), notifier_(notifier),
      text_(text), options_(std::move(options)) {
    setObjectName(QStringLiteral("CountryFileRefreshWindow"));
    // These settings override whatever the caller passed: the body is capped at the converter's
    // input limit, and onlyWhenLarger is turned off.
    options_.maxBytes = CountryFileConverter::kMaxInput;
    options_.onlyWhenLarger = false;
    source_ = new QLabel(this);
    source_->setObjectName(QStringLiteral("sourceLabel"));
    source_->setMinimumWidth(420);
    address_ = new QLineEdit(this);
    address_->setObjectName(QStringLiteral("addressField"));
    fetch_ = new QPushButton(QStringLiteral("Fetch"), this);
    fetch_->setObjectName(QStringLiteral("fetchButton"));
    fetch_->setDefault(true);
    bar_ = new QProgressBar(this);
    bar_->setRange(0, 100);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    auto* addressRow = new QHBoxLayout;
    addressRow->addWidget(address_, 1);
    addressRow->addWidget(fetch_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(source_);
    layout->addLayout(addressRow);
    layout->addWidget(bar_);
    layout->addLayout(buttons);
    retranslate();
    connect(cancel_, &QPushButton::clicked, this, &CountryFileRefreshWindow::reject);
    connect(fetch_, &QPushButton::clicked, this, &CountryFileRefreshWindow::fetch);
    connect(address_, &QLineEdit::returnPressed, this, &CountryFileRefreshWindow::fetch);
    // finished is emitted on the GUI thread once the worker's future ends, and converted reads the
    // result there.
    connect(&work_, &QFutureWatcher<CountryFileWork>::finished, this, &CountryFileRefreshWindow::converted);
}

CountryFileRefreshWindow::~CountryFileRefreshWindow() {
    // A conversion still running reads only its own copies; it is let finish (a tenth of a second at most).
    work_.waitForFinished();
}

void CountryFileRefreshWindow::retranslate() {
    cancel_->setText(text_.toDisplay(engine_.texts()[kCancelCaption]));
}

void CountryFileRefreshWindow::showForm(bool fromAddress) {
    // Before each refresh the form is reset: the address row is enabled again, because a previous
    // fetch disabled it, and the bar goes back to a determinate 0.
    fromAddress_ = fromAddress;
    setWindowTitle(QString::fromLatin1(fromAddress ? kFromAddressTitle : kFromFileTitle));
    address_->setVisible(fromAddress);
    fetch_->setVisible(fromAddress);
    address_->setEnabled(true);
    fetch_->setEnabled(true);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    show();
    raise();
    activateWindow();
}

void CountryFileRefreshWindow::refreshFromFile() {
    // While a refresh runs, either entry only brings the window forward, so two refreshes never
    // overlap.
    if (busy_) {
        raise();
        activateWindow();
        return;
    }
    const auto file = chooser_.openFile(
        QString::fromLatin1(kFromFileTitle),
        {QStringLiteral("Country files (cty.dat *.dat)"), QStringLiteral("All files (*)")}, lastFolder_);
    if (!file)
        return;
    // The folder is remembered as soon as a file is chosen, before the conversion has any chance
    // to fail.
    lastFolder_ = file->parent_path();
    showForm(false);
    convert(*file, file->filename().string());
}

void CountryFileRefreshWindow::refreshFromAddress() {
    if (busy_) {
        raise();
        activateWindow();
        return;
    }
    showForm(true);
    source_->setText(QStringLiteral("Address of the country file (cty.dat):"));
    address_->setText(text_.toDisplay(engine_.settings().CountryFileAddress));
    address_->setFocus();
}

void CountryFileRefreshWindow::fetch() {
    // Both Enter and the button come here. A press while busy, or while the form is the file form,
    // does nothing.
    if (busy_ || !fromAddress_)
        return;
    busy_ = true;
    cancelled_ = false;
    sourceName_ = text_.fromInput(address_->text().trimmed());
    address_->setEnabled(false);
    fetch_->setEnabled(false);
    source_->setText(QStringLiteral("Fetching the country file…"));
    bar_->setValue(0);
    // A folder of its own for the body, gone with the refresh.
    downloadFolder_ = std::make_unique<QTemporaryDir>();
    // The download writes cty.dat inside the temporary folder. Assigning the new objects destroys
    // the download and folder of any earlier fetch.
    download_ = std::make_unique<HttpFileDownload>(
        sourceName_, std::filesystem::path(downloadFolder_->path().toStdString()) / "cty.dat", options_);
    download_->onProgress(
        [this](std::int64_t received, std::int64_t total) { showProgress(received, total); });
    // The outcome is taken from the window's own turn of the event loop, outside the download's report.
    download_->onFinished([this](DownloadResult result) {
        // The result is copied into the posted lambda. Because the window is the timer's context,
        // the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [this, result] { downloaded(result); });
    });
    download_->start();
}

void CountryFileRefreshWindow::showProgress(std::int64_t received, std::int64_t total) {
    if (total > 0) {
        bar_->setRange(0, 100);
        // Worked example: 50 000 of 200 000 bytes gives 25. The product is taken in 64 bits before
        // the division, so large byte counts cannot overflow.
        bar_->setValue(static_cast<int>(received * 100 / total));
    } else {
        bar_->setRange(0, 0); // a length the server did not say: the bar shows that it works
    }
}

void CountryFileRefreshWindow::downloaded(DownloadResult result) {
    // After Cancel the downloaded file is ignored; only busy_ is cleared, so a new refresh can
    // start.
    if (cancelled_) {
        busy_ = false;
        return;
    }
    // Any outcome other than kDownloaded becomes one failed result, which conclude reports with
    // the address as its source.
    if (result != kDownloaded) {
        CountryFileUpdateResult failed;
        failed.error = "the download failed";
        conclude(failed);
        return;
    }
    // For an address, the bar stays full during the conversion. A file refresh gets a busy bar in
    // convert instead.
    bar_->setRange(0, 100);
    bar_->setValue(100);
    convert(std::filesystem::path(downloadFolder_->path().toStdString()) / "cty.dat", sourceName_);
}

void CountryFileRefreshWindow::convert(const std::filesystem::path& path, std::string source) {
    busy_ = true;
    cancelled_ = false;
    sourceName_ = std::move(source);
    source_->setText(QStringLiteral("Converting %1…").arg(text_.toDisplay(sourceName_)));
    if (!fromAddress_)
        bar_->setRange(0, 0);
    // The data folder is read here on the GUI thread and passed to the worker by value.
    work_.setFuture(QtConcurrent::run(readAndPrepare, path, engine_.dataFolder()));
}

void CountryFileRefreshWindow::converted() {
    if (cancelled_) {
        busy_ = false;
        return;
    }
    // Called after finished, so result() returns at once without waiting.
    const CountryFileWork work = work_.result();
    CountryFileUpdateResult result;
    if (!work.readError.empty())
        result.error = work.readError;
    else
        result = CountryFileUpdate(engine_.dataFolder(), engine_.parts().dxcc(), engine_.texts(), notifier_)
                     .install(work.prepared);
    if (result.replaced)
        engine_.parts().countryTable().fileReplaced(); // the next spot is resolved with the new table
    // The address is saved only when it produced a new table and differs from the stored one, so
    // refreshing from an unchanged address writes nothing.
    if (result.replaced && fromAddress_ && engine_.settings().CountryFileAddress != sourceName_) {
        engine_.settings().CountryFileAddress = sourceName_;
        SaveCountryFileAddress(engine_.store(), engine_.settings());
    }
    conclude(result);
}

void CountryFileRefreshWindow::conclude(const CountryFileUpdateResult& result) {
    busy_ = false;
    // Resetting the QTemporaryDir removes its folder together with the downloaded cty.dat.
    downloadFolder_.reset();
    hide();
    if (result.replaced) {
        std::string text = "COUNTRY.DAT replaced: " + std::to_string(result.entities) + " entities (before " +
                           std::to_string(result.previousEntities) + "), " +
                           std::to_string(result.wholeCallsigns) +
                           " whole callsigns. The previous table is COUNTRY.BAK.";
        for (const std::string& notice : result.notices)
            text += "\n\nNote: " + notice + ".";
        notifier_.show(BoxKind::Information, text);
    } else
        notifier_.show(BoxKind::Warning, sourceName_ + ": " + result.error + ". COUNTRY.DAT is unchanged.");
    // finished_ is reached only through conclude, never on the cancelled paths.
    if (finished_)
        finished_(result);
}

void CountryFileRefreshWindow::reject() {
    if (busy_) {
        // cancelled_ makes whichever report arrives later drop its result. If neither the download
        // nor the worker is still running, no report will come, so busy_ is cleared here.
        cancelled_ = true;
        if (download_ && download_->running())
            download_->cancel();
        else if (!work_.isRunning())
            busy_ = false;
    }
    QDialog::reject();
}

} // namespace veluna
