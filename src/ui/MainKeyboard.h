#pragma once

// The main window's own keys, looked at before the focused control sees them: the view cycle, the
// scrolling keys and their hold flags, the history, shortcut and password keys, the control characters
// added to an input line, and typing that goes to the current terminal's input line. A consumed key goes
// no further.

#include "ByteText.h"
#include "ViewId.h"

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace veluna {

class LineGrid;
class OperatorInput;
struct TSettings;

// What the keys act on: the main window.
class MainKeyTarget {
public:
    virtual ~MainKeyTarget() = default;
    // 'M' a terminal, 'D' DX, 'A' Alarm, 'L' LoTW.
    virtual char runMode() const = 0;
    virtual int currentTerminal() const = 0;
    virtual ViewId shownView() const = 0;
    virtual QLineEdit& inputLine(int terminal) = 0;
    virtual QLineEdit& lotwCheckField() = 0;
    virtual LineGrid& grid(ViewId view) = 0;
    virtual void nextViewInCycle() = 0;
    virtual void openShortcutPicker() = 0;
    virtual void openNodeDirectory() = 0;
    virtual void sendInputLine(int terminal) = 0;
};

class MainKeyboard : public QObject {
    Q_OBJECT
public:
    // Watches the keys of every widget of windowWidget (the same window as target).
    MainKeyboard(MainKeyTarget& target, QWidget& windowWidget, OperatorInput& input,
                 const TSettings& settings, const ByteText& text);
    ~MainKeyboard() override;

    // True when the key was consumed.
    bool handleKey(QWidget* target, QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainKeyTarget& window_;
    QWidget& windowWidget_;
    OperatorInput& input_;
    const TSettings& settings_;
    const ByteText& text_;
    const QEvent* lastKey_ = nullptr;
    QPointer<QWidget> lastKeyTarget_;
};

} // namespace veluna
