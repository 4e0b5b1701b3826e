#include "TelnetFilter.h"

namespace veluna {

TelnetFilter::Result TelnetFilter::feed(std::string_view chunk) {
    Result r;
    r.data.reserve(chunk.size());
    for (const char ch : chunk) {
        const auto c = static_cast<unsigned char>(ch);
        switch (state_) {
        case State::Data:
            if (c == IAC)
                state_ = State::Command;
            else
                r.data.push_back(ch);
            break;
        case State::Command:
            if (c == IAC) { // a doubled IAC is the data byte 255
                r.data.push_back(ch);
                state_ = State::Data;
            } else if (c == WILL || c == WONT || c == DO || c == DONT) {
                verb_ = c;
                state_ = State::Option;
            } else if (c == SB) {
                state_ = State::Subnegotiation;
            } else { // NOP, GA, AYT, a stray SE ...: nothing to show, nothing to answer
                state_ = State::Data;
            }
            break;
        case State::Option:
            // Every option stays off on our side. A request to turn one on is refused; a WONT or DONT
            // confirms what already holds and is not answered, so that no negotiation can loop.
            if (verb_ == WILL || verb_ == DO) {
                r.reply.push_back(static_cast<char>(IAC));
                r.reply.push_back(static_cast<char>(verb_ == WILL ? DONT : WONT));
                r.reply.push_back(ch);
            }
            state_ = State::Data;
            break;
        case State::Subnegotiation: // we agreed to no option, so its parameters are skipped
            if (c == IAC)
                state_ = State::SubnegotiationIac;
            break;
        case State::SubnegotiationIac:
            state_ = c == SE ? State::Data : State::Subnegotiation;
            break;
        }
    }
    return r;
}

} // namespace veluna
