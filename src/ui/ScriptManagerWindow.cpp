/*
 * A top-level window listing the script names beside six buttons: Run, New, Copy, Edit, Delete and
 * Close. It owns one name dialog and one editor, and retranslate passes on to both. open refills
 * the list from the folder; create and delete change the list in place without listing the folder
 * again. Each item shows the name converted for display but keeps the file name's bytes under
 * kNameRole, which every action reads through selectedName or names.
 */
#include "ScriptManagerWindow.h"

#include "ByteText.h"
#include "LanguageText.h"
#include "NewScriptNameDialog.h"
#include "ScriptEditorWindow.h"
#include "ScriptFolder.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace veluna {

namespace {

// Indexes into the language texts for the window's title and the Close button.
constexpr int kLineTitle = 128;
constexpr int kLineClose = 36;
// Run, New, Copy, Edit and Delete follow each other in the language file.
constexpr int kLineRun = 129;

// buttons_ is indexed by Button values; the loops treat every index before kCloseIndex as one of
// the five script actions.
constexpr int kButtons = 6;
constexpr int kCloseIndex = static_cast<int>(ScriptManagerWindow::Button::Close);

// The list shows the names in the program's character set; each item keeps the file name's bytes.
constexpr int kNameRole = Qt::UserRole;

} // namespace

ScriptManagerWindow::ScriptManagerWindow(ScriptFolder& folder, std::function<void(const std::string&)> run,
                                         const LanguageText& texts, const ByteText& text,
                                         UserNotifier& notifier, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(folder), run_(std::move(run)), texts_(texts), text_(text) {
    setObjectName(QStringLiteral("ScriptManagerWindow"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("scriptList"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    const QFontMetrics metrics(list_->font());
    // Room for about 28 characters across and 12 lines down.
    list_->setMinimumSize(metrics.averageCharWidth() * 28, metrics.height() * 12);

    const char* objectNames[kButtons] = {"runButton",  "newButton",    "copyButton",
                                         "editButton", "deleteButton", "closeButton"};
    // Same order as objectNames and the language lines, so index i wires, names and captions the
    // same button.
    const std::function<void()> actions[kButtons] = {[this] { runSelected(); },    [this] { newScript(); },
                                                     [this] { copySelected(); },   [this] { editSelected(); },
                                                     [this] { deleteSelected(); }, [this] { close(); }};
    auto* column = new QVBoxLayout;
    for (int i = 0; i < kButtons; ++i) {
        buttons_[i] = new QPushButton(this);
        buttons_[i]->setObjectName(QString::fromLatin1(objectNames[i]));
        connect(buttons_[i], &QPushButton::clicked, this, actions[i]);
        // The stretch before Close pushes it to the bottom of the column.
        if (i == kCloseIndex)
            column->addStretch(1);
        column->addWidget(buttons_[i]);
    }
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(column);

    nameDialog_ = new NewScriptNameDialog(texts, text, this);
    editor_ = new ScriptEditorWindow(folder, texts, text, notifier, this);
    retranslate();
}

QPushButton& ScriptManagerWindow::button(Button which) {
    return *buttons_[static_cast<int>(which)];
}

void ScriptManagerWindow::retranslate() {
    setWindowTitle(text_.toDisplay(texts_[kLineTitle]));
    for (int i = 0; i < kCloseIndex; ++i)
        buttons_[i]->setText(text_.toDisplay(texts_[kLineRun + i]));
    buttons_[kCloseIndex]->setText(text_.toDisplay(texts_[kLineClose]));
    nameDialog_->retranslate();
    editor_->retranslate();
}

void ScriptManagerWindow::open() {
    list_->clear();
    // The names are shown in the order the folder gives them.
    const std::vector<std::string> names = folder_.list();
    for (std::size_t i = 0; i < names.size(); ++i)
        insertName(static_cast<int>(i), names[i]);
    show();
    raise();
    activateWindow();
}

void ScriptManagerWindow::insertName(int row, const std::string& name) {
    auto* item = new QListWidgetItem(text_.toDisplay(name));
    // The raw bytes let each action use the exact file name, not the text converted for display.
    item->setData(kNameRole, QByteArray::fromStdString(name));
    list_->insertItem(row, item);
}

std::vector<std::string> ScriptManagerWindow::names() const {
    std::vector<std::string> names;
    for (int row = 0; row < list_->count(); ++row)
        names.push_back(list_->item(row)->data(kNameRole).toByteArray().toStdString());
    return names;
}

std::string ScriptManagerWindow::selectedName() const {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    // Empty when nothing is selected; every action treats an empty name as nothing to do.
    return selected.isEmpty() ? std::string() : selected.front()->data(kNameRole).toByteArray().toStdString();
}

void ScriptManagerWindow::setScriptRunning(bool running) {
    // Close stays enabled while a script runs.
    for (int i = 0; i < kCloseIndex; ++i)
        buttons_[i]->setEnabled(!running);
}

void ScriptManagerWindow::runSelected() {
    const std::string name = selectedName();
    // run_ may be empty, and is then not called.
    if (!name.empty() && run_)
        run_(name);
}

void ScriptManagerWindow::newScript() {
    askNameAndCreate({});
}

void ScriptManagerWindow::copySelected() {
    const std::string name = selectedName();
    if (!name.empty())
        askNameAndCreate(name);
}

void ScriptManagerWindow::askNameAndCreate(const std::string& copyFrom) {
    // copyFrom is captured by value because the dialog calls back later with the typed name;
    // create's result goes back to the dialog.
    nameDialog_->askName([this, copyFrom](const std::string& name) { return create(name, copyFrom); });
}

bool ScriptManagerWindow::create(const std::string& name, const std::string& copyFrom) {
    if (!folder_.create(name, copyFrom))
        return false;
    // The position is found among the names now listed, so the new script lands where the folder's
    // order puts it, and is made current.
    const int row = static_cast<int>(ScriptFolder::insertPosition(names(), name));
    insertName(row, name);
    list_->setCurrentRow(row);
    return true;
}

void ScriptManagerWindow::editSelected() {
    const std::string name = selectedName();
    if (name.empty())
        return;
    // One script at a time: an editor already open comes to the front with its changes.
    if (editor_->isVisible()) {
        editor_->raise();
        editor_->activateWindow();
        return;
    }
    // A false result needs nothing here: the folder has already told the operator why.
    editor_->edit(name);
}

void ScriptManagerWindow::deleteSelected() {
    const std::string name = selectedName();
    if (name.empty() || !folder_.remove(name))
        return;
    // The item goes only after the folder removed the file; takeItem hands the item back, so it is
    // deleted here.
    delete list_->takeItem(list_->row(list_->selectedItems().front()));
}

} // namespace veluna
