/*
 * Reads a regular file, opened through openRegularFile, either as raw blocks with read() or as
 * lines with readLine(). readLine keeps a read-ahead buffer_ and pos_, the first byte not yet
 * handed out. Every failure goes through fail(), which records the reason with the file's name and
 * closes the descriptor. After that, later reads return 0 or false. open() resets the buffer, the
 * position and the error, so a reused reader starts fresh.
 */
#include "RegularFileReader.h"

#include "WholeFile.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace veluna {

namespace {

constexpr std::size_t kReadAhead = 65536;

} // namespace

RegularFileReader::~RegularFileReader() {
    close();
}

bool RegularFileReader::open(const std::filesystem::path& file) {
    close();
    file_ = file;
    error_.clear();
    buffer_.clear();
    pos_ = 0;
    std::string reason;
    fd_ = openRegularFile(file, reason);
    if (fd_ < 0)
        return fail(reason);
    return true;
}

void RegularFileReader::close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool RegularFileReader::fail(const std::string& reason) {
    error_ = "cannot read " + file_.string() + ": " + reason;
    close();
    return false;
}

// Loops until size bytes are in or ::read reports the end, retrying on EINTR. A short read alone
// does not end the loop; only 0 does.
long RegularFileReader::read(char* buffer, std::size_t size) {
    std::size_t got = 0;
    while (fd_ >= 0 && got < size) {
        const ssize_t n = ::read(fd_, buffer + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            fail(std::strerror(errno));
            return -1;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<long>(got);
}

bool RegularFileReader::readLine(std::string& line, std::size_t maxLength) {
    // Bytes before scanned hold no line feed, so after a refill the search resumes at the newly
    // appended bytes.
    std::size_t scanned = pos_; // no line feed before this
    for (;;) {
        const std::size_t end = buffer_.find('\n', scanned);
        const std::size_t length = (end == std::string::npos ? buffer_.size() : end) - pos_;
        // Also checks a line still lacking its feed. For example, with maxLength 10, twelve
        // pending bytes fail before any further read.
        if (length > maxLength)
            return fail("a line is longer than " + std::to_string(maxLength) + " bytes");
        if (end != std::string::npos) {
            line.assign(buffer_, pos_, length);
            pos_ = end + 1;
            return true;
        }
        // Dropping handed-out bytes leaves only the unfinished line, so the buffer stays within
        // maxLength plus one read-ahead.
        buffer_.erase(0, pos_);
        pos_ = 0;
        scanned = buffer_.size();
        buffer_.resize(scanned + kReadAhead);
        const long n = read(buffer_.data() + scanned, kReadAhead);
        // Shrinks to the bytes actually read; a failed read (-1) counts as none.
        buffer_.resize(scanned + static_cast<std::size_t>(n > 0 ? n : 0));
        if (n < 0)
            return false;
        // With the descriptor closed, the next call reads 0 on an empty buffer and returns false.
        if (n == 0) {
            // The last line may lack its line feed.
            close();
            if (buffer_.empty())
                return false;
            line = std::move(buffer_);
            buffer_.clear();
            return true;
        }
    }
}

} // namespace veluna
