#pragma once

// DXCC.DAT (and its seed DXCC.RAW): 44-byte records one after the other, no header.
//
//   0  4  prefix, blank-filled          24 13  paper letters CW .. 6 m
//   4 20  name, blank-filled            37  1  paper letter SAT
//                                       38  1  paper letter 2 m (a blank reads as '-')
//  39  1  LoTW codes CW, SSB, DI in bits 0-1, 2-3, 4-5
//  40  1  LoTW codes 160, 80, 40, 30     41  1  LoTW codes 20, 17, 15, 12
//  42  1  LoTW codes 10, 6, SAT, 2 m     43  1  a blank
//
// SAT stands before 2 m in the file, while the records in memory put 2 m before SAT. A file written before
// LoTW credits existed holds four blanks in bytes 39-42 of every record; a record whose codes would make four
// blanks is written with bit 6 of byte 39 set, so that a file of such records is never taken for one.

#include "TDxccRec.h"

#include <string>
#include <string_view>
#include <vector>

namespace veluna {

class DxccFile {
public:
    static constexpr std::size_t kRecordSize = 44;

    // Every whole record of the file's bytes; an incomplete record at the end is not read. When bytes 39-42
    // are blank in every record, every LoTW letter is '-'; otherwise every record's codes are decoded.
    static std::vector<TDxccRec> decode(std::string_view bytes);

    // The file's bytes: prefix and name cut and blank-filled, paper letters in upper case, LoTW letters as
    // their two-bit codes (bit 6 of byte 39 set where the codes alone would be four blanks).
    static std::string encode(const std::vector<TDxccRec>& records);
    static std::string encodeRecord(const TDxccRec& record);
};

} // namespace veluna
