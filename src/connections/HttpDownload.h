#pragma once

// DownloadIfLarger: fetches a file over HTTP when the server's copy is larger than the local one. The body
// goes to a temporary file that replaces the target only once it has arrived whole, so a transfer that breaks
// off leaves the old file as it was. Blocks, running a local event loop, until the transfer ends; needs a
// QCoreApplication.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

namespace veluna {

enum DownloadResult {
    kDownloaded = 0,     // the target now holds the server's file
    kNotLarger = 1,      // the server's file is not larger (or it did not say its size); nothing was read
    kDownloadFailed = 2, // the address could not be opened, the server refused, or the transfer broke off
};

struct DownloadOptions {
    std::string userAgent = "veluna";
    // The transfer is given up when no byte arrives for this long.
    std::chrono::milliseconds stallTimeout{30000};
    // A larger body is refused: the LoTW list of 100000 callsigns takes about 1.5 MB.
    std::size_t maxBytes = 64u << 20;
};

DownloadResult DownloadIfLarger(const std::string& address, const std::filesystem::path& target,
                                const DownloadOptions& options = {});

} // namespace veluna
