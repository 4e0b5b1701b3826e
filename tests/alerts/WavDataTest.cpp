/*
 * Tests decodeWav, encodeWav and WavFileWriter. Image builds a RIFF WAVE byte image field by
 * field, so each case can change one header value: format tag, channels, rate, bits, block align,
 * extra chunks, the extensible form or a false data size. Decoding must then give mono 16-bit
 * samples at the file's rate, or refuse. The writer tests read the file back after each Play and
 * check that it is a complete WAV each time.
 */
#include "WavData.h"
#include "TempDir.h"
#include "WavFileWriter.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Little-endian: the low byte comes first.
void put16(std::string& s, int v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
// Writes four little-endian bytes. The long long parameter lets 0xFFFFFFFF be written as a size.
void put32(std::string& s, long long v) {
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

struct Image {
    int tag = 1;
    int channels = 1;
    long long rate = 8000;
    int bits = 16;
    int blockAlign = -1; // channels * bits / 8 unless set
    std::string data{};
    std::string before{}; // chunks between "fmt " and "data"
    bool extensible = false;
    long long dataSize = -1; // the data chunk's size field, when it lies

    // The layout is "RIFF", the size of all that follows, "WAVE", the fmt chunk, any extra chunks,
    // then the data chunk. The byte rate is always computed, while blockAlign may be set wrong on
    // purpose.
    std::string bytes() const {
        std::string fmt;
        put16(fmt, extensible ? 0xFFFE : tag);
        put16(fmt, channels);
        put32(fmt, rate);
        put32(fmt, rate * channels * bits / 8);
        put16(fmt, blockAlign >= 0 ? blockAlign : channels * bits / 8);
        put16(fmt, bits);
        // In the extensible form, the fmt tag becomes 0xFFFE. The real tag follows a size of 22,
        // the valid bits and a channel mask, and the fixed bytes complete that field.
        if (extensible) {
            put16(fmt, 22);
            put16(fmt, bits);
            put32(fmt, 4);
            put16(fmt, tag);
            fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
        }
        std::string body = "WAVEfmt ";
        put32(body, static_cast<long long>(fmt.size()));
        body += fmt + before + "data";
        // A dataSize of zero or more replaces the true length, to make a size that lies.
        put32(body, dataSize >= 0 ? dataSize : static_cast<long long>(data.size()));
        body += data;
        std::string out = "RIFF";
        put32(out, static_cast<long long>(body.size()));
        return out + body;
    }
};

std::string samples16(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        put16(s, v);
    return s;
}

} // namespace

TEST(WavData, DecodesTheCommonFormsToMono16) {
    struct Case {
        const char* name;
        Image image;
        std::vector<std::int16_t> expected;
    };
    // The float bits are copied unchanged. The cases expect 0.5 to become 16384, −1.0 to become
    // −32767, and 2.0 to be clipped to 32767.
    std::string float32;
    for (float f : {0.5f, -1.0f, 2.0f}) {
        std::uint32_t raw;
        std::memcpy(&raw, &f, 4);
        put32(float32, raw);
    }
    std::string list = "LIST";
    // A chunk of odd size 3 followed by a pad byte: the decoder must skip the padding as well to
    // find "data".
    put32(list, 3);
    list += std::string("abc\0", 4); // odd size, padded
    const std::vector<Case> cases = {
        {"16-bit mono", {.data = samples16({0, 1000, -32768, 32767})}, {0, 1000, -32768, 32767}},
        {"8-bit", {.bits = 8, .data = std::string("\x80\xFF\x00", 3)}, {0, 32511, -32767}},
        {"16-bit stereo", {.channels = 2, .data = samples16({1000, 3000, -200, 200})}, {2000, 0}},
        {"24-bit", {.bits = 24, .data = std::string("\x56\x34\x12\x00\x00\x80", 6)}, {4660, -32767}},
        {"32-bit float", {.tag = 3, .bits = 32, .data = float32}, {16384, -32767, 32767}},
        {"extensible", {.data = samples16({7, -7}), .extensible = true}, {7, -7}},
        {"other chunks", {.data = samples16({5}), .before = list}, {5}},
        {"a half frame at the end", {.data = samples16({9}) + "\x01"}, {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sound = decodeWav(c.image.bytes());
        ASSERT_TRUE(sound.has_value());
        EXPECT_EQ(sound->sampleRate, 8000);
        EXPECT_EQ(sound->samples, c.expected);
    }
}

TEST(WavData, RefusesWhatItCannotPlay) {
    Image good{.data = samples16({1, 2, 3})};
    const std::string valid = good.bytes();
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"not RIFF", "RIFX" + valid.substr(4)},
        {"not WAVE", valid.substr(0, 8) + "AVI " + valid.substr(12)},
        {"header only", valid.substr(0, 12)},
        {"no data chunk", valid.substr(0, 36)},
        {"truncated data", valid.substr(0, valid.size() - 1)},
        {"compressed", Image{.tag = 2, .data = samples16({1})}.bytes()},
        {"no channels", Image{.channels = 0, .data = samples16({1})}.bytes()},
        {"no rate", Image{.rate = 0, .data = samples16({1})}.bytes()},
        {"12 bits", Image{.bits = 12, .data = samples16({1})}.bytes()},
        {"frame size wrong", Image{.blockAlign = 3, .data = samples16({1})}.bytes()},
        {"size beyond the file", Image{.data = samples16({1}), .dataSize = 0xFFFFFFFF}.bytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(decodeWav(c.bytes).has_value());
    }
}

TEST(WavData, WritesWhatItReads) {
    const PcmSound sound{11025, {0, -1, 1, 32767, -32768}};
    const std::string image = encodeWav(sound);
    // A 44-byte header plus 5 samples of two bytes each.
    EXPECT_EQ(image.size(), 44u + 10u);
    const auto back = decodeWav(image);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->sampleRate, 11025);
    EXPECT_EQ(back->samples, sound.samples);
}

TEST(WavFileWriter, KeepsACompleteFileAfterEverySound) {
    TempDir dir;
    WavFileWriter writer(dir / "out.wav");
    ASSERT_TRUE(writer.open(nullptr));
    // Right after open, the file must already be a valid WAV with no samples.
    EXPECT_EQ(decodeWav(readBytes(dir / "out.wav"))->samples.size(), 0u);

    writer.Play(PcmSound{16000, {1, 2, 3}});
    EXPECT_EQ(decodeWav(readBytes(dir / "out.wav"))->samples, (std::vector<std::int16_t>{1, 2, 3}));
    // Another rate is converted: 8 kHz samples become two each.
    writer.Play(PcmSound{8000, {100, 200}});
    const auto all = decodeWav(readBytes(dir / "out.wav"));
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->sampleRate, 16000);
    // The 8 kHz pair 100, 200 comes out at 16 kHz as the four samples 100, 150, 200, 100.
    EXPECT_EQ(all->samples, (std::vector<std::int16_t>{1, 2, 3, 100, 150, 200, 100}));
    // Counts output samples at the writer's rate: 3 + 4.
    EXPECT_EQ(writer.samplesWritten(), 7u);

    // Opening again starts a new recording.
    ASSERT_TRUE(writer.open(nullptr));
    // Opening again truncates the file to a bare 44-byte header.
    EXPECT_EQ(readBytes(dir / "out.wav").size(), 44u);
}

TEST(WavFileWriter, SaysWhyItCannotWrite) {
    TempDir dir;
    // The folder does not exist, so open must fail and fill in the error text.
    WavFileWriter writer(dir / "no-such-folder" / "out.wav");
    std::string error;
    EXPECT_FALSE(writer.open(&error));
    EXPECT_FALSE(error.empty());
    writer.Play(PcmSound{16000, {1}}); // dropped, no crash
    EXPECT_EQ(writer.samplesWritten(), 0u);
}
