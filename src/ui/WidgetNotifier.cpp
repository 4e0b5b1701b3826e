/*
 * Turns the engine's notices and questions into modal message boxes. Each method builds a
 * QMessageBox with the icon mapped from the kind, the caption from caption(), the text converted
 * through the ByteText, and the buttons that call needs, then runs it with exec() over owner().
 * Captions come from the language line of the kind once setTexts has supplied texts; while the
 * pointer is null or the line is empty, the built-in English word is used.
 */
#include "WidgetNotifier.h"

#include <QApplication>
#include <QMessageBox>

namespace veluna {

namespace {

// Error maps to Critical; the return after the switch covers a value outside the enumerators.
QMessageBox::Icon iconOf(BoxKind kind) {
    switch (kind) {
    case BoxKind::Warning:
        return QMessageBox::Warning;
    case BoxKind::Information:
        return QMessageBox::Information;
    case BoxKind::Question:
        return QMessageBox::Question;
    case BoxKind::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::Critical;
}

// Question is captioned Confirm, not Question.
const char* builtInCaption(BoxKind kind) {
    switch (kind) {
    case BoxKind::Warning:
        return "Warning";
    case BoxKind::Information:
        return "Information";
    case BoxKind::Question:
        return "Confirm";
    case BoxKind::Error:
        return "Error";
    }
    return "Error";
}

} // namespace

QWidget* WidgetNotifier::owner() const {
    // Over the window the operator works in, so that a box never sends that window behind the main one.
    QWidget* active = QApplication::activeWindow();
    return active ? active : parent_.data();
}

QString WidgetNotifier::caption(BoxKind kind) const {
    // An empty local string gives the reference below something to bind to when no texts are set,
    // which selects the built-in caption.
    const std::string empty;
    const std::string& line = texts_ ? (*texts_)[captionLine(kind)] : empty;
    return line.empty() ? QString::fromLatin1(builtInCaption(kind)) : text_.toDisplay(line);
}

void WidgetNotifier::show(BoxKind kind, const std::string& text) {
    // exec() blocks in a nested event loop until the box closes; the box lives on the stack and
    // goes when the call returns.
    QMessageBox box(iconOf(kind), caption(kind), text_.toDisplay(text), QMessageBox::Ok, owner());
    box.exec();
}

bool WidgetNotifier::ask(BoxKind kind, const std::string& text) {
    QMessageBox box(iconOf(kind), caption(kind), text_.toDisplay(text), QMessageBox::Yes | QMessageBox::No,
                    owner());
    // Any result other than Yes, however the box was closed, answers false.
    return box.exec() == QMessageBox::Yes;
}

Answer WidgetNotifier::askOrCancel(BoxKind kind, const std::string& text) {
    QMessageBox box(iconOf(kind), caption(kind), text_.toDisplay(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner());
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default: // Cancel, Escape and the close button
        return Answer::Cancel;
    }
}

// Unlike ask, this uses OK and Cancel, and always the Question icon and caption.
bool WidgetNotifier::confirm(const std::string& text) {
    QMessageBox box(QMessageBox::Question, caption(BoxKind::Question), text_.toDisplay(text),
                    QMessageBox::Ok | QMessageBox::Cancel, owner());
    return box.exec() == QMessageBox::Ok;
}

} // namespace veluna
