/*
 * Waits by running a local event loop that a one-shot timer quits, so queued events keep being
 * handled in the meantime.
 */
#include "EventLoopWaiter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace veluna {

void EventLoopWaiter::DelayWithEvents(int ms) {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A negative delay waits zero.
    timer.start(ms < 0 ? 0 : ms);
    loop.exec();
}

void EventLoopWaiter::processEvents() {
    QCoreApplication::processEvents();
}

} // namespace veluna
