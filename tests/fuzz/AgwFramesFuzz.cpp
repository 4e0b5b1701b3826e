// libFuzzer target: the packet engine's byte stream through the frame reader and the mapping of its frames.
//
// Input: byte 0 seeds how the rest is cut into chunks; the rest is the stream. The frames must not depend on
// how the stream arrives, each must come back unchanged through the encoder (callsigns are sent with at most
// 9 characters), and what the reader gives back can never be more than what came in.

#include "AgwFrameCodec.h"
#include "AgwFrameMapping.h"
#include "FuzzSupport.h"

#include <vector>

using namespace veluna;
using namespace veluna::fuzz;

namespace {

bool sameFrame(const AgwWireFrame& a, const AgwWireFrame& b) {
    return a.port == b.port && a.kind == b.kind && a.pid == b.pid && a.callFrom == b.callFrom &&
           a.callTo == b.callTo && a.data == b.data;
}

void drain(AgwFrameReader& reader, std::vector<AgwWireFrame>& frames) {
    while (auto f = reader.next())
        frames.push_back(std::move(*f));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    ChunkCutter cutter(data[0], 80);
    const std::string_view stream = asText(data + 1, size - 1);

    AgwFrameReader whole;
    whole.append(stream);
    std::vector<AgwWireFrame> wholeFrames;
    drain(whole, wholeFrames);

    AgwFrameReader pieces;
    std::vector<AgwWireFrame> pieceFrames;
    for (std::size_t at = 0; at < stream.size();) {
        const std::string_view chunk = stream.substr(at, cutter.length());
        at += chunk.size();
        pieces.append(chunk);
        drain(pieces, pieceFrames);
    }
    require(whole.broken() == pieces.broken(), "broken depends on the chunks");
    require(wholeFrames.size() == pieceFrames.size(), "frame count depends on the chunks");

    std::size_t consumed = 0;
    for (std::size_t i = 0; i < wholeFrames.size(); ++i) {
        const AgwWireFrame& f = wholeFrames[i];
        require(sameFrame(f, pieceFrames[i]), "frame depends on the chunks");
        require(f.data.size() <= AgwFrameReader::kMaxData, "frame data over the limit");
        require(f.callFrom.size() <= 10 && f.callTo.size() <= 10, "callsign over its field");
        require(f.callFrom.find('\0') == std::string::npos && f.callTo.find('\0') == std::string::npos,
                "callsign holds its terminator");
        consumed += AgwFrameReader::kHeaderSize + f.data.size();

        AgwFrameReader again;
        again.append(encodeAgwFrame(f));
        const auto back = again.next();
        AgwWireFrame sent = f;
        sent.callFrom = sent.callFrom.substr(0, 9);
        sent.callTo = sent.callTo.substr(0, 9);
        require(back && sameFrame(*back, sent), "frame changed through the encoder");

        for (const AgwFrame& d : agwDelivered(f))
            require(d.data.size() <= f.data.size() + 1, "delivered frame longer than the engine's");
    }
    require(consumed <= stream.size(), "frames hold more than the stream");
    return 0;
}
