/*
 * Hosts an ArchiveBrowser in a window: the browser holds the position and the rows, and every key,
 * click or scroll movement calls it, after which refresh() copies its rows, selection, scroll
 * position and status into the page, bar and label. Purge and trim hand a copy of the archive and
 * the operator's keep choice to QtConcurrent::run; while that future runs, every action is
 * refused, the buttons are disabled and closing is ignored, and rewriteEnded() passes the result
 * to the browser once the watcher reports finished.
 */
#include "ArchiveBrowserWindow.h"

#include "ArchiveColumnTitles.h"
#include "ArchivePage.h"
#include "ByteText.h"
#include "Engine.h"
#include "FontMapping.h"
#include "LanguageText.h"
#include "SettingsColor.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace veluna {

namespace {

// Each button's object name and the index of its caption in engine_.texts(); retranslate() reads
// the captions from here.
constexpr struct {
    const char* name;
    int line; // 0: the fixed caption "OK"
} kButtons[] = {{"mark", 63}, {"purge", 64}, {"trim", 65}, {"ok", 0}};

} // namespace

ArchiveBrowserWindow::ArchiveBrowserWindow(Engine& engine, const ByteText& text, UserNotifier& notifier,
                                           QWidget* parent)
    : QWidget(parent, Qt::Window), engine_(engine), text_(text), notifier_(notifier) {
    setObjectName(QStringLiteral("ArchiveBrowserWindow"));
    page_ = new ArchivePage(this);
    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    scrollBar_->setObjectName(QStringLiteral("archiveScrollBar"));
    scrollBar_->setRange(0, ArchiveBrowser::kScrollMax);
    // A page step of a fiftieth of the range: fifty page steps span the whole bar.
    scrollBar_->setPageStep(ArchiveBrowser::kScrollMax / 50);
    scrollBar_->setFocusPolicy(Qt::NoFocus);
    // Every movement of the bar by the operator reads the page at its place; the bar set by the window
    // itself does not come back here.
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int position) {
        if (browser_ && !scrollBar_->signalsBlocked() && !rewriting()) {
            browser_->scrollTo(position);
            refresh();
        }
    });
    // A click picks the row through the browser; the page shows only what refresh() gives back.
    connect(page_, &ArchivePage::rowClicked, this, [this](int row) {
        if (browser_ && !rewriting()) {
            browser_->selectRow(row);
            refresh();
        }
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (const auto& b : kButtons) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(b.name) + QStringLiteral("Button"));
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus); // the keys move through the archive
        // Keyed by name so button() and the enable loops can find each one; an unknown name makes
        // at() throw std::out_of_range.
        buttons_[b.name] = button;
        buttons->addWidget(button);
    }
    connect(&button("mark"), &QPushButton::clicked, this, &ArchiveBrowserWindow::mark);
    connect(&button("purge"), &QPushButton::clicked, this, &ArchiveBrowserWindow::purge);
    connect(&button("trim"), &QPushButton::clicked, this, &ArchiveBrowserWindow::trim);
    connect(&button("ok"), &QPushButton::clicked, this, &QWidget::close);
    connect(&rewrite_, &QFutureWatcher<ArchiveRewriteResult>::finished, this,
            &ArchiveBrowserWindow::rewriteEnded);

    auto* bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    status_ = new QLabel(bar);
    status_->setObjectName(QStringLiteral("recordStatus"));
    progress_ = new QLabel(bar);
    progress_->setObjectName(QStringLiteral("rewriteProgress"));
    // The progress panel gets twice the stretch of the record panel.
    bar->addWidget(status_, 1);
    bar->addWidget(progress_, 2);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(page_, 1);
    body->addWidget(scrollBar_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    layout->addWidget(bar);
    retranslate();
}

ArchiveBrowserWindow::~ArchiveBrowserWindow() {
    rewrite_.waitForFinished(); // the new archive is in place before the program goes on
}

QPushButton& ArchiveBrowserWindow::button(const char* name) const {
    return *buttons_.at(name);
}

QString ArchiveBrowserWindow::statusText(int panel) const {
    return panel == 0 ? status_->text() : progress_->text();
}

void ArchiveBrowserWindow::retranslate() {
    for (const auto& b : kButtons)
        button(b.name).setText(b.line ? text_.toDisplay(engine_.texts()[b.line]) : QStringLiteral("OK"));
    // Title and column header depend on the archive, so they wait until one is open.
    if (browser_) {
        setWindowTitle(text_.toDisplay(browser_->title()));
        page_->setHeader(text_.toDisplay(archiveColumnTitles(browser_->archive().kind(), engine_.texts())));
    }
}

bool ArchiveBrowserWindow::openArchive(ArchiveKind kind) {
    if (rewriting()) {
        raise();
        return false; // the archive being rewritten is shown until the rewrite has ended
    }
    engine_.parts().archives().flush(); // the records that arrived a moment ago are shown too
    // The new browser replaces browser_ only after it opens, so a failed open leaves the shown
    // archive untouched.
    auto browser = std::make_unique<ArchiveBrowser>(engine_.dataFolder(), kind, engine_.texts(), notifier_);
    if (!browser->open())
        return false;
    browser_ = std::move(browser);
    // Each progress text the browser reports during a rewrite goes into status panel 1.
    browser_->setProgressListener([this](const std::string& t) { progress_->setText(text_.toDisplay(t)); });
    const TSettings& s = engine_.settings();
    page_->setColours(qColorOfSetting(s.Colors.ColShow), qColorOfSetting(s.Colors.ColBkShow));
    page_->setFont(mappedFont(s.FontRX, s.Language == "JPN"));
    retranslate();
    refresh();
    adjustSize();
    QWidget::show();
    raise();
    activateWindow();
    page_->setFocus();
    return true;
}

void ArchiveBrowserWindow::refresh() {
    QStringList rows;
    // Called only with browser_ set: each caller checks it first.
    for (const std::string& r : browser_->rows())
        rows << text_.toDisplay(r);
    page_->setRows(rows, browser_->selectedRow());
    const QSignalBlocker quiet(scrollBar_);
    scrollBar_->setValue(browser_->scrollPosition());
    status_->setText(QString::fromStdString(browser_->statusText()));
}

bool ArchiveBrowserWindow::moveByKey(int key) {
    if (!browser_ || rewriting())
        return false;
    switch (key) {
    case Qt::Key_Up:
        browser_->Up();
        break;
    case Qt::Key_Down:
        browser_->Down();
        break;
    case Qt::Key_PageUp:
        browser_->PageUp();
        break;
    case Qt::Key_PageDown:
        browser_->PageDown();
        break;
    case Qt::Key_Home:
        browser_->Home();
        break;
    case Qt::Key_End:
        browser_->End();
        break;
    default:
        return false;
    }
    refresh();
    return true;
}

void ArchiveBrowserWindow::keyPressEvent(QKeyEvent* event) {
    // Keys with a modifier, and keys that moveByKey refuses, go to the default QWidget handling.
    if (event->modifiers() == Qt::NoModifier && moveByKey(event->key()))
        return;
    QWidget::keyPressEvent(event);
}

void ArchiveBrowserWindow::mark() {
    if (browser_ && !rewriting() && browser_->mark())
        refresh();
}

void ArchiveBrowserWindow::purge() {
    if (browser_ && !rewriting())
        startRewrite(browser_->askPurge());
}

void ArchiveBrowserWindow::trim() {
    if (browser_ && !rewriting())
        startRewrite(browser_->askTrim());
}

void ArchiveBrowserWindow::startRewrite(std::optional<KeepRecord> keep) {
    // askPurge() or askTrim() gives nothing when the operator declines, and then no rewrite
    // starts.
    if (!keep)
        return;
    // All four buttons, OK included, stay disabled until rewriteEnded() turns them on again.
    for (const auto& b : kButtons)
        button(b.name).setEnabled(false);
    // The archive and the keep rule are captured by value, so the worker thread reads its own
    // copies and not browser_.
    rewrite_.setFuture(QtConcurrent::run(
        [archive = browser_->archive(), keep = std::move(*keep)] { return rewriteArchive(archive, keep); }));
}

bool ArchiveBrowserWindow::rewriting() const {
    return rewrite_.isRunning();
}

void ArchiveBrowserWindow::waitForRewrite() {
    rewrite_.waitForFinished();
    // waitForFinished() alone leaves the watcher's finished signal queued; delivering it here runs
    // rewriteEnded() before this returns.
    QCoreApplication::sendPostedEvents(&rewrite_); // the end of the rewrite, shown now
}

void ArchiveBrowserWindow::rewriteEnded() {
    for (const auto& b : kButtons)
        button(b.name).setEnabled(true);
    // The buttons come back even when no result can be read; a valid future is needed before
    // result().
    if (!browser_ || !rewrite_.future().isValid())
        return;
    // The browser takes the rewrite's result before the page is read again.
    browser_->finishRewrite(rewrite_.result());
    refresh();
}

void ArchiveBrowserWindow::closeEvent(QCloseEvent* event) {
    // The archive is being written anew: the window stays until it is in place.
    if (rewriting())
        event->ignore();
    else
        event->accept();
}

} // namespace veluna
