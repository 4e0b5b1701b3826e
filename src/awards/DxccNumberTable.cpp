/*
 * Looks up the entity key for an entity number in a table that the build generates, and turns the
 * text of a DXCC field into a number. A number parseNumber rejects comes back as -1, which key
 * then looks up like any other number.
 */
#include "DxccNumberTable.h"

#include <algorithm>
#include <iterator>

namespace veluna {

namespace {

struct Entry {
    long number;
    const char* key;
    bool deleted;
};

constexpr Entry kEntries[] = {
#include "DxccNumbers.inc"
};

} // namespace

// This is a linear search from the start of the table, so the first entry with the number wins. A
// deleted entry gets '*' put before its key.
std::string DxccNumberTable::key(long number) {
    const auto* end = std::end(kEntries);
    const auto* found =
        std::find_if(std::begin(kEntries), end, [number](const Entry& e) { return e.number == number; });
    if (found == end)
        return {};
    return (found->deleted ? "*" : "") + std::string(found->key);
}

long DxccNumberTable::parseNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // At most nine digits keeps the value at or below 999,999,999, so it fits even in a 32-bit
    // long.
    if (text.empty() || text.size() > 9)
        return -1;
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace veluna
