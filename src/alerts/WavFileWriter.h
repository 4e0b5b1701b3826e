#pragma once

// An audio output that records instead of playing: every sound handed to it is appended to a 16-bit mono
// WAV file, sample for sample as the sound device would get it, and Play returns at once. After each sound
// the header is brought up to date, so the file is a complete WAV image between two sounds.

#include "AudioOutput.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

namespace veluna {

class WavFileWriter : public AudioOutput {
public:
    static constexpr int kDefaultRate = 16000; // a whole number of samples in every millisecond

    explicit WavFileWriter(std::filesystem::path file, int sampleRate = kDefaultRate);
    ~WavFileWriter() override;
    WavFileWriter(const WavFileWriter&) = delete;
    WavFileWriter& operator=(const WavFileWriter&) = delete;

    // Creates (or empties) the file. False, with a reason, when it cannot be written.
    bool open(std::string* error);

    int sampleRate() const override { return rate_; }
    // Appends sound, converted to this file's rate. A failed write, or a file that would pass the 4 GB
    // a WAV image can describe, stops the recording; error() then says why.
    void Play(const PcmSound& sound) override;

    std::size_t samplesWritten() const;
    std::string error() const;

private:
    bool append(const PcmSound& sound);

    std::filesystem::path file_;
    int rate_;
    mutable std::mutex mutex_;
    std::FILE* out_ = nullptr;
    std::uint64_t dataBytes_ = 0;
    std::string error_;
};

} // namespace veluna
