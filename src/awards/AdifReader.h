#pragma once

// Reading an ADIF log the way the imports do: in chunks of 32000 bytes, every carriage return and line feed
// dropped (inside values too) and the text upper-cased, so that field names and values match without regard
// to case. Everything up to and including "<EOH>" is a header; a record is the text before the next "<EOR>",
// without blanks at its ends.
//
// Memory stays bounded whatever the file holds: at most one chunk beyond the record being assembled, and a
// text that reaches kLongestRecord bytes without an "<EOR>" is dropped except for its last four bytes (so
// that an "<EOR>" cut by the chunk boundary is still found). A record shorter than that is never split,
// however the chunks fall.
//
// What real files hold is taken as it comes: a UTF-8 byte-order mark and blanks before the first tag are
// skipped; text before the header goes with the header; a header that begins with a tag ("<ADIF_VER:5>")
// is recognised by its "<EOH>" before the first "<EOR>"; whatever follows the last "<EOR>" (the
// "<APP_LoTW_EOF>" of a LoTW report, a footer) is not a record.

#include "RegularFileReader.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace veluna {

class AdifReader {
public:
    static constexpr std::size_t kChunkSize = 32000;
    static constexpr std::size_t kLongestRecord = 1 << 20;

    // Opens the file and reads its first chunk; false when the file cannot be opened or read (a folder or a
    // FIFO in its place, a read error), error() then saying why.
    bool open(const std::filesystem::path& file);

    // The text read and not yet consumed: after open(), the first chunk.
    std::string_view text() const { return std::string_view(text_).substr(pos_); }

    // How many of the tags "<BAND:", "<CALL:", "<MODE:", "<QSO_DATE:" and "<TIME_ON:" occur in a text; 0 when
    // it holds no "<EOR>". A log file has at least three.
    static int typicalTagCount(std::string_view text);

    // Drops the header from the first chunk. False when the text needs one (it does not begin with '<') but
    // holds no "<EOH>".
    bool skipHeader();

    // The next record, trimmed; false at the end of the file, and when a read fails part way (error()).
    bool nextRecord(std::string& record);

    // How far the reading has come: the bytes read from the file so far, and the file's size at open().
    std::uintmax_t bytesRead() const { return bytesRead_; }
    std::uintmax_t fileSize() const { return fileSize_; }

    // Why the file could not be opened or read to its end, naming it; empty when nothing failed.
    const std::string& error() const { return in_.error(); }

private:
    bool readChunk();

    RegularFileReader in_;
    std::string text_;
    std::size_t pos_ = 0; // start of the unconsumed text
    bool first_ = true;
    bool end_ = false;
    std::uintmax_t bytesRead_ = 0;
    std::uintmax_t fileSize_ = 0;
};

} // namespace veluna
