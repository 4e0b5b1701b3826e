#pragma once

// Reading a data file in parts, for formats that are read as they come rather than whole. As with
// readWholeFile(), only a regular file is opened (a FIFO, a device or a folder in the file's place is refused
// with a reason and never blocks the caller), and nothing here throws: a read that fails ends the reading
// with error() saying why, naming the file.

#include <cstddef>
#include <filesystem>
#include <string>

namespace veluna {

class RegularFileReader {
public:
    RegularFileReader() = default;
    ~RegularFileReader();
    RegularFileReader(const RegularFileReader&) = delete;
    RegularFileReader& operator=(const RegularFileReader&) = delete;

    // Opens the file, closing the one open before; false (with error()) when it is not a regular file that
    // opens for reading.
    bool open(const std::filesystem::path& file);
    void close();
    bool isOpen() const { return fd_ >= 0; }

    // Fills buffer with up to size bytes, fewer only at the end of the file; how many, or -1 when a read
    // failed (error() says why; the file is then closed). 0 at the end of the file or when none is open.
    long read(char* buffer, std::size_t size);

    // The next line, without its line feed. False at the end of the file, when a read fails or when a line
    // runs past maxLength bytes (those two with error()); the file is then closed.
    bool readLine(std::string& line, std::size_t maxLength);

    // Why the last open or read failed, naming the file; empty when nothing failed.
    const std::string& error() const { return error_; }

private:
    bool fail(const std::string& reason);

    std::filesystem::path file_;
    int fd_ = -1;
    std::string buffer_;  // read ahead of the lines handed out
    std::size_t pos_ = 0; // first byte of buffer_ not handed out yet
    std::string error_;
};

} // namespace veluna
