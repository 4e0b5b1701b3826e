#pragma once

// The telnet side of a node's byte stream. Nodes open their telnet port with option negotiation (IAC WILL
// ECHO, IAC DO TERMINAL-TYPE and the like) and may send other telnet commands at any time. The filter takes
// them out of the stream, so that only text reaches the receive buffer, and answers every request by refusing
// it: VELUNA works line by line with its own echo and needs none of the options. A doubled IAC stands for the
// data byte 255. Commands may be split over any number of chunks.

#include <string>
#include <string_view>

namespace veluna {

class TelnetFilter {
public:
    static constexpr unsigned char IAC = 255, DONT = 254, DO = 253, WONT = 252, WILL = 251, SB = 250,
                                   SE = 240;

    struct Result {
        std::string data;  // the text bytes of the chunk
        std::string reply; // what the node must be sent back (refusals)
    };

    Result feed(std::string_view chunk);
    // A new connection starts outside any command.
    void reset() { state_ = State::Data; }

private:
    enum class State { Data, Command, Option, Subnegotiation, SubnegotiationIac };
    State state_ = State::Data;
    unsigned char verb_ = 0;
};

} // namespace veluna
