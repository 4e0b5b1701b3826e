#pragma once

// The result of an archive search: the matching records newest first under a header of column titles, the
// count in the status bar, the sorts of a DX search, and the list printed or saved as the search report.

#include "SearchCriteria.h"
#include "SearchResultSort.h"

#include <QWidget>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace veluna {

class ByteText;
class Engine;
class FileChooser;
class PagePrinter;
class UserNotifier;

class SearchResultsWindow : public QWidget {
    Q_OBJECT
public:
    SearchResultsWindow(Engine& engine, const ByteText& text, UserNotifier& notifier, FileChooser& chooser,
                        PagePrinter& printer, QWidget* parent = nullptr);

    // A new search: the list emptied, the header and sorts of its scope, the criteria for the report.
    void begin(const SearchCriteria& criteria);
    // Rows found, newest first, after those listed.
    void add(const std::vector<std::string>& rows);
    void sortBy(SearchSort sort);
    // The report (title, criteria, rows) written as text; false when not written (the operator was told).
    bool saveTo(const std::filesystem::path& file);
    // The report through the print dialog, paged as saved; false when not printed.
    bool print();

    const std::vector<std::string>& rows() const { return rows_; }
    QListWidget& list() const { return *list_; }
    QComboBox& sortChoice() const { return *sort_; }
    QPushButton& printButton() const { return *printButton_; }
    QString statusText() const;
    QString header() const;

private:
    void showRows();
    void save();
    std::string report() const;

    Engine& engine_;
    const ByteText& text_;
    UserNotifier& notifier_;
    FileChooser& chooser_;
    PagePrinter& printer_;
    SearchCriteria criteria_{SearchScope::Dx};
    std::vector<std::string> found_; // newest first
    std::vector<std::string> rows_;  // as shown
    QLabel* header_;
    QListWidget* list_;
    QLabel* sortLabel_;
    QComboBox* sort_;
    QPushButton* printButton_;
    QPushButton* saveButton_;
    QLabel* status_;
};

} // namespace veluna
