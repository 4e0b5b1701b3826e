#pragma once

// Where a line typed into a terminal's input line goes: the send dispatch of the connections.

#include <string>

namespace veluna {

class LineSender {
public:
    virtual ~LineSender() = default;
    // terminal 1..4; text as bytes of the program's character set, without the line end.
    virtual void send(int terminal, const std::string& text) = 0;
};

} // namespace veluna
