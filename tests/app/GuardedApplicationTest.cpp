/*
 * Checks that GuardedApplication catches what event handlers and timer slots throw, writes a line
 * about each to the given stream, and keeps the event loop running until it is told to exit.
 */
#include "GuardedApplication.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>

using namespace veluna;

namespace {

// Throws out of its handling of every posted event, as a faulty slot or handler would.
class ThrowingObject : public QObject {
public:
    // Counts the User events that reached the handler, including the ones that threw.
    int handled = 0;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++handled;
        // The first event throws a std::exception and the second a plain int, so both the message
        // text path and the unknown-exception path are taken.
        if (handled == 1)
            throw std::runtime_error("cannot read DXCC.DAT");
        throw 42;
    }
};

} // namespace

// One application per process: the test holds both cases.
TEST(GuardedApplication, AnExceptionFromAnEventIsReportedAndTheLoopGoesOn) {
    int argc = 1;
    char name[] = "guarded";
    char* argv[] = {name, nullptr};
    std::ostringstream errors;
    GuardedApplication<QCoreApplication> app(argc, argv, errors);

    ThrowingObject target;
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QTimer::singleShot(0, &app, [] { throw std::logic_error("a slot failed"); });
    bool later = false;
    // This timer fires after the throwing one; exit code 7 from exec proves the loop survived all
    // three throws.
    QTimer::singleShot(0, &app, [&later] {
        later = true;
        QCoreApplication::exit(7);
    });
    EXPECT_EQ(QCoreApplication::exec(), 7);

    EXPECT_EQ(target.handled, 2);
    EXPECT_TRUE(later);
    const std::string log = errors.str();
    EXPECT_NE(log.find("veluna: error while handling an event for QObject: cannot read DXCC.DAT"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("unknown exception"), std::string::npos) << log;
    EXPECT_NE(log.find("a slot failed"), std::string::npos) << log;
}
