#pragma once

// Where a secondary window (options, shortcut picker, about, spot simulation) opens: centred over the main
// window's client area and kept on the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace veluna {

class WindowPlacement {
public:
    // mainFrame: the main window with its frame; mainClientHeight: the height of its client area;
    // window: the outer size of the window to place; screen: the area it must stay in.
    // left = main left + (main width - window width) / 2,
    // top  = main top + (2 * main height - client height - window height) / 2,
    // both halves rounded toward zero; then moved back inside the screen. A window larger than the
    // screen keeps its top-left corner at the screen's origin, so its title bar stays reachable.
    static QPoint overMainWindow(const QRect& mainFrame, int mainClientHeight, QSize window,
                                 const QRect& screen);
};

// Moves window over main as above, measured on main's frame, its client height and the available area of
// main's screen. A window that has not been sized yet takes its preferred size first.
void placeOverMainWindow(QWidget& window, const QWidget& main);

} // namespace veluna
