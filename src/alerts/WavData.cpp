/*
 * Reads and writes RIFF WAVE images held in memory. decodeWav walks the chunks after the 12-byte
 * RIFF header and has readFormat check the "fmt " chunk. It then turns each frame of the "data"
 * chunk into one 16-bit sample, averaging the channels through sampleValue and toSample16.
 * wavHeader and encodeWav build the one form written back: 16-bit mono PCM behind a 44-byte
 * header. All multi-byte fields are little-endian and are read and written a byte at a time.
 */
#include "WavData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace veluna {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Callers must make sure four bytes exist from at; decodeWav and readFormat check sizes before
// every read.
std::uint32_t le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

struct Format {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

std::optional<Format> readFormat(std::string_view chunk) {
    if (chunk.size() < 16)
        return std::nullopt;
    Format f;
    f.tag = le16(chunk, 0);
    f.channels = le16(chunk, 2);
    f.rate = le32(chunk, 4);
    f.blockAlign = le16(chunk, 12);
    f.bits = le16(chunk, 14);
    // In the extensible form the real tag sits at offset 24, after cbSize, valid bits and the
    // channel mask. That is why the chunk must then be at least 40 bytes.
    if (f.tag == kFormatExtensible) {
        // The sub-format GUID begins with the plain format tag.
        if (chunk.size() < 40)
            return std::nullopt;
        f.tag = le16(chunk, 24);
    }
    if (f.tag != kFormatPcm && f.tag != kFormatFloat)
        return std::nullopt;
    if (f.channels < 1 || f.channels > 16 || f.rate < 1000 || f.rate > 384000)
        return std::nullopt;
    const bool intBits = f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool floatBits = f.tag == kFormatFloat && (f.bits == 32 || f.bits == 64);
    if (!intBits && !floatBits)
        return std::nullopt;
    // The block alignment must equal whole bytes per frame, for example 6 for 24-bit stereo. This
    // also keeps it at least 1, so decodeWav's frame count never divides by zero.
    if (f.blockAlign != f.channels * (f.bits / 8))
        return std::nullopt;
    return f;
}

// One sample as a value in -1..1.
double sampleValue(std::string_view data, std::size_t at, const Format& f) {
    const auto u = [&](std::size_t i) { return static_cast<unsigned char>(data[at + i]); };
    if (f.tag == kFormatFloat) {
        if (f.bits == 32) {
            std::uint32_t raw = le32(data, at);
            float v;
            std::memcpy(&v, &raw, sizeof v);
            // Non-finite floats become silence instead of spreading through the channel average.
            return std::isfinite(v) ? static_cast<double>(v) : 0.0;
        }
        std::uint64_t raw =
            static_cast<std::uint64_t>(le32(data, at)) | static_cast<std::uint64_t>(le32(data, at + 4)) << 32;
        double v;
        std::memcpy(&v, &raw, sizeof v);
        return std::isfinite(v) ? v : 0.0;
    }
    switch (f.bits) {
    case 8:
        // 8-bit PCM is unsigned with 128 as zero: 0 gives -1.0 and 255 gives about 0.992.
        return (static_cast<int>(u(0)) - 128) / 128.0;
    case 16:
        return static_cast<std::int16_t>(le16(data, at)) / 32768.0;
    case 24: {
        // The three bytes fill the top of a 32-bit value, and the arithmetic shift brings them
        // down with their sign: bytes FF FF FF give -1.
        std::int32_t v = static_cast<std::int32_t>(u(0) << 8 | u(1) << 16 | u(2) << 24) >> 8;
        return v / 8388608.0;
    }
    default:
        return static_cast<std::int32_t>(le32(data, at)) / 2147483648.0;
    }
}

std::int16_t toSample16(double v) {
    // Scaling by 32767 keeps the result symmetric: -1.0 becomes -32767, never -32768.
    const double scaled = std::round(std::clamp(v, -1.0, 1.0) * 32767.0);
    return static_cast<std::int16_t>(scaled);
}

} // namespace

std::optional<PcmSound> decodeWav(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.size() > kMaxWavBytes || bytes.substr(0, 4) != "RIFF" ||
        bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    // Writers disagree about the RIFF size; the chunks themselves are what counts.
    std::optional<Format> format;
    std::optional<std::string_view> data;
    std::size_t at = 12;
    // Fewer than eight trailing bytes cannot hold a chunk header and are ignored.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = le32(bytes, at + 4);
        const std::size_t body = at + 8;
        // body is at most bytes.size() here, so the subtraction cannot wrap.
        if (size > bytes.size() - body)
            return std::nullopt; // truncated
        if (id == "fmt ") {
            format = readFormat(bytes.substr(body, size));
            if (!format)
                return std::nullopt;
        } else if (id == "data") {
            // A later chunk with the same id replaces an earlier one.
            data = bytes.substr(body, size);
        }
        // A chunk of odd size is followed by one pad byte.
        at = body + size + (size & 1);
    }
    if (!format || !data)
        return std::nullopt;

    PcmSound sound;
    sound.sampleRate = static_cast<int>(format->rate);
    // A partial frame at the end of the data is dropped by the integer division.
    const std::size_t frames = data->size() / format->blockAlign;
    const std::size_t width = format->bits / 8;
    sound.samples.reserve(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // Mono 16-bit PCM is copied bit for bit, without the trip through double and back.
        if (format->tag == kFormatPcm && format->bits == 16 && format->channels == 1) {
            sound.samples.push_back(static_cast<std::int16_t>(le16(*data, i * 2))); // the usual case, exact
            continue;
        }
        double sum = 0;
        for (std::size_t c = 0; c < format->channels; ++c)
            sum += sampleValue(*data, i * format->blockAlign + c * width, *format);
        sound.samples.push_back(toSample16(sum / format->channels));
    }
    return sound;
}

std::string wavHeader(int sampleRate, std::uint32_t dataBytes) {
    std::string out;
    out.reserve(44);
    out += "RIFF";
    // The 36 covers "WAVE", the 8-byte fmt header with its 16-byte body, and the 8-byte data
    // header.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, kFormatPcm);
    put16(out, 1);
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    return out;
}

std::string encodeWav(const PcmSound& sound) {
    std::string out = wavHeader(sound.sampleRate, static_cast<std::uint32_t>(sound.samples.size() * 2));
    out.reserve(out.size() + sound.samples.size() * 2);
    for (std::int16_t s : sound.samples)
        put16(out, static_cast<std::uint16_t>(s));
    return out;
}

} // namespace veluna
