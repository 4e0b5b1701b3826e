#pragma once

// Reading data files as bytes. Only regular files are read (a FIFO, a device or a folder in a data file's
// place is refused with a reason, it never blocks the caller nor fills memory), and never more than a fixed
// number of bytes. Nothing here throws: a failure comes back as nothing, with the reason when asked for.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace veluna {

// The most readWholeFile() takes in; a larger file is refused.
inline constexpr std::size_t kWholeFileLimit = std::size_t{256} * 1024 * 1024;

// The whole file; nothing when it cannot be opened, is not a regular file, is larger than kWholeFileLimit
// or a read fails part way. *error (when given) then says why, naming the file.
std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::string* error = nullptr);

// At most the first maxBytes bytes of the file, for formats that hold no more than that; the rest of a
// longer file is not read. Fails as readWholeFile() does.
std::optional<std::string> readFileStart(const std::filesystem::path& file, std::size_t maxBytes,
                                         std::string* error = nullptr);

// A descriptor open for reading on the file when it is a regular file, else -1 with *reason set (the reason
// alone, e.g. "it is a folder"). The open never waits (a FIFO is refused, not waited on); the caller closes
// the descriptor.
int openRegularFile(const std::filesystem::path& file, std::string& reason);

// How a data file stands before it is used: not there at all, there and readable, or there but not
// readable (no permission, a folder or a FIFO in its place...).
enum class DataFileState { Missing, Readable, Unreadable };

// The state of the file; *reason (when given) says why an Unreadable file cannot be read (the reason
// alone, e.g. "Permission denied", without the file name).
DataFileState probeDataFile(const std::filesystem::path& file, std::string* reason = nullptr);

} // namespace veluna
