/*
 * Finds where a window's frame must go to lie within its screen's available area, and moves the
 * window there.
 */
#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace veluna {

// Example: a frame at left 1800, 400 wide, on a screen from 0 to 1920 moves to 1520; a frame 2000
// wide gets -80, which the max raises to 0.
QPoint insideScreen(const QRect& frame, const QRect& screen) {
    int left = std::min(frame.left(), screen.left() + screen.width() - frame.width());
    int top = std::min(frame.top(), screen.top() + screen.height() - frame.height());
    left = std::max(left, screen.left());
    top = std::max(top, screen.top());
    return {left, top};
}

void keepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window.move(insideScreen(window.frameGeometry(), screen->availableGeometry()));
}

} // namespace veluna
