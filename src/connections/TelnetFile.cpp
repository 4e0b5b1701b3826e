/*
 * Converts between the directory file's bytes and records. decode cuts the bytes into 53-byte
 * records and encode joins them back. isOlderForm and convertOlderForm detect and rewrite the
 * 43-byte form before decoding. Empty records are dropped both ways, so decoding and then encoding
 * a file can give fewer bytes.
 */
#include "TelnetFile.h"

#include <algorithm>

namespace veluna {

namespace {

// 11 + 1 + 25: the port follows the shorter older host field.
constexpr std::size_t kOlderPortOffset = 37;
constexpr std::size_t kFormByteOffset = 43;

// The text of a length-prefixed field of an older record, its length byte kept within the capacity.
std::string olderText(std::string_view record, std::size_t offset, std::size_t capacity) {
    // record[offset] is read as unsigned so that length bytes above 127 are not negative.
    const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(record[offset]), capacity);
    return std::string(record.substr(offset + 1, length));
}

} // namespace

std::vector<TTelnetRec> TelnetFile::decode(std::string_view bytes) {
    std::vector<TTelnetRec> records;
    // Stops before a tail shorter than a record: 110 bytes give two records and 4 ignored bytes.
    for (std::size_t at = 0; at + TTelnetRec::kSize <= bytes.size(); at += TTelnetRec::kSize) {
        auto rec = TTelnetRec::fromBytes(bytes.substr(at, TTelnetRec::kSize));
        if (!rec.isEmpty())
            records.push_back(rec);
    }
    return records;
}

std::string TelnetFile::encode(const std::vector<TTelnetRec>& records) {
    std::string bytes;
    bytes.reserve(records.size() * TTelnetRec::kSize);
    for (const auto& rec : records)
        if (!rec.isEmpty())
            bytes += rec.bytes();
    return bytes;
}

bool TelnetFile::isOlderForm(std::string_view head, std::uintmax_t fileSize) {
    // A head of 43 bytes or fewer skips the byte test.
    if (head.size() > kFormByteOffset) {
        const auto formByte = static_cast<unsigned char>(head[kFormByteOffset]);
        if (formByte >= 2 && formByte <= 14)
            return true;
    }
    // 86 bytes divide by 43 but not by 53, so the file is older; 2279 bytes (43 × 53) divide by
    // both and count as current unless the form byte says otherwise.
    return fileSize > 0 && fileSize % kOlderRecordSize == 0 && fileSize % TTelnetRec::kSize != 0;
}

std::string TelnetFile::convertOlderForm(std::string_view older) {
    std::string bytes;
    for (std::size_t at = 0; at + kOlderRecordSize <= older.size(); at += kOlderRecordSize) {
        const auto record = older.substr(at, kOlderRecordSize);
        // A default record leaves the server type and reserved bytes as spaces.
        TTelnetRec rec; // server type and reserved bytes blank
        rec.setName(olderText(record, 0, TTelnetRec::kNameCapacity));
        rec.setHost(olderText(record, TTelnetRec::kHostOffset, kOlderHostCapacity));
        rec.setPort(olderText(record, kOlderPortOffset, TTelnetRec::kPortCapacity));
        bytes += rec.bytes();
    }
    return bytes;
}

} // namespace veluna
