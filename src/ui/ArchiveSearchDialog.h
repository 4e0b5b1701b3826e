#pragma once

// The archive search dialog of one scope (DX spots, announcements, chat, talk): the criteria of that scope,
// each a check box with an input typed in upper case, Search and Cancel. The search runs in the background
// and fills the result window as it goes; Cancel stops it at once. The dialog keeps its inputs between
// searches.

#include "BackgroundSearch.h"
#include "SearchCriteria.h"

#include <QDialog>
#include <map>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace veluna {

class ByteText;
class Engine;
class SearchResultsWindow;
class UserNotifier;

class ArchiveSearchDialog : public QDialog {
    Q_OBJECT
public:
    ArchiveSearchDialog(Engine& engine, const ByteText& text, UserNotifier& notifier,
                        SearchResultsWindow& results, QWidget* parent = nullptr);

    // The dialog of a scope, shown when its archive can be read and holds records (else the message).
    bool openFor(SearchScope scope);
    // The Search button; false when the search did not start.
    bool search();
    // The Cancel button: a running search stops, else the dialog closes.
    void cancelSearch();
    bool searching() const { return search_.running(); }
    // Blocks until a running search has ended and its end has been shown (for tests and the shutdown).
    void waitForSearch() { search_.wait(); }
    SearchScope scope() const { return scope_; }

    // "call", "band", "group", "remark", "logger".
    QCheckBox& box(const char* name) const;
    QLineEdit& field(const char* name) const;
    QPushButton& searchButton() const { return *searchButton_; }
    QPushButton& cancelButton() const { return *cancelButton_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    SearchCriteria criteria() const;
    void found(const std::vector<std::string>& rows);
    void ended(const SearchOutcome& outcome);

    Engine& engine_;
    const ByteText& text_;
    UserNotifier& notifier_;
    SearchResultsWindow& results_;
    SearchScope scope_ = SearchScope::Dx;
    BackgroundSearch search_;
    std::map<std::string, QCheckBox*> boxes_;
    std::map<std::string, QLineEdit*> fields_;
    QPushButton* searchButton_;
    QPushButton* cancelButton_;
};

} // namespace veluna
