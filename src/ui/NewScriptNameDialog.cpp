/*
 * Asks for a new script's name and hands it to a caller-supplied taker, without creating anything
 * itself. An event filter on the field calls the refusal beep and swallows each key outside the
 * script-name set, and a regular-expression validator screens edits that arrive otherwise, such as
 * pastes. OK follows the field's emptiness through textChanged. askName stores the taker, empties
 * the field and opens the dialog; confirm passes the converted name to the taker and closes only
 * on true.
 */
#include "NewScriptNameDialog.h"

#include "ByteText.h"
#include "LanguageText.h"
#include "ScriptFile.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace veluna {

namespace {

// Indexes into the language texts for the window title and the Cancel caption; retranslate reads
// them again on each language change.
constexpr int kLineTitle = 134;
constexpr int kLineCancel = 35;

// A key that would put a character into the name other than those a script name may hold. Keys without a
// character (arrows, Home, End), erasing, the dialog's own keys and shortcuts (copy, paste, undo, the
// buttons' Alt letters) go through; a paste is checked by the field's validator.
bool refusedKey(const QKeyEvent& key) {
    // A key held with Ctrl, Alt or Meta always passes, even when it carries a character, so
    // shortcuts and button mnemonics keep working.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    default:
        break;
    }
    const QString typed = key.text();
    if (typed.isEmpty())
        return false;
    // Refused when the key yields more than one character, a character above 0x7F, or an ASCII
    // character that isNewScriptNameChar rejects; the 0x7F test comes first, so toLatin1 is only
    // reached for ASCII.
    return typed.size() != 1 || typed[0].unicode() > 0x7f || !isNewScriptNameChar(typed[0].toLatin1());
}

} // namespace

NewScriptNameDialog::NewScriptNameDialog(const LanguageText& texts, const ByteText& text, QWidget* parent)
    : QDialog(parent), texts_(texts), text_(text), beep_([] { QApplication::beep(); }) {
    setObjectName(QStringLiteral("NewScriptNameDialog"));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("scriptNameField"));
    // The whole text must match the class, so an edit that would bring in one other character is
    // rejected as a whole rather than trimmed.
    name_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9_-]*")), name_));
    // Room for about twenty wide characters: if 'W' advances 11 pixels, the field is at least 220
    // pixels wide.
    name_->setMinimumWidth(name_->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 20);
    name_->installEventFilter(this);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setDefault(true);
    // OK starts disabled because the field starts empty; as the default button it takes Return
    // while it is enabled.
    ok_->setEnabled(false);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    // Without autoDefault, focus on Cancel does not make it the default, so Return stays with OK.
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &NewScriptNameDialog::confirm);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(name_, &QLineEdit::textChanged, this,
            [this](const QString& name) { ok_->setEnabled(!name.isEmpty()); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name_);
    layout->addLayout(buttons);
    retranslate();
}

void NewScriptNameDialog::retranslate() {
    setWindowTitle(text_.toDisplay(texts_[kLineTitle]));
    cancel_->setText(text_.toDisplay(texts_[kLineCancel]));
}

void NewScriptNameDialog::askName(NameTaker take) {
    // open() shows the dialog modal to its window and returns at once, so the name reaches the
    // caller later through take_, not as a return value.
    take_ = std::move(take);
    name_->clear();
    name_->setFocus();
    open();
}

void NewScriptNameDialog::confirm() {
    if (name_->text().isEmpty())
        return;
    // With no taker the dialog simply accepts; with one, false leaves the dialog open with the
    // typed name, so the operator can change it.
    if (!take_ || take_(text_.fromInput(name_->text())))
        accept();
}

bool NewScriptNameDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the name field are screened; returning true swallows the refused key so
    // it never reaches the field.
    if (watched == name_ && event->type() == QEvent::KeyPress &&
        refusedKey(*static_cast<QKeyEvent*>(event))) {
        // setRefusalBeep may store an empty function, so it is checked before the call.
        if (beep_)
            beep_();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace veluna
