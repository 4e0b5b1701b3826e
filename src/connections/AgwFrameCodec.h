#pragma once

// The frames of the AGW packet engine's TCP/IP interface: a 36-byte header (radio port, kind letter,
// protocol id, from and to callsigns of 10 bytes each, data length, a reserved word; integers little-endian)
// followed by the data.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veluna {

struct AgwWireFrame {
    std::uint8_t port = 0;
    char kind = 0;
    std::uint8_t pid = 0;
    std::string callFrom; // at most 9 characters are sent, the 10th byte is the terminating NUL
    std::string callTo;
    std::string data;
};

std::string encodeAgwFrame(const AgwWireFrame& frame);

// Collects the bytes of the engine's stream and gives back whole frames.
class AgwFrameReader {
public:
    static constexpr std::size_t kHeaderSize = 36;
    static constexpr std::uint32_t kMaxData = 1u << 20; // a longer frame means the stream is not AGW

    void append(std::string_view bytes);
    // The next whole frame; nothing while it has not arrived yet, or when the stream is broken.
    std::optional<AgwWireFrame> next();
    bool broken() const { return broken_; }

private:
    std::string buffer_;
    std::size_t start_ = 0; // where the frames not taken yet begin in buffer_
    bool broken_ = false;
};

} // namespace veluna
