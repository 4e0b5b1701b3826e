/*
 * One dialog serves every search scope and is set up again each time it is opened. openFor checks
 * that the scope's archive can be read and holds records, then shows only the criteria that scope
 * offers, with captions in the current language. search turns the check boxes and their inputs
 * into SearchCriteria and hands them to BackgroundSearch. Its rowsFound reports go to found, which
 * fills the result window, and its finished report goes to ended. While a search runs, Search is
 * disabled and Cancel stops the search instead of closing. The inputs are widgets that live across
 * openings, so their text stays.
 */
#include "ArchiveSearchDialog.h"

#include "ArchiveReader.h"
#include "ByteText.h"
#include "Engine.h"
#include "LanguageText.h"
#include "SearchResultsWindow.h"
#include "UpperCaseTyping.h"
#include "UserNotifier.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace veluna {

namespace {

// Indexes into the engine's LanguageText, read as texts[...] for messages and button captions.
constexpr int kLineArchiveCannotBeOpened = 321;
constexpr int kLineArchiveEmpty = 56;
constexpr int kLineSearch = 75;
constexpr int kLineCancel = 35;

// Each criterion's widget name, the language line of its caption and its input's maximum length;
// the names key boxes_ and fields_ and are what box() and field() take.
constexpr struct {
    const char* name;
    int caption;
    int length;
} kCriteria[] = {{"call", 57, SearchCriteria::kCallLength},
                 {"band", 72, SearchCriteria::kBandLength},
                 {"group", 62, SearchCriteria::kGroupLength},
                 {"remark", 73, SearchCriteria::kRemarkLength},
                 {"logger", 74, SearchCriteria::kLoggerLength}};

// The criteria a scope offers.
bool offered(const std::string& name, SearchScope scope) {
    // Call and band only for DX spots, group only for chat, remark and logger for every scope.
    if (name == "call" || name == "band")
        return scope == SearchScope::Dx;
    if (name == "group")
        return scope == SearchScope::Chat;
    return true;
}

} // namespace

ArchiveSearchDialog::ArchiveSearchDialog(Engine& engine, const ByteText& text, UserNotifier& notifier,
                                         SearchResultsWindow& results, QWidget* parent)
    : QDialog(parent), engine_(engine), text_(text), notifier_(notifier), results_(results),
      search_(engine.dataFolder()) {
    setObjectName(QStringLiteral("ArchiveSearchDialog"));
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& c : kCriteria) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QString::fromLatin1(c.name) + QStringLiteral("Box"));
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(c.name) + QStringLiteral("Field"));
        // An input never takes more than its criterion's length, and its width fits that many 'W's
        // but at most 20, so long criteria do not stretch the dialog.
        field->setMaxLength(c.length);
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('W')) *
                               std::min(c.length, 20));
        upperCaseWhileTyping(*field);
        // The maps are keyed by std::string built from the name; box() and field() look names up
        // with at(), which throws for a name not in kCriteria.
        boxes_[c.name] = box;
        fields_[c.name] = field;
        grid->addWidget(box, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    searchButton_ = new QPushButton(this);
    searchButton_->setObjectName(QStringLiteral("searchButton"));
    searchButton_->setDefault(true);
    cancelButton_ = new QPushButton(this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    connect(searchButton_, &QPushButton::clicked, this, &ArchiveSearchDialog::search);
    connect(cancelButton_, &QPushButton::clicked, this, &ArchiveSearchDialog::cancelSearch);
    // rowsFound arrives through a queued call and finished through the watcher, so found and ended
    // run on the dialog's thread.
    connect(&search_, &BackgroundSearch::rowsFound, this, &ArchiveSearchDialog::found);
    connect(&search_, &BackgroundSearch::finished, this, &ArchiveSearchDialog::ended);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(searchButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

QCheckBox& ArchiveSearchDialog::box(const char* name) const {
    return *boxes_.at(name);
}

QLineEdit& ArchiveSearchDialog::field(const char* name) const {
    return *fields_.at(name);
}

bool ArchiveSearchDialog::openFor(SearchScope scope) {
    // Opening again during a search only brings the dialog forward; its scope and inputs stay as
    // the search started them.
    if (searching()) {
        raise();
        return false;
    }
    const LanguageText& texts = engine_.texts();
    engine_.parts().archives().flush(); // the records that arrived a moment ago are searched too
    // The reader is opened only to check that the archive can be read and has records; it goes out
    // of scope before the dialog is shown.
    const ArchiveFile archive(engine_.dataFolder(), searchArchive(scope));
    const ArchiveReader reader(archive.path(), archive.recordSize());
    if (!reader.isOpen()) {
        notifier_.show(BoxKind::Error, texts[kLineArchiveCannotBeOpened] + ": " + searchFileName(scope));
        return false;
    }
    if (reader.recordCount() == 0) {
        notifier_.show(BoxKind::Error, texts[kLineArchiveEmpty]);
        return false;
    }
    // scope_ changes only after both checks pass, so a refused open leaves the previous scope in
    // effect.
    scope_ = scope;
    setWindowTitle(text_.toDisplay(searchTitle(scope, texts)));
    for (const auto& c : kCriteria) {
        const bool shown = offered(c.name, scope);
        box(c.name).setText(text_.toDisplay(texts[c.caption]));
        box(c.name).setVisible(shown);
        field(c.name).setVisible(shown);
    }
    searchButton_->setText(text_.toDisplay(texts[kLineSearch]));
    cancelButton_->setText(text_.toDisplay(texts[kLineCancel]));
    // The size follows the criteria just shown or hidden.
    adjustSize();
    show();
    raise();
    activateWindow();
    return true;
}

SearchCriteria ArchiveSearchDialog::criteria() const {
    SearchCriteria c(scope_);
    // All five criteria are read, hidden ones included, each with its check state and its input
    // converted to the engine's bytes.
    auto input = [this](const char* name) { return text_.fromInput(field(name).text()); };
    c.setCall(box("call").isChecked(), input("call"));
    c.setBand(box("band").isChecked(), input("band"));
    c.setGroup(box("group").isChecked(), input("group"));
    c.setRemark(box("remark").isChecked(), input("remark"));
    c.setLogger(box("logger").isChecked(), input("logger"));
    return c;
}

bool ArchiveSearchDialog::search() {
    const SearchCriteria c = criteria();
    // When the criteria carry a band that searchBand does not accept, the invalid-band message is
    // shown and nothing is flushed or started.
    if (c.band() && !searchBand(*c.band())) {
        notifier_.show(BoxKind::Error,
                       searchMessage({SearchStatus::InvalidBand, {}}, scope_, engine_.texts()));
        return false;
    }
    // Flushed again because records may have arrived while the dialog stood open.
    engine_.parts().archives().flush();
    // start refuses while a search already runs; then the button and the result window are left as
    // they are.
    if (!search_.start(c))
        return false;
    searchButton_->setEnabled(false);
    // The result window is set up with these criteria before any queued rows can reach found.
    results_.begin(c);
    return true;
}

void ArchiveSearchDialog::found(const std::vector<std::string>& rows) {
    results_.add(rows);
    if (!results_.isVisible()) { // the first rows open the result window
        results_.show();
        results_.raise();
    }
}

void ArchiveSearchDialog::ended(const SearchOutcome& outcome) {
    searchButton_->setEnabled(true);
    // A cancelled search leaves the dialog open with its inputs for another try, and shows no
    // message.
    if (outcome.status == SearchStatus::Cancelled)
        return;
    // Any other end closes the dialog before the final message; an empty message shows no box.
    close();
    const std::string message = searchMessage(outcome, scope_, engine_.texts());
    if (!message.empty())
        notifier_.show(outcome.status == SearchStatus::Finished ? BoxKind::Information : BoxKind::Error,
                       message);
}

void ArchiveSearchDialog::cancelSearch() {
    if (searching())
        search_.cancel();
    else
        close();
}

void ArchiveSearchDialog::closeEvent(QCloseEvent* event) {
    search_.cancel(); // a search whose dialog is closed has no one to show its rows to
    QDialog::closeEvent(event);
}

} // namespace veluna
