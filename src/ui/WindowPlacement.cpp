#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace veluna {

QPoint WindowPlacement::overMainWindow(const QRect& mainFrame, int mainClientHeight, QSize window,
                                       const QRect& screen) {
    // Integer division of a negative difference rounds toward zero, as the placement rule wants.
    int left = mainFrame.left() + (mainFrame.width() - window.width()) / 2;
    int top = mainFrame.top() + (2 * mainFrame.height() - mainClientHeight - window.height()) / 2;
    // Past the right or bottom edge first, then the origin: the origin wins for an oversized window.
    left = std::min(left, screen.left() + screen.width() - window.width());
    top = std::min(top, screen.top() + screen.height() - window.height());
    left = std::max(left, screen.left());
    top = std::max(top, screen.top());
    return {left, top};
}

void placeOverMainWindow(QWidget& window, const QWidget& main) {
    if (!window.isVisible() && !window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    const QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    // Without a screen there is nothing to stay inside: an area that never moves the window.
    const QRect area = screen ? screen->availableGeometry() : QRect(-100000, -100000, 200000, 200000);
    // move() places the window's frame; before it is shown the frame is the window itself.
    window.move(WindowPlacement::overMainWindow(main.frameGeometry(), main.height(),
                                                window.frameGeometry().size(), area));
}

} // namespace veluna
