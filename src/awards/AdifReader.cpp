/*
 * Reads an ADIF log in chunks into one upper-cased buffer with line breaks removed. A consumed
 * prefix of that buffer is erased before each new chunk. After open, skipHeader is called once on
 * the first chunk. nextRecord then hands out the text before each "<EOR>", loading chunks as
 * needed, until a short read marks the end of the file.
 */
#include "AdifReader.h"

#include "TextUtil.h"

namespace veluna {

namespace {

constexpr std::string_view kEndOfRecord = "<EOR>";
constexpr std::string_view kEndOfHeader = "<EOH>";
// The UTF-8 byte-order mark, skipped only at the very start of the file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

bool AdifReader::open(const std::filesystem::path& file) {
    if (!in_.open(file))
        return false;
    // Resets every cursor and flag, so a reader that is opened again starts fresh.
    text_.clear();
    pos_ = 0;
    first_ = true;
    end_ = false;
    bytesRead_ = 0;
    std::error_code ec;
    fileSize_ = std::filesystem::file_size(file, ec);
    // When the size cannot be read, it counts as 0.
    if (ec)
        fileSize_ = 0;
    return readChunk();
}

bool AdifReader::readChunk() {
    if (end_)
        return false;
    // Erasing the consumed text first keeps the buffer at one pending record plus one chunk.
    text_.erase(0, pos_);
    pos_ = 0;
    char chunk[kChunkSize];
    const long read = in_.read(chunk, sizeof chunk);
    if (read < 0)
        return false;
    const auto got = static_cast<std::size_t>(read);
    bytesRead_ += got;
    // A short read marks the end, so the next call returns false without reading again.
    if (got < sizeof chunk)
        end_ = true;
    std::string_view bytes(chunk, got);
    if (first_ && bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    for (const char c : bytes) {
        if (c == '\r' || c == '\n')
            continue;
        // Blanks before the first byte of the text do not count as text before a header.
        if (first_ && text_.empty() && (c == ' ' || c == '\t'))
            continue;
        text_ += upperChar(c);
    }
    first_ = false;
    return true;
}

int AdifReader::typicalTagCount(std::string_view text) {
    if (text.find(kEndOfRecord) == std::string_view::npos)
        return 0;
    int count = 0;
    // Each tag counts at most once, however often it occurs.
    for (const char* tag : {"<BAND:", "<CALL:", "<MODE:", "<QSO_DATE:", "<TIME_ON:"})
        if (text.find(tag) != std::string_view::npos)
            ++count;
    return count;
}

bool AdifReader::skipHeader() {
    const std::string_view t = text();
    const std::size_t eoh = t.find(kEndOfHeader);
    // Text that does not start with a tag must have an "<EOH>" to be a log; everything up to and
    // including it is skipped.
    if (!t.starts_with('<')) {
        if (eoh == std::string_view::npos)
            return false;
        pos_ += eoh + kEndOfHeader.size();
        return true;
    }
    // A tag-led text is a header only if "<EOH>" comes before the first "<EOR>"; with no "<EOR>"
    // at all, any "<EOH>" counts.
    if (eoh != std::string_view::npos && eoh < t.find(kEndOfRecord))
        pos_ += eoh + kEndOfHeader.size();
    return true;
}

bool AdifReader::nextRecord(std::string& record) {
    for (;;) {
        const std::size_t eor = text_.find(kEndOfRecord, pos_);
        if (eor != std::string::npos) {
            record = trim(std::string_view(text_).substr(pos_, eor - pos_));
            pos_ = eor + kEndOfRecord.size();
            return true;
        }
        if (text_.size() - pos_ >= kLongestRecord)
            pos_ = text_.size() - (kEndOfRecord.size() - 1);
        if (!readChunk()) {
            // Discards whatever follows the last "<EOR>", such as a footer, so text() is left
            // empty.
            pos_ = text_.size();
            return false;
        }
    }
}

} // namespace veluna
