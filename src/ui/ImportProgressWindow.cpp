/*
 * A modal dialog that reads an AwardImportRun in slices. A zero-interval timer calls slice on each
 * turn of the event loop; slice advances the run for at most kSlice and moves the bar, and once
 * nothing is left it stops the timer and stores finish()'s result. The run reports through the
 * AdifImportProgress overrides, which fill the labels, and finished() swaps Cancel for OK.
 * running() is just whether the timer is active, so reject and the destructor cancel only a run
 * that is still being read.
 */
#include "ImportProgressWindow.h"

#include "AwardImportRun.h"
#include "ByteText.h"
#include "LanguageText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace veluna {

namespace {

// Indexes into the language texts: the Cancel caption and the captions of the records and updates
// counts.
constexpr int kTextCancel = 35;
constexpr int kTextRecords = 166;
constexpr int kTextUpdates = 167;
// Each turn of the event loop reads records for this long at most, well inside a frame.
constexpr auto kSlice = std::chrono::milliseconds(4);

// Each value label gets an object name and a minimum width of 260 pixels.
QLabel* valueLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setMinimumWidth(260);
    return label;
}

} // namespace

ImportProgressWindow::ImportProgressWindow(const LanguageText& texts, const ByteText& text,
                                           const QString& title,
                                           std::function<void(AwardDatabase)> rebuildGrid, QWidget* parent)
    : QDialog(parent), texts_(texts), text_(text), rebuildGrid_(std::move(rebuildGrid)) {
    setObjectName(QStringLiteral("ImportProgressWindow"));
    setWindowTitle(title);
    database_ = valueLabel("databaseLabel", this);
    records_ = valueLabel("recordsLabel", this);
    updates_ = valueLabel("updatesLabel", this);
    status_ = valueLabel("statusLabel", this);
    bar_ = new QProgressBar(this);
    // The range 0..1000 matches thousandthsRead: 250 means a quarter of the file has been read.
    bar_->setRange(0, 1000);
    bar_->setTextVisible(false);
    cancel_ = new QPushButton(text.toDisplay(texts[kTextCancel]), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    // OK stays disabled until finished() enables it.
    ok_->setEnabled(false);
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("importSlices"));
    // Interval 0 makes the timer fire again on every pass of the event loop, so other events are
    // handled between slices.
    timer_->setInterval(0);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    for (QLabel* l : {database_, records_, updates_, status_})
        layout->addWidget(l);
    layout->addWidget(bar_);
    layout->addLayout(buttons);
    adjustSize();

    connect(timer_, &QTimer::timeout, this, &ImportProgressWindow::slice);
    // Cancel goes through the reject override, which stops a running import before closing.
    connect(cancel_, &QPushButton::clicked, this, &ImportProgressWindow::reject);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

// Destroying the window while the timer still runs cancels the import rather than leaving it half
// read.
ImportProgressWindow::~ImportProgressWindow() {
    // A window that goes while its import runs leaves the databases as they were.
    if (running())
        run_->cancel();
}

void ImportProgressWindow::start(AwardImportRun& run) {
    run_ = &run;
    // Clears the result of an earlier run, so a run cancelled now returns nullopt.
    result_.reset();
    // The bar starts at what the begin step has already read.
    bar_->setValue(run.thousandthsRead());
    timer_->start();
}

std::optional<AwardImportResult> ImportProgressWindow::runModal(AwardImportRun& run) {
    start(run);
    // exec blocks until accept or reject; the timer's slices run inside its event loop.
    QDialog::exec();
    return result_;
}

bool ImportProgressWindow::running() const {
    return timer_->isActive();
}

void ImportProgressWindow::slice() {
    // advance reports whether records remain after this slice.
    const bool more = run_->advance(kSlice);
    bar_->setValue(run_->thousandthsRead());
    if (more)
        return;
    // Stopping the timer first makes running() false, so a later reject or the destructor no
    // longer cancels a finished run.
    timer_->stop();
    // The database in memory and its file are replaced here, at once; finish() ends in finished().
    result_ = run_->finish();
}

void ImportProgressWindow::showDatabase(const std::string& label) {
    database_->setText(text_.toDisplay(label));
}

void ImportProgressWindow::showStatus(const std::string& status) {
    status_->setText(text_.toDisplay(status));
}

void ImportProgressWindow::showRecords(long records) {
    // The caption from the texts followed by ": " and the count, for example ": 120" after the
    // records caption.
    records_->setText(text_.toDisplay(texts_[kTextRecords]) + QStringLiteral(": %1").arg(records));
}

void ImportProgressWindow::showUpdates(long updates) {
    updates_->setText(text_.toDisplay(texts_[kTextUpdates]) + QStringLiteral(": %1").arg(updates));
}

void ImportProgressWindow::rebuildGrid(AwardDatabase database) {
    if (rebuildGrid_)
        rebuildGrid_(database);
}

void ImportProgressWindow::finished() {
    // The bar is forced to its full 1000, whatever the last thousandthsRead was.
    bar_->setValue(bar_->maximum());
    cancel_->setEnabled(false);
    ok_->setEnabled(true);
    ok_->setDefault(true);
    ok_->setFocus();
}

// When the import is no longer running, reject only closes the window and result_ keeps what
// finish() returned.
void ImportProgressWindow::reject() {
    // Cancel, Escape and the close button stop a running import where it is: nothing is kept.
    if (running()) {
        timer_->stop();
        run_->cancel();
    }
    QDialog::reject();
}

} // namespace veluna
