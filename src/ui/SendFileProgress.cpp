/*
 * Modal progress dialog for sending one text file: run() stores the sender and terminal and enters
 * exec(), showEvent() queues the transfer once, and transfer() hands progress and go-on callbacks
 * to the sender, then accepts. reject() only sets cancelled_ while a transfer is pending or
 * running, so the window then closes through transfer()'s accept().
 */
#include "SendFileProgress.h"

#include "FileChooser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace veluna {

SendFileProgress::SendFileProgress(const LanguageText& texts, const ByteText& text,
                                   const std::filesystem::path& file, QWidget* parent)
    : QDialog(parent), path_(file) {
    setObjectName(QStringLiteral("SendFileProgress"));
    setModal(true);
    setWindowTitle(text.toDisplay(texts[41]));
    file_ = new QLabel(displayPath(file), this);
    file_->setObjectName(QStringLiteral("fileLabel"));
    file_->setMinimumWidth(360);
    bar_ = new QProgressBar(this);
    bar_->setRange(0, 100);
    bar_->setTextVisible(false);
    percent_ = new QLabel(this);
    percent_->setObjectName(QStringLiteral("percentLabel"));
    // The label is at least as wide as "100 %", so the bar does not shift as the percentage grows.
    percent_->setMinimumWidth(percent_->fontMetrics().horizontalAdvance(QStringLiteral("100 %")));
    percent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cancel_ = new QPushButton(text.toDisplay(texts[35]), this);

    auto* progress = new QHBoxLayout;
    progress->addWidget(bar_, 1);
    progress->addWidget(percent_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(file_);
    layout->addLayout(progress);
    layout->addLayout(buttons);
    // The bar shows 0 before adjustSize(), so the size is final when the constructor returns.
    showProgress(0);
    adjustSize();

    connect(cancel_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
}

TransferResult SendFileProgress::run(TextSender& sender, int terminal) {
    sender_ = &sender;
    terminal_ = terminal;
    // exec() blocks until transfer() accepts the dialog; result_ then holds the sender's result.
    exec();
    return result_;
}

void SendFileProgress::showProgress(int percent) {
    percent_->setText(QStringLiteral("%1 %").arg(percent));
    bar_->setValue(percent);
}

void SendFileProgress::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The transfer starts from the event loop once the window is on screen, never twice.
    if (!started_ && sender_) {
        started_ = true;
        QTimer::singleShot(0, this, &SendFileProgress::transfer);
    }
}

void SendFileProgress::transfer() {
    // The sender reports percentages through the first lambda and asks the second whether to go
    // on; cancelled_, set by Cancel or reject(), turns that false.
    result_ = sender_->transfer(
        path_, terminal_, [this](int percent) { showProgress(percent); }, [this] { return !cancelled_; });
    finished_ = true;
    accept();
}

void SendFileProgress::reject() {
    // Escape and the close button cancel like the button (a close request comes here and is refused while
    // the window stays visible); the window closes when the transfer has ended.
    cancelled_ = true;
    // Without a sender, run() was never called, so there is no transfer to wait for and the dialog
    // closes at once.
    if (finished_ || !sender_)
        QDialog::reject();
}

} // namespace veluna
