/*
 * Maps between record numbers 1 to 1400 and reference texts such as "EU-005", using the block
 * table: a record's block is the last block whose first record it reaches, and its number is its
 * offset within that block plus one. indexOf and referenceText are inverses for every valid
 * record.
 */
#include "IotaBlocks.h"

#include "TextUtil.h"

namespace veluna {

// Scans from the last block down, so the first block whose first record is at or below index wins;
// for example 300 is below AS (441) and AN (381) but reaches AF (221), so the result is 1. Values
// below 1 reach no block and give -1.
int IotaBlocks::blockOf(int index) {
    for (int k = kIotaBlocks - 1; k >= 0; --k)
        if (index >= kIotaBlockTable[k].first && index <= kIotaRecords)
            return k;
    return -1;
}

int IotaBlocks::numberOf(int index) {
    const int k = blockOf(index);
    // Example: record 300 is in AF (first 221), so its number is 300 - 221 + 1 = 80.
    return k < 0 ? 0 : index - kIotaBlockTable[k].first + 1;
}

std::string IotaBlocks::referenceText(int index) {
    const int k = blockOf(index);
    if (k < 0)
        return {};
    std::string digits = std::to_string(numberOf(index));
    // Pads to three digits: 5 becomes "005". Block capacities stay below 1000, so the number never
    // has more than three digits.
    digits.insert(0, 3 - digits.size(), '0');
    return std::string(kIotaBlockTable[k].code) + "-" + digits;
}

// Accepts exactly two letters, a dash and three digits; any other length, separator, code or
// non-digit gives 0.
int IotaBlocks::indexOf(std::string_view reference) {
    if (reference.size() != 6 || reference[2] != '-')
        return 0;
    const int k = blockOfCode(upper(reference.substr(0, 2)));
    if (k < 0)
        return 0;
    int n = 0;
    for (char c : reference.substr(3)) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    // A number past the block's capacity is rejected rather than spilling into the next block:
    // "AN-061" gives 0 because AN holds 60 records.
    if (n < 1 || n > kIotaBlockTable[k].capacity)
        return 0;
    return kIotaBlockTable[k].first + n - 1;
}

int IotaBlocks::blockOfCode(std::string_view code) {
    for (int k = 0; k < kIotaBlocks; ++k)
        if (code == kIotaBlockTable[k].code)
            return k;
    return -1;
}

} // namespace veluna
