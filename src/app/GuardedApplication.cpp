/*
 * Writes one line on the given stream for an exception caught during event handling, naming the
 * receiver's class, or "no receiver" when it is null.
 */
#include "GuardedApplication.h"

#include <QMetaObject>
#include <QObject>

namespace veluna {

void reportEventError(std::ostream& out, const QObject* receiver, const char* what) {
    const char* receiverClass = receiver ? receiver->metaObject()->className() : "no receiver";
    out << "veluna: error while handling an event for " << receiverClass << ": " << what << std::endl;
}

} // namespace veluna
