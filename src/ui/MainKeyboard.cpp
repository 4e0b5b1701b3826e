/*
 * Intercepts key presses for one main window through an application-wide event filter and decides,
 * in a fixed order of checks, whether the window handles a key or leaves it to the focused widget.
 * eventFilter narrows events to key presses on widgets of that window and ignores the repeat
 * deliveries made as a key travels up to parent widgets. handleKey then tests the Ctrl and Shift
 * combinations, then the scrolling keys, and finally redirects typing to the current terminal's
 * input line. Returning true stops the key; false lets Qt deliver it as usual.
 */
#include "MainKeyboard.h"

#include "LineGrid.h"
#include "OperatorInput.h"
#include "TSettings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace veluna {

namespace {

// Adds one character at the end and puts the cursor after it, wherever the cursor was before.
void appendToInput(QLineEdit& line, QChar c) {
    line.setText(line.text() + c);
    line.setCursorPosition(static_cast<int>(line.text().size()));
}

} // namespace

MainKeyboard::MainKeyboard(MainKeyTarget& window, QWidget& windowWidget, OperatorInput& input,
                           const TSettings& settings, const ByteText& text)
    : window_(window), windowWidget_(windowWidget), input_(input), settings_(settings), text_(text) {
    // Filtering on the application sees keys before any child widget does. The destructor removes
    // the filter again.
    qApp->installEventFilter(this);
}

MainKeyboard::~MainKeyboard() {
    qApp->removeEventFilter(this);
}

bool MainKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Keys of dialogs and other top-level windows pass through untouched.
    if (widget->window() != &windowWidget_)
        return false;
    // A key not taken by its widget travels up to the parents; it is looked at once, at the first.
    auto* key = static_cast<QKeyEvent*>(event);
    // Qt hands the same QEvent object to each parent in turn. When it reaches an ancestor of the
    // widget that already saw it, it is not handled twice. A deleted widget reads as null through
    // the QPointer.
    if (event == lastKey_ && lastKeyTarget_ && widget != lastKeyTarget_ &&
        widget->isAncestorOf(lastKeyTarget_))
        return false;
    lastKey_ = event;
    lastKeyTarget_ = widget;
    return handleKey(widget, key);
}

bool MainKeyboard::handleKey(QWidget* target, QKeyEvent* event) {
    const int key = event->key();
    // Other modifiers such as Meta or Keypad are masked off. ctrl means Ctrl alone, so
    // Ctrl+Shift+N does not count as Ctrl+N.
    const auto mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const bool ctrl = mods == Qt::ControlModifier;
    auto* focusedInput = qobject_cast<QLineEdit*>(target);
    bool inputHasFocus = false;
    for (int t = 1; t <= 4; ++t)
        inputHasFocus = inputHasFocus || focusedInput == &window_.inputLine(t);
    const bool gridEditor =
        target &&
        qobject_cast<LineGrid*>(target->parentWidget() ? target->parentWidget()->parentWidget() : nullptr);
    if (gridEditor)
        return false; // an opened cell takes every key; what it gets is thrown away
    QLineEdit* lotwField = &window_.lotwCheckField();

    if (ctrl && key == Qt::Key_N) {
        window_.openNodeDirectory();
        return true;
    }
    if (key == Qt::Key_Escape && mods == Qt::NoModifier && inputHasFocus) {
        // Appends the ASCII ESC character, but only when a terminal input line has focus;
        // otherwise Escape goes on to the widget.
        appendToInput(*focusedInput, QChar(0x1B));
        return true;
    }
    if (ctrl && key == Qt::Key_T) {
        if (inputHasFocus)
            appendToInput(*focusedInput, QChar(0x14));
        // Outside an input line, Ctrl+T is not consumed.
        return inputHasFocus;
    }
    if (ctrl && key == Qt::Key_W) {
        window_.nextViewInCycle();
        return true;
    }
    if ((ctrl || mods == (Qt::ControlModifier | Qt::ShiftModifier)) && key == Qt::Key_P) {
        // Ctrl+P answers with Password and Ctrl+Shift+P with Password2.
        input_.AnswerPasswordChallenge(ctrl ? settings_.Password : settings_.Password2);
        return true;
    }
    if (ctrl && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        const auto line = key == Qt::Key_Up ? input_.historyOlder() : input_.historyNewer();
        // When there is no older or newer entry, the key goes on unchanged.
        if (!line)
            return false;
        QLineEdit& in = window_.inputLine(window_.currentTerminal());
        in.setText(text_.toDisplay(*line));
        in.setCursorPosition(static_cast<int>(in.text().size()));
        return true;
    }
    if (mods == Qt::ShiftModifier && key >= Qt::Key_F1 && key <= Qt::Key_F9) {
        // Shift+F1 runs shortcut 1 and Shift+F9 runs shortcut 9.
        input_.ExecuteShortcut(key - Qt::Key_F1 + 1);
        return true;
    }
    if (mods == Qt::ShiftModifier && key == Qt::Key_F10) {
        window_.openShortcutPicker();
        return true;
    }
    if (ctrl && key == Qt::Key_C) {
        // Ctrl+C becomes a character only in the first terminal's input line. Elsewhere it is left
        // for copying.
        if (focusedInput == &window_.inputLine(1)) {
            appendToInput(*focusedInput, QChar(0x03));
            return true;
        }
        return false;
    }
    if (ctrl && key == Qt::Key_Z) {
        // Outside terminal mode, Ctrl+Z is left alone. In terminal mode its character goes to the
        // current terminal's line even when focus is elsewhere.
        if (window_.runMode() != 'M')
            return false;
        appendToInput(window_.inputLine(window_.currentTerminal()), QChar(0x1A));
        return true;
    }
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        // Ctrl or Alt with a scrolling key leaves the switch and goes on to the checks below.
        if (mods != Qt::NoModifier && mods != Qt::ShiftModifier)
            break;
        // Home and End still move the cursor inside the LoTW field.
        if ((key == Qt::Key_Home || key == Qt::Key_End) && target == lotwField)
            return false;
        // In LoTW mode, paging and arrow keys first move focus to the LoTW grid. The grid of the
        // shown view then decides whether the key was consumed.
        if (window_.runMode() == 'L' && key != Qt::Key_Home && key != Qt::Key_End)
            window_.grid(ViewId::LOTW).setFocus();
        return window_.grid(window_.shownView()).scrollKey(key);
    case Qt::Key_Left:
    case Qt::Key_Right:
        // In LoTW mode, the sideways arrows pull focus into the check field unless it already has
        // it.
        if (window_.runMode() == 'L' && target != lotwField) {
            lotwField->setFocus();
            return true;
        }
        break;
    default:
        break;
    }
    if (window_.runMode() != 'M')
        return false;
    const int terminal = window_.currentTerminal();
    QLineEdit& in = window_.inputLine(terminal);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Return sends the current terminal's line from any widget of the window, including the
        // input line itself.
        window_.sendInputLine(terminal);
        return true;
    }
    // The input line handles its own editing keys.
    if (target == &in)
        return false;
    // Ctrl+C, Ctrl+V and Ctrl+Z stay with a terminal grid, so that its text can be copied.
    if (ctrl && (key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_Z))
        return false;
    const QString typed = event->text();
    // Focus moves to the input line for any remaining key, even one that is then not consumed.
    in.setFocus();
    // A printable character without Ctrl is appended, so typing in a grid continues in the input
    // line. Shift+a arrives here as "A".
    if (!typed.isEmpty() && typed.at(0).isPrint() && !(mods & Qt::ControlModifier)) {
        in.setText(in.text() + typed);
        in.setCursorPosition(static_cast<int>(in.text().size()));
        return true;
    }
    return false;
}

} // namespace veluna
