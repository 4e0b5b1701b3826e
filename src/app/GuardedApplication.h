#pragma once

// The application object of a run with its last line of defence: an exception that comes out of the
// handling of one event (a slot, a timer, a socket notice, a paint...) is caught where Qt hands the event
// over, reported on the error stream, and the event loop goes on with the next event. Without it the
// exception would cross Qt's own code, which is not made for that, and end the program.
//
// Base is QCoreApplication for the runs without a window and QApplication for the window.

#include <QCoreApplication>
#include <exception>
#include <ostream>

namespace veluna {

// Writes "veluna: error while handling an event for <receiver's class>: <what>" on out.
void reportEventError(std::ostream& out, const QObject* receiver, const char* what);

template <class Base> class GuardedApplication : public Base {
public:
    GuardedApplication(int& argc, char** argv, std::ostream& errors) : Base(argc, argv), errors_(errors) {}

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return Base::notify(receiver, event);
        } catch (const std::exception& e) {
            reportEventError(errors_, receiver, e.what());
        } catch (...) {
            reportEventError(errors_, receiver, "unknown exception");
        }
        return false;
    }

private:
    std::ostream& errors_;
};

} // namespace veluna
