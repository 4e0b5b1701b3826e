/*
 * Makes each archive window on its first open and reuses it after, all with the same parent. The
 * QPointer members turn null when a window is deleted elsewhere, so the next open makes a new one.
 * The search dialog takes the result window by reference, so the result window is made first.
 */
#include "ArchiveWindows.h"

#include "ArchiveBrowserWindow.h"
#include "ArchiveSearchDialog.h"
#include "SearchResultsWindow.h"

namespace veluna {

ArchiveWindows::ArchiveWindows(Engine& engine, const ByteText& text, UserNotifier& notifier,
                               FileChooser& chooser, PagePrinter& printer, QWidget* parent)
    : engine_(engine), text_(text), notifier_(notifier), chooser_(chooser), printer_(printer),
      parent_(parent) {}

// The search dialog goes first, its BackgroundSearch waiting for a running search while the result
// window it writes to still exists; deleting a null pointer does nothing.
ArchiveWindows::~ArchiveWindows() {
    delete search_.data();
    delete results_.data();
    delete browser_.data();
}

void ArchiveWindows::openBrowser(ArchiveKind kind) {
    if (!browser_)
        browser_ = new ArchiveBrowserWindow(engine_, text_, notifier_, parent_);
    browser_->openArchive(kind);
}

void ArchiveWindows::openSearch(SearchScope scope) {
    if (!results_)
        results_ = new SearchResultsWindow(engine_, text_, notifier_, chooser_, printer_, parent_);
    if (!search_)
        search_ = new ArchiveSearchDialog(engine_, text_, notifier_, *results_, parent_);
    search_->openFor(scope);
}

void ArchiveWindows::retranslate() {
    if (browser_)
        browser_->retranslate();
}

ArchiveBrowserWindow* ArchiveWindows::browser() const {
    return browser_;
}

ArchiveSearchDialog* ArchiveWindows::searchDialog() const {
    return search_;
}

SearchResultsWindow* ArchiveWindows::searchResults() const {
    return results_;
}

} // namespace veluna
