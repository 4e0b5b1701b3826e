#pragma once

// The Qt application the socket tests need (created once, before any socket), and waits that run its event
// loop.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace veluna::testing {

inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "connection_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// Runs the event loop until done() holds or ms have passed; whether it holds.
inline bool waitUntil(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Runs the event loop for ms.
inline void pump(int ms) {
    waitUntil([] { return false; }, ms);
}

} // namespace veluna::testing
