#include "TelnetFilter.h"

namespace veluna {

void TelnetFilter::reset() {
    state_ = State::Data;
    nodeOptions_.fill(OptionState::Off);
    ownOptions_.fill(OptionState::Off);
}

// Every option stays off on both sides. A request to turn one on is refused once; a WONT or DONT confirms
// what already holds and is not answered, so that no negotiation can loop, but it makes a later request
// for the option a new one.
void TelnetFilter::negotiate(unsigned char option, std::string& reply) {
    OptionState& side = verb_ == WILL || verb_ == WONT ? nodeOptions_[option] : ownOptions_[option];
    if (verb_ == WONT || verb_ == DONT) {
        side = OptionState::Off;
        return;
    }
    if (side == OptionState::Refused)
        return;
    side = OptionState::Refused;
    reply.push_back(static_cast<char>(IAC));
    reply.push_back(static_cast<char>(verb_ == WILL ? DONT : WONT));
    reply.push_back(static_cast<char>(option));
}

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
            negotiate(c, r.reply);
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
