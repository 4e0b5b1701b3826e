#pragma once

// The archive browser: one page of an archive's records, read from the file for every movement, with the
// keys and the scroll bar that move through the whole archive, the record number in the status bar, and
// Mark, Purge, Trim and OK. Purge and trim rewrite the archive away from the window's thread, so that the
// window and the receive path go on meanwhile; records that arrive during the rewrite are kept.

#include "ArchiveBrowser.h"

#include <QFutureWatcher>
#include <QWidget>
#include <map>
#include <memory>

class QLabel;
class QPushButton;
class QScrollBar;

namespace veluna {

class ArchivePage;
class ByteText;
class Engine;
class UserNotifier;

class ArchiveBrowserWindow : public QWidget {
    Q_OBJECT
public:
    ArchiveBrowserWindow(Engine& engine, const ByteText& text, UserNotifier& notifier,
                         QWidget* parent = nullptr);
    ~ArchiveBrowserWindow() override;

    // Shows the archive of that kind on its last page. An archive that cannot be read or holds no record is
    // said in an error box and the window does not open (a window showing another archive stays as it is).
    bool openArchive(ArchiveKind kind);
    void retranslate();

    // What the keys do: Up, Down, Page Up, Page Down, Home, End.
    bool moveByKey(int key);
    void mark();
    // Purge and trim ask, then rewrite in the background; waitForRewrite() returns when it has ended.
    void purge();
    void trim();
    bool rewriting() const;
    void waitForRewrite();

    ArchiveBrowser* browser() const { return browser_.get(); }
    ArchivePage& page() const { return *page_; }
    QScrollBar& scrollBar() const { return *scrollBar_; }
    // "mark", "purge", "trim", "ok".
    QPushButton& button(const char* name) const;
    // Panel 0 the record number and count, panel 1 the progress of a purge or trim.
    QString statusText(int panel) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void show(const ArchiveBrowser& browser);
    void refresh();
    void startRewrite(std::optional<KeepRecord> keep);
    void rewriteEnded();

    Engine& engine_;
    const ByteText& text_;
    UserNotifier& notifier_;
    std::unique_ptr<ArchiveBrowser> browser_;
    ArchivePage* page_;
    QScrollBar* scrollBar_;
    std::map<std::string, QPushButton*> buttons_;
    QLabel* status_;
    QLabel* progress_;
    QFutureWatcher<ArchiveRewriteResult> rewrite_;
};

} // namespace veluna
