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
    std::size_t verbs = 0;
    for (std::size_t i = 0; i + 1 < stream.size(); ++i) {
        const auto c = static_cast<unsigned char>(stream[i + 1]);
        if (static_cast<unsigned char>(stream[i]) == F::IAC && (c == F::WILL || c == F::DO))
            ++verbs;
    }
    require(all.reply.size() / 3 <= verbs, "more answers than requests");

    // Which options were refused and not turned off since: from the answers alone, no option of a side may
    // be refused twice in a row unless the node's bytes hold a WONT or DONT for it.
    std::array<int, 256> nodeRefusals{}, ownRefusals{};
    for (std::size_t i = 0; i < all.reply.size(); i += 3) {
        require(static_cast<unsigned char>(all.reply[i]) == F::IAC, "answer without IAC");
        const auto verb = static_cast<unsigned char>(all.reply[i + 1]);
        require(verb == F::DONT || verb == F::WONT, "answer other than a refusal");
        const auto option = static_cast<unsigned char>(all.reply[i + 2]);
        ++(verb == F::DONT ? nodeRefusals : ownRefusals)[option];
    }
    for (int option = 0; option < 256; ++option) {
        const auto o = static_cast<unsigned char>(option);
        const std::string off[] = {{char(F::IAC), char(F::WONT), char(o)},
                                   {char(F::IAC), char(F::DONT), char(o)}};
        const bool nodeTurnedOff = stream.find(off[0]) != std::string_view::npos;
        const bool ownTurnedOff = stream.find(off[1]) != std::string_view::npos;
        require(nodeRefusals[o] <= 1 || nodeTurnedOff, "node option refused twice");
        require(ownRefusals[o] <= 1 || ownTurnedOff, "own option refused twice");
        require((whole.nodeOption(o) == F::OptionState::Refused) ==
                    (pieces.nodeOption(o) == F::OptionState::Refused),
                "option state depends on the chunks");
    }
    return 0;
}
