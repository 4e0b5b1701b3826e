#pragma once

// The windows of the archives: the browser, the search dialog and the search result, each made when it is
// first opened. The main window's Show and Search entries and their buttons come here.

#include "ArchiveFile.h"
#include "SearchCriteria.h"

#include <QPointer>

class QWidget;

namespace veluna {

class ArchiveBrowserWindow;
class ArchiveSearchDialog;
class ByteText;
class Engine;
class FileChooser;
class PagePrinter;
class SearchResultsWindow;
class UserNotifier;

class ArchiveWindows {
public:
    ArchiveWindows(Engine& engine, const ByteText& text, UserNotifier& notifier, FileChooser& chooser,
                   PagePrinter& printer, QWidget* parent);
    // The windows read the engine's texts and settings: they go before the engine does. A rewrite or a
    // search still running is waited for.
    ~ArchiveWindows();
    ArchiveWindows(const ArchiveWindows&) = delete;
    ArchiveWindows& operator=(const ArchiveWindows&) = delete;

    void openBrowser(ArchiveKind kind);
    void openSearch(SearchScope scope);
    void retranslate();

    // Null until first opened.
    ArchiveBrowserWindow* browser() const;
    ArchiveSearchDialog* searchDialog() const;
    SearchResultsWindow* searchResults() const;

private:
    Engine& engine_;
    const ByteText& text_;
    UserNotifier& notifier_;
    FileChooser& chooser_;
    PagePrinter& printer_;
    QWidget* parent_;
    QPointer<ArchiveBrowserWindow> browser_;
    QPointer<SearchResultsWindow> results_;
    QPointer<ArchiveSearchDialog> search_;
};

} // namespace veluna
