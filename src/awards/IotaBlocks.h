#pragma once

// The seven continent blocks of the IOTA database: 1400 records, a reference's record being its number
// within the block of its continent. Records are numbered from 1.

#include <array>
#include <string>
#include <string_view>

namespace veluna {

struct IotaBlock {
    const char* code; // "EU" ...
    int first;        // first record
    int capacity;     // records of the block
    int oldCapacity;  // references of the block in the files of older versions (1200 in all)
};

constexpr int kIotaBlocks = 7;
constexpr int kIotaRecords = 1400;
constexpr int kIotaOldRecords = 1200;

constexpr std::array<IotaBlock, kIotaBlocks> kIotaBlockTable = {{
    {"EU", 1, 220, 180},
    {"AF", 221, 160, 135},
    {"AN", 381, 60, 50},
    {"AS", 441, 230, 200},
    {"NA", 671, 280, 250},
    {"OC", 951, 330, 285},
    {"SA", 1281, 120, 100},
}};

class IotaBlocks {
public:
    // The block (0-based, EU 0 .. SA 6) of record `index`; -1 outside 1..1400.
    static int blockOf(int index);
    // The reference number of record `index` within its block (EU-005 is 5); 0 outside 1..1400.
    static int numberOf(int index);
    // "EU-005"; empty outside 1..1400.
    static std::string referenceText(int index);
    // The record of a reference text such as "EU-005" (case ignored); 0 when it is not one.
    static int indexOf(std::string_view reference);
    // The block of a continent code ("EU" ...); -1 when it is not one.
    static int blockOfCode(std::string_view code);
};

} // namespace veluna
