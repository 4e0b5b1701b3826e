#pragma once

// IOTA.DAT and IOTA.RAW: 1400 records of 58 bytes, no header.
//
//   0  1  status letter
//   1  1  length of the DXCC prefix (4 when written here)
//   2  4  DXCC prefix, blank-filled
//   6  1  length of the name (50 when written here)
//   7 50  name, blank-filled
//  57  1  regional award letter
//
// Older versions wrote 1200 status bytes, or 1200 records of this layout.

#include "TIotaRec.h"

#include <string>
#include <string_view>
#include <vector>

namespace veluna {

class IotaFile {
public:
    static constexpr std::size_t kRecordSize = 58;
    static constexpr std::size_t kFileSize = 81200;       // 1400 records
    static constexpr std::size_t kOldStatusSize = 1200;   // one status byte per reference
    static constexpr std::size_t kOldRecordsSize = 69600; // 1200 records

    // A record's fields with its length bytes applied (a length beyond the field counts as the field).
    static TIotaRec decodeRecord(std::string_view record);
    // The record as written: status and region letters upper case, prefix and name cut and blank-filled,
    // length bytes 4 and 50.
    static std::string encodeRecord(const TIotaRec& rec);

    // Every whole record of the bytes.
    static std::vector<TIotaRec> decode(std::string_view bytes);
    static std::string encode(const std::vector<TIotaRec>& records);
};

} // namespace veluna
