#pragma once

// The progress window of a text-file send: the file's full name, a bar and a percentage, and a Cancel
// button. It is shown modally; once it is on screen the transfer runs (the event loop keeps being served
// between lines), and when the transfer ends the window closes by itself. Cancel, Escape and the window's
// close button all let the line in progress finish and send nothing more.

#include "ByteText.h"
#include "LanguageText.h"
#include "TextSender.h"

#include <QDialog>
#include <filesystem>

class QLabel;
class QProgressBar;
class QPushButton;

namespace veluna {

class SendFileProgress : public QDialog {
    Q_OBJECT
public:
    // The window for the send of file; it has its final size once constructed, so that the caller can
    // place it before run().
    SendFileProgress(const LanguageText& texts, const ByteText& text, const std::filesystem::path& file,
                     QWidget* parent = nullptr);

    // Shows the window, sends the file to terminal's connection and returns when the transfer has ended and
    // the window has closed.
    TransferResult run(TextSender& sender, int terminal);

    QLabel& fileLabel() { return *file_; }
    QProgressBar& progressBar() { return *bar_; }
    QLabel& percentLabel() { return *percent_; }
    QPushButton& cancelButton() { return *cancel_; }
    bool cancelled() const { return cancelled_; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showProgress(int percent);
    void transfer();

    QLabel* file_;
    QProgressBar* bar_;
    QLabel* percent_;
    QPushButton* cancel_;
    TextSender* sender_ = nullptr;
    std::filesystem::path path_;
    int terminal_ = 1;
    TransferResult result_;
    bool started_ = false;
    bool finished_ = false;
    bool cancelled_ = false;
};

} // namespace veluna
