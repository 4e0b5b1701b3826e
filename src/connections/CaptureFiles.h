#pragma once

// Capturing terminals to text files: one file per terminal, any number of terminals at once. Every line
// is written with CR LF and flushed at once, so that a file read while the capture runs (or after a crash)
// holds every line shown so far. A write that fails ends the capture of that terminal.

#include "ConnectionObserver.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace veluna {

class LanguageText;
struct ReceiveState;
struct TSettings;

class CaptureFiles {
public:
    CaptureFiles(ReceiveState& receive, ConnectionObserver& observer);
    ~CaptureFiles();
    CaptureFiles(const CaptureFiles&) = delete;
    CaptureFiles& operator=(const CaptureFiles&) = delete;

    // Creates (or empties) file and captures terminal n into it. False when the file cannot be created
    // (the window shows language entry 318); the capture then stays off. A capture already running on n
    // is stopped first.
    bool StartCapture(int n, const std::filesystem::path& file);
    // Closes the file. When the close fails the capture stays marked active and the next line ends it.
    // False in that case.
    bool StopCapture(int n);
    // Appends line + CR LF to terminal n's file and flushes it; false (and the capture stopped) when that
    // fails.
    bool CaptureWriteLine(int n, std::string_view line);

    bool active(int n) const;
    const std::filesystem::path& file(int n) const { return files_[index(n)].path; }

    // Status panel 3 while capturing: language entry 30 and a space (cut to 21 characters) followed by
    // the file's name; under the language "JPN" the name, a space and entry 30.
    static std::string statusText(const LanguageText& texts, const TSettings& settings,
                                  const std::filesystem::path& file);

private:
    struct Capture {
        std::FILE* stream = nullptr;
        std::filesystem::path path;
    };
    static std::size_t index(int n) { return static_cast<std::size_t>(n - 1); }

    ReceiveState& receive_;
    ConnectionObserver* observer_;
    std::array<Capture, 4> files_;
};

} // namespace veluna
