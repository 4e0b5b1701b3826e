/*
 * Shows the rows of one archive search in a list: begin() resets the window for new criteria,
 * add() appends rows as they arrive, and, for a DX search, sortBy() reorders them. Two vectors
 * hold the rows: found_ keeps the order of arrival, and rows_ keeps the order shown, which is also
 * the order the report is printed or saved in. print() sends the report to the page printer, and
 * save() writes it to a chosen text file, telling the operator when that fails.
 */
#include "SearchResultsWindow.h"

#include "ArchiveColumnTitles.h"
#include "ArchiveSearch.h"
#include "AtomicFile.h"
#include "ByteText.h"
#include "Engine.h"
#include "FileChooser.h"
#include "FontMapping.h"
#include "LanguageText.h"
#include "PagePrinter.h"
#include "SearchReport.h"
#include "SettingsColor.h"
#include "UserNotifier.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace veluna {

namespace {

constexpr int kLineTitle = 76;
constexpr int kLineSortLabel = 79;
constexpr int kLineSaveTitle = 46;
constexpr int kLineCannotCreate = 318;

} // namespace

// Qt::Window makes this a top-level window even with a parent; the widgets are built once here,
// and begin() gives them their fonts, colours and texts for each search.
SearchResultsWindow::SearchResultsWindow(Engine& engine, const ByteText& text, UserNotifier& notifier,
                                         FileChooser& chooser, PagePrinter& printer, QWidget* parent)
    : QWidget(parent, Qt::Window), engine_(engine), text_(text), notifier_(notifier), chooser_(chooser),
      printer_(printer) {
    setObjectName(QStringLiteral("SearchResultsWindow"));
    header_ = new QLabel(this);
    header_->setObjectName(QStringLiteral("resultHeader"));
    header_->setAutoFillBackground(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("resultList"));
    list_->setUniformItemSizes(true);
    sortLabel_ = new QLabel(this);
    sort_ = new QComboBox(this);
    sort_->setObjectName(QStringLiteral("sortChoice"));
    printButton_ = new QPushButton(QStringLiteral("Print"), this);
    printButton_->setObjectName(QStringLiteral("printButton"));
    saveButton_ = new QPushButton(QStringLiteral("Save"), this);
    saveButton_->setObjectName(QStringLiteral("saveButton"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    connect(printButton_, &QPushButton::clicked, this, &SearchResultsWindow::print);
    connect(saveButton_, &QPushButton::clicked, this, &SearchResultsWindow::save);
    // The entry's index is cast straight to SearchSort, so the order of the items added in begin()
    // must follow the order of that enum.
    connect(sort_, &QComboBox::activated, this,
            [this](int index) { sortBy(static_cast<SearchSort>(index)); });

    auto* bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    status_ = new QLabel(bar);
    status_->setObjectName(QStringLiteral("resultCount"));
    bar->addWidget(status_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sortLabel_);
    buttons->addWidget(sort_);
    buttons->addStretch(1);
    buttons->addWidget(printButton_);
    buttons->addWidget(saveButton_);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->setSpacing(0);
    layout->addWidget(header_);
    layout->addWidget(list_, 1);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->addWidget(bar);
}

void SearchResultsWindow::begin(const SearchCriteria& criteria) {
    criteria_ = criteria;
    found_.clear();
    rows_.clear();
    const TSettings& s = engine_.settings();
    // The font of the settings' FontRX entry is mapped, with the Japanese flag when the language
    // is JPN; header and list share it.
    const QFont font = mappedFont(s.FontRX, s.Language == "JPN");
    header_->setFont(font);
    list_->setFont(font);
    QPalette colours = list_->palette();
    const QColor text = qColorOfSetting(s.Colors.ColSearchRes),
                 back = qColorOfSetting(s.Colors.ColBkSearchRes);
    colours.setColor(QPalette::Text, text);
    colours.setColor(QPalette::Base, back);
    colours.setColor(QPalette::Highlight, text); // the selected row inverted
    colours.setColor(QPalette::HighlightedText, back);
    list_->setPalette(colours);
    const LanguageText& texts = engine_.texts();
    setWindowTitle(text_.toDisplay(texts[kLineTitle]));
    header_->setText(QStringLiteral(" ") +
                     text_.toDisplay(archiveColumnTitles(searchArchive(criteria.scope()), texts)));
    sortLabel_->setText(text_.toDisplay(texts[kLineSortLabel]));
    // The choices are rebuilt for each search so that they follow the current language texts, and
    // their position is the index the activated handler casts to SearchSort.
    sort_->clear();
    for (const QString& choice :
         {QStringLiteral("QRG"), text_.toDisplay(texts[57]), text_.toDisplay(texts[58]),
          QStringLiteral("UTC"), text_.toDisplay(texts[59]), text_.toDisplay(texts[60])})
        sort_->addItem(choice);
    // Only a DX search can be sorted: for other scopes the label and the choice are hidden, and
    // sortBy() returns at once.
    const bool dx = criteria.scope() == SearchScope::Dx;
    sortLabel_->setVisible(dx);
    sort_->setVisible(dx);
    showRows();
}

void SearchResultsWindow::add(const std::vector<std::string>& rows) {
    // Rows go into both vectors; after a sort, new rows land after those shown, in arrival order,
    // until the next sortBy() resorts found_.
    found_.insert(found_.end(), rows.begin(), rows.end());
    rows_.insert(rows_.end(), rows.begin(), rows.end());
    QStringList shown;
    for (const std::string& r : rows)
        shown << text_.toDisplay(r);
    // Only the new rows are added to the widget, while the count in the status bar covers all of
    // rows_.
    list_->addItems(shown);
    status_->setText(QString::fromStdString(searchStatusText(criteria_.scope(), rows_.size())));
}

void SearchResultsWindow::sortBy(SearchSort sort) {
    if (criteria_.scope() != SearchScope::Dx)
        return;
    // Each sort starts from the rows as found, so that equal keys keep the newest first.
    rows_ = found_;
    sortSearchRows(rows_, sort);
    showRows();
}

void SearchResultsWindow::showRows() {
    list_->clear();
    QStringList shown;
    for (const std::string& r : rows_)
        shown << text_.toDisplay(r);
    list_->addItems(shown);
    status_->setText(QString::fromStdString(searchStatusText(criteria_.scope(), rows_.size())));
}

std::string SearchResultsWindow::report() const {
    const LanguageText& texts = engine_.texts();
    // The report uses rows_, so a printed or saved report follows the sort on screen.
    return searchReport(searchTitle(criteria_.scope(), texts), criteria_.reportText(texts), rows_,
                        engine_.settings().PrLen);
}

bool SearchResultsWindow::print() {
    // The printer gets a reader and a writer for the status text, so it can show its messages in
    // this window's status bar.
    const StatusLine status{[this] { return status_->text(); },
                            [this](const QString& t) { status_->setText(t); }};
    return printer_.print(PrintedPages::ofPagedText(report(), engine_.settings().PrLen), this,
                          {QStringLiteral("Printing the search result..."),
                           QStringLiteral("Writing the search result to the print file...")},
                          status);
}

bool SearchResultsWindow::saveTo(const std::filesystem::path& file) {
    const LanguageText& texts = engine_.texts();
    std::string why;
    // On failure, the reason from the write follows the program's own line in one error box, and
    // false goes back.
    if (!writeFileAtomically(file, report(), &why)) {
        notifier_.show(BoxKind::Error, texts[kLineCannotCreate] + " " + why);
        return false;
    }
    return true;
}

void SearchResultsWindow::save() {
    const LanguageText& texts = engine_.texts();
    // The save dialog starts in the data folder with the text-file filter and txt as default
    // extension; a cancelled dialog returns no path and nothing is written.
    const auto file = chooser_.saveFile(text_.toDisplay(texts[kLineSaveTitle]),
                                        {text_.toDisplay(texts[42]) + QStringLiteral(" (*.txt)")},
                                        QStringLiteral("txt"), engine_.dataFolder());
    // saveTo()'s result is not needed here, since it has already told the operator about a
    // failure.
    if (file)
        saveTo(*file);
}

QString SearchResultsWindow::statusText() const {
    return status_->text();
}

QString SearchResultsWindow::header() const {
    return header_->text();
}

} // namespace veluna
