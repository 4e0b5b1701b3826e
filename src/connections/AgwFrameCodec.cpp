/*
 * Encodes AGW frames as the 36-byte header plus data and splits a received byte stream back into
 * frames. The reader keeps one buffer, and next moves start_ past each frame taken, so append
 * erases all consumed bytes at once. After a length over kMaxData is seen, the reader stays broken
 * and returns no more frames.
 */
#include "AgwFrameCodec.h"

namespace veluna {

namespace {

void putCall(std::string& out, std::size_t at, std::string_view call) {
    // Cut to 9 bytes, so the 10th byte of the field stays NUL from the zero-filled header.
    call = call.substr(0, 9);
    out.replace(at, call.size(), call);
}

std::string callAt(std::string_view header, std::size_t at) {
    std::string_view field = header.substr(at, 10);
    // A call that fills all 10 bytes has no NUL and is taken whole.
    return std::string(field.substr(0, field.find('\0')));
}

std::uint32_t u32At(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    // Little-endian: the byte at at+3 is shifted in first, so bytes 01 02 00 00 give 0x0201, which
    // is 513.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

} // namespace

std::string encodeAgwFrame(const AgwWireFrame& frame) {
    std::string out(AgwFrameReader::kHeaderSize, '\0');
    out[0] = static_cast<char>(frame.port);
    out[4] = frame.kind;
    out[6] = static_cast<char>(frame.pid);
    putCall(out, 8, frame.callFrom);
    putCall(out, 18, frame.callTo);
    const auto length = static_cast<std::uint32_t>(frame.data.size());
    for (int i = 0; i < 4; ++i)
        out[28 + static_cast<std::size_t>(i)] = static_cast<char>((length >> (8 * i)) & 0xFF);
    return out + frame.data;
}

void AgwFrameReader::append(std::string_view bytes) {
    // The frames already taken go now, once for the whole read rather than once per frame.
    buffer_.erase(0, start_);
    start_ = 0;
    buffer_.append(bytes);
}

std::optional<AgwWireFrame> AgwFrameReader::next() {
    const std::string_view rest = std::string_view(buffer_).substr(start_);
    if (broken_ || rest.size() < kHeaderSize)
        return std::nullopt;
    const std::uint32_t length = u32At(rest, 28);
    if (length > kMaxData) {
        broken_ = true;
        buffer_.clear();
        start_ = 0;
        return std::nullopt;
    }
    if (rest.size() < kHeaderSize + length)
        return std::nullopt;
    AgwWireFrame f;
    f.port = static_cast<std::uint8_t>(rest[0]);
    f.kind = rest[4];
    f.pid = static_cast<std::uint8_t>(rest[6]);
    f.callFrom = callAt(rest, 8);
    f.callTo = callAt(rest, 18);
    f.data = std::string(rest.substr(kHeaderSize, length));
    start_ += kHeaderSize + length;
    return f;
}

} // namespace veluna
