/*
 * Records sounds into a WAV file. open writes an empty 16-bit mono header and keeps the file open
 * for update, and each Play appends samples and rewrites the header. Any failure closes the file,
 * so later Plays do nothing until open succeeds again. A mutex guards the handle, the byte count
 * and the error text.
 */
#include "WavFileWriter.h"

#include "AtomicFile.h"
#include "SoundComposer.h"
#include "WavData.h"

#include <cerrno>
#include <cstring>

namespace veluna {

namespace {
// The RIFF size field holds 36 plus the data bytes, so the data may grow only to 36 bytes short of
// the 32-bit limit.
constexpr std::uint64_t kMaxDataBytes = 0xFFFFFFFFull - 36;
}

WavFileWriter::WavFileWriter(std::filesystem::path file, int sampleRate)
    : file_(std::move(file)), rate_(sampleRate > 0 ? sampleRate : kDefaultRate) {}

WavFileWriter::~WavFileWriter() {
    if (out_)
        std::fclose(out_);
}

bool WavFileWriter::open(std::string* error) {
    std::lock_guard lock(mutex_);
    if (out_) {
        std::fclose(out_);
        out_ = nullptr;
    }
    dataBytes_ = 0;
    error_.clear();
    // The header is written through writeFileAtomically first. Reopening with "r+b" then updates
    // it in place without truncating.
    if (!writeFileAtomically(file_, wavHeader(rate_, 0), &error_)) {
        if (error)
            *error = error_;
        return false;
    }
    out_ = std::fopen(file_.c_str(), "r+b");
    if (!out_) {
        error_ = file_.string() + ": " + std::strerror(errno);
        if (error)
            *error = error_;
        return false;
    }
    return true;
}

void WavFileWriter::Play(const PcmSound& sound) {
    std::lock_guard lock(mutex_);
    if (!out_ || sound.samples.empty())
        return;
    if (sound.sampleRate == rate_) {
        append(sound);
        return;
    }
    // A sound at another rate goes through SoundComposer::addSound, which resamples it by linear
    // interpolation to rate_.
    SoundComposer converted(rate_);
    converted.addSound(sound);
    append(converted.sound());
}

bool WavFileWriter::append(const PcmSound& sound) {
    const std::uint64_t bytes = sound.samples.size() * 2;
    if (dataBytes_ + bytes > kMaxDataBytes) {
        error_ = file_.string() + ": the recording has reached the largest size of a WAV file";
        std::fclose(out_);
        out_ = nullptr;
        return false;
    }
    std::string data;
    data.reserve(bytes);
    for (std::int16_t s : sound.samples) {
        const auto u = static_cast<std::uint16_t>(s);
        data.push_back(static_cast<char>(u & 0xFF));
        data.push_back(static_cast<char>(u >> 8));
    }
    const std::string header = wavHeader(rate_, static_cast<std::uint32_t>(dataBytes_ + bytes));
    // The samples go after those already written, at 44 plus dataBytes_, before the header is
    // rewritten. This way the header never claims data that is not yet in the file; the flush
    // pushes both out before the next sound.
    const bool ok =
        std::fseek(out_, static_cast<long>(44 + dataBytes_), SEEK_SET) == 0 &&
        std::fwrite(data.data(), 1, data.size(), out_) == data.size() && std::fseek(out_, 0, SEEK_SET) == 0 &&
        std::fwrite(header.data(), 1, header.size(), out_) == header.size() && std::fflush(out_) == 0;
    if (!ok) {
        error_ = file_.string() + ": " + std::strerror(errno);
        std::fclose(out_);
        out_ = nullptr;
        return false;
    }
    // Only a write that fully succeeded is counted.
    dataBytes_ += bytes;
    return true;
}

std::size_t WavFileWriter::samplesWritten() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(dataBytes_ / 2);
}

std::string WavFileWriter::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

} // namespace veluna
