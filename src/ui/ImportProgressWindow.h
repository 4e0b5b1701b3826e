#pragma once

// The progress window of the log imports: the database updated, the records processed and the status
// letters changed, a bar of the share of the file read, Cancel while the import runs and OK once it is over.
// The import is read a few milliseconds at a time between the other events of the program, so the spots
// keep arriving and the windows keep repainting; Cancel (or Escape, or closing the window) stops it with
// nothing changed.

#include "AdifImportProgress.h"
#include "AwardImportResult.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace veluna {

class AwardImportRun;
class ByteText;
class LanguageText;

class ImportProgressWindow : public QDialog, public AdifImportProgress {
    Q_OBJECT
public:
    // rebuildGrid: the database in memory was replaced; its window shows it again.
    ImportProgressWindow(const LanguageText& texts, const ByteText& text, const QString& title,
                         std::function<void(AwardDatabase)> rebuildGrid, QWidget* parent = nullptr);
    ~ImportProgressWindow() override;

    // Starts reading the records of a begun import on the event loop; the window must be shown (or run).
    void start(AwardImportRun& run);
    // start(), modally, until the window is closed: the import's result, nullopt when it was cancelled.
    std::optional<AwardImportResult> runModal(AwardImportRun& run);

    bool running() const;
    const std::optional<AwardImportResult>& result() const { return result_; }

    QLabel& databaseLabel() { return *database_; }
    QLabel& recordsLabel() { return *records_; }
    QLabel& updatesLabel() { return *updates_; }
    QLabel& statusLabel() { return *status_; }
    QProgressBar& progressBar() { return *bar_; }
    QPushButton& cancelButton() { return *cancel_; }
    QPushButton& okButton() { return *ok_; }

    // AdifImportProgress
    void showDatabase(const std::string& label) override;
    void showStatus(const std::string& status) override;
    void showRecords(long records) override;
    void showUpdates(long updates) override;
    void rebuildGrid(AwardDatabase database) override;
    void finished() override;

public slots:
    void reject() override;

private:
    void slice();

    const LanguageText& texts_;
    const ByteText& text_;
    std::function<void(AwardDatabase)> rebuildGrid_;
    QLabel* database_;
    QLabel* records_;
    QLabel* updates_;
    QLabel* status_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    QPushButton* ok_;
    QTimer* timer_;
    AwardImportRun* run_ = nullptr;
    std::optional<AwardImportResult> result_;
};

} // namespace veluna
