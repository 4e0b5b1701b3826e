#pragma once

// A window that would stand partly outside its screen is moved back inside it.

#include <QPoint>
#include <QRect>

class QWidget;

namespace veluna {

// The top-left corner that puts frame inside screen with the least move; a frame larger than the screen
// keeps its top-left corner on the screen, so that its title bar stays reachable.
QPoint insideScreen(const QRect& frame, const QRect& screen);

// Moves window (measured on its frame) inside the available area of its screen.
void keepOnScreen(QWidget& window);

} // namespace veluna
