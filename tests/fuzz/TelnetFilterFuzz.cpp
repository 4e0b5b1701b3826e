// libFuzzer target: a node's byte stream through the telnet filter.
//
// Input: byte 0 seeds how the rest is cut into chunks; the rest is the stream. Text and answers must not
// depend on how the stream arrives; the answers are refusals of three bytes, at most one for each
// negotiation the node sent, and never two for the same side of an option without the node turning it off
// in between; text without IAC bytes passes unchanged.

#include "FuzzSupport.h"
#include "TelnetFilter.h"

#include <array>

using namespace veluna;
using namespace veluna::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    ChunkCutter cutter(data[0], 40);
    const std::string_view stream = asText(data + 1, size - 1);
    using F = TelnetFilter;

    TelnetFilter whole;
    const TelnetFilter::Result all = whole.feed(stream);

    TelnetFilter pieces;
    std::string text, reply;
    for (std::size_t at = 0; at < stream.size();) {
        const std::string_view chunk = stream.substr(at, cutter.length());
        at += chunk.size();
        const TelnetFilter::Result r = pieces.feed(chunk);
        text += r.data;
        reply += r.reply;
    }
    require(text == all.data && reply == all.reply, "result depends on the chunks");
    require(all.data.size() <= stream.size(), "more text than bytes");
    if (stream.find(static_cast<char>(F::IAC)) == std::string_view::npos)
        require(all.data == stream, "plain text changed");

    require(all.reply.size() % 3 == 0, "answer not made of whole commands");
    // One pass over the node's bytes: the requests (IAC WILL or DO, which bounds the answers) and the options
    // the node turned off on either side (IAC WONT or DONT), after which a new request may be answered again.
    std::size_t requests = 0;
    std::array<bool, 256> nodeTurnedOff{}, ownTurnedOff{};
    for (std::size_t i = 0; i + 1 < stream.size(); ++i) {
        if (static_cast<unsigned char>(stream[i]) != F::IAC)
            continue;
        const auto verb = static_cast<unsigned char>(stream[i + 1]);
        if (verb == F::WILL || verb == F::DO)
            ++requests;
        if (i + 2 < stream.size() && (verb == F::WONT || verb == F::DONT))
            (verb == F::WONT ? nodeTurnedOff : ownTurnedOff)[static_cast<unsigned char>(stream[i + 2])] =
                true;
    }
    require(all.reply.size() / 3 <= requests, "more answers than requests");

    // No option of a side is refused twice unless the node turned it off in between.
    std::array<int, 256> nodeRefusals{}, ownRefusals{};
    for (std::size_t i = 0; i < all.reply.size(); i += 3) {
        require(static_cast<unsigned char>(all.reply[i]) == F::IAC, "answer without IAC");
        const auto verb = static_cast<unsigned char>(all.reply[i + 1]);
        require(verb == F::DONT || verb == F::WONT, "answer other than a refusal");
        const auto option = static_cast<unsigned char>(all.reply[i + 2]);
        ++(verb == F::DONT ? nodeRefusals : ownRefusals)[option];
    }
    for (int o = 0; o < 256; ++o) {
        require(nodeRefusals[o] <= 1 || nodeTurnedOff[o], "node option refused twice");
        require(ownRefusals[o] <= 1 || ownTurnedOff[o], "own option refused twice");
        const auto option = static_cast<unsigned char>(o);
        require(whole.nodeOption(option) == pieces.nodeOption(option) &&
                    whole.ownOption(option) == pieces.ownOption(option),
                "option state depends on the chunks");
    }
    return 0;
}
