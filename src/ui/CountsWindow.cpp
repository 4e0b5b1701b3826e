/*
 * Recounts on every show that the program asks for, and on a repeated request while the window is
 * already open.
 */
#include "CountsWindow.h"

#include "ScreenFit.h"

#include <QShowEvent>

namespace veluna {

void CountsWindow::showCounts() {
    // A hidden window gets its recount from showEvent, so counting here as well would count twice.
    if (isVisible())
        recount();
    show();
    raise();
    activateWindow();
}

void CountsWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        recount();
        keepOnScreen(*this);
    }
    QDialog::showEvent(event);
}

} // namespace veluna
