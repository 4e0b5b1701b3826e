/*
 * Builds the TNC page from two plain-text editors side by side in one group box, each with a label
 * above it that acts as its buddy. fill() copies the start and exit command settings into the
 * editors, running them through context().text's toDisplay and turning the stored CR LF line ends
 * into newlines. take() goes the other way, using fromInput and then turning each newline into CR
 * LF in the form's values.
 */
#include "TncPage.h"

#include "PageWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace veluna {

namespace {

// The settings hold the lines separated by CR LF; a lone CR or LF also ends a line.
QString linesForEditing(const QString& stored) {
    QString text = stored;
    // CR LF has to be replaced before lone CRs, or "A\r\nB" would become "A\n\nB", which adds an
    // empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Each newline becomes CR LF, so "A\nB" is stored as "A\r\nB". A trailing newline is kept as a
// trailing CR LF, and other characters pass through unchanged.
std::string storedLines(const std::string& edited) {
    std::string stored;
    for (char c : edited) {
        if (c == '\n')
            stored += "\r\n";
        else
            stored += c;
    }
    return stored;
}

// With wrapping off, each command keeps its own visual line. Tab moves focus to the next control
// instead of typing a tab into a command.
QPlainTextEdit* makeEditor(QWidget* parent, const char* name) {
    auto* editor = namedWidget<QPlainTextEdit>(name, parent);
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor->setTabChangesFocus(true);
    return editor;
}

} // namespace

TncPage::TncPage(const OptionsContext& context, QWidget* parent) : OptionsPage(context, parent) {
    group_ = new QGroupBox(this);
    startLabel_ = new QLabel(group_);
    startCommands_ = makeEditor(group_, "startCommands");
    startLabel_->setBuddy(startCommands_);
    exitLabel_ = new QLabel(group_);
    exitCommands_ = makeEditor(group_, "exitCommands");
    exitLabel_->setBuddy(exitCommands_);

    // Labels go in row 0 and editors in row 1. Start commands are in column 0 and exit commands in
    // column 1.
    auto* grid = new QGridLayout(group_);
    grid->addWidget(startLabel_, 0, 0);
    grid->addWidget(startCommands_, 1, 0);
    grid->addWidget(exitLabel_, 0, 1);
    grid->addWidget(exitCommands_, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group_);
}

void TncPage::fill() {
    startCommands_->setPlainText(linesForEditing(context().text.toDisplay(settings().TNCINI)));
    exitCommands_->setPlainText(linesForEditing(context().text.toDisplay(settings().TNCEXI)));
}

void TncPage::take(OptionsForm& form) const {
    // Input conversion happens before the line ends are rewritten, so the CR LF pairs added here
    // are not passed through fromInput.
    form.values.TNCINI = storedLines(context().text.fromInput(startCommands_->toPlainText()));
    form.values.TNCEXI = storedLines(context().text.fromInput(exitCommands_->toPlainText()));
}

void TncPage::retranslate() {
    group_->setTitle(lang(202));
    startLabel_->setText(lang(203));
    exitLabel_->setText(lang(204));
}

} // namespace veluna
