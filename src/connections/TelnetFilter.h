#pragma once

// The telnet side of a node's byte stream. Nodes open their telnet port with option negotiation (IAC WILL
// ECHO, IAC DO TERMINAL-TYPE and the like) and may send other telnet commands at any time. The filter takes
// them out of the stream, so that only text reaches the receive buffer, and answers every request by refusing
// it: VELUNA works line by line with its own echo and needs none of the options. A doubled IAC stands for the
// data byte 255. Commands may be split over any number of chunks.
//
// The state of every option is kept for both sides, as telnet implementations do, so that each request is
// answered once: a request to turn on an option that was already refused gets no new answer until the node
// has said the option is off again (WONT or DONT). A node repeating its requests therefore gets no
// stream of refusals back.

#include <array>
#include <string>
#include <string_view>

namespace veluna {

class TelnetFilter {
public:
    static constexpr unsigned char IAC = 255, DONT = 254, DO = 253, WONT = 252, WILL = 251, SB = 250,
                                   SE = 240;

    // One side of one option. Every option is off on both sides; Refused means the node asked to turn it
    // on and was told no.
    enum class OptionState { Off, Refused };

    struct Result {
        std::string data;  // the text bytes of the chunk
        std::string reply; // what the node must be sent back (refusals)
    };

    Result feed(std::string_view chunk);
    // A new connection starts outside any command, with every option off and nothing refused yet.
    void reset();

    // The node's side of an option (what its WILL and WONT are about).
    OptionState nodeOption(unsigned char option) const { return nodeOptions_[option]; }
    // Our side of an option (what the node's DO and DONT are about).
    OptionState ownOption(unsigned char option) const { return ownOptions_[option]; }

private:
    enum class State { Data, Command, Option, Subnegotiation, SubnegotiationIac };
    void negotiate(unsigned char option, std::string& reply);

    State state_ = State::Data;
    unsigned char verb_ = 0;
    std::array<OptionState, 256> nodeOptions_{};
    std::array<OptionState, 256> ownOptions_{};
};

} // namespace veluna
