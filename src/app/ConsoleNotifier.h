#pragma once

#include "UserNotifier.h"

#include <iosfwd>

namespace veluna {

// Messages of a run without windows: printed, one per line. A question is answered Yes, so that a run without
// an operator goes on where it can.
class ConsoleNotifier : public UserNotifier {
public:
    explicit ConsoleNotifier(std::ostream& out) : out_(out) {}
    void show(BoxKind kind, const std::string& text) override;
    bool ask(BoxKind kind, const std::string& text) override;

private:
    std::ostream& out_;
};

} // namespace veluna
