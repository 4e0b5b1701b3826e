/*
 * Writes each message to the stream as one line; a question prints its text followed by Yes.
 */
#include "ConsoleNotifier.h"

#include <ostream>

namespace veluna {

void ConsoleNotifier::show(BoxKind, const std::string& text) {
    out_ << text << std::endl;
}

bool ConsoleNotifier::ask(BoxKind, const std::string& text) {
    out_ << text << " Yes" << std::endl;
    return true;
}

} // namespace veluna
