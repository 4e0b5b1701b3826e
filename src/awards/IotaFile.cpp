/*
 * Converts between TIotaRec and the fixed 58-byte file record. Byte 0 holds the status. Byte 1 is
 * a length and bytes 2 to 5 the prefix; byte 6 is a length and bytes 7 to 56 the name. Byte 57
 * holds the region. Whole files are records back to back.
 */
#include "IotaFile.h"

#include "TextUtil.h"

#include <algorithm>

namespace veluna {

namespace {

std::string lengthPrefixed(std::string_view record, std::size_t at, std::size_t capacity) {
    // The stored length is capped at the field's capacity. A length byte of 9 on the prefix still
    // reads only 4 bytes, and a shorter length gives a shorter string.
    const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(record[at]), capacity);
    return std::string(record.substr(at + 1, length));
}

std::string fitted(std::string_view text, std::size_t width) {
    std::string r(text.substr(0, width));
    r.resize(width, ' ');
    return r;
}

} // namespace

TIotaRec IotaFile::decodeRecord(std::string_view record) {
    TIotaRec rec;
    // The caller must pass at least 58 bytes, since byte 57 is read unchecked.
    rec.Status = record[0];
    rec.Dxcc = lengthPrefixed(record, 1, kIotaDxccLength);
    rec.Name = lengthPrefixed(record, 6, kIotaNameLength);
    rec.Region = record[57];
    return rec;
}

std::string IotaFile::encodeRecord(const TIotaRec& rec) {
    std::string r;
    r.reserve(kRecordSize);
    r += upperChar(rec.Status);
    // The length byte is always written as the full capacity. Shorter texts are padded with blanks
    // instead, so an encoded record is always 58 bytes.
    r += static_cast<char>(kIotaDxccLength);
    r += fitted(rec.Dxcc, kIotaDxccLength);
    r += static_cast<char>(kIotaNameLength);
    r += fitted(rec.Name, kIotaNameLength);
    r += upperChar(rec.Region);
    return r;
}

std::vector<TIotaRec> IotaFile::decode(std::string_view bytes) {
    std::vector<TIotaRec> records;
    // A trailing part shorter than 58 bytes is dropped, so 69600 bytes yield 1200 records and
    // 81200 bytes yield 1400.
    for (std::size_t at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize)
        records.push_back(decodeRecord(bytes.substr(at, kRecordSize)));
    return records;
}

std::string IotaFile::encode(const std::vector<TIotaRec>& records) {
    std::string bytes;
    bytes.reserve(records.size() * kRecordSize);
    for (const auto& rec : records)
        bytes += encodeRecord(rec);
    return bytes;
}

} // namespace veluna
