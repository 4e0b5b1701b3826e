#pragma once

// The callsigns of particular operations (expeditions and special stations) that the rules of the log import
// use to tell entities apart, all in one table (QsoCallLists.cpp) so that a reader can check them against
// the records of those operations.
//
// Each row names the list it belongs to (the key the list leads to, as the rules call it: "1B", "JD1M",
// "TO-FG" ...) and one complete callsign, written as the normalised callsign reads (W9WNV/HK0 is held as
// HK0/W9WNV, because the import moves a prefix written after the callsign to the front before it compares).
// The dated lists FO/A, FO/M and E50 group their callsigns in numbered entries; every callsign of an entry
// carries the entry's date ranges. A row of another list that stands for a one-time operation under a
// callsign given out again carries the year of the operation, and holds only then.

#include "QsoDate.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace veluna {

// Both ends included; 0 for an open start, 99991231 for an open end. {0, 0} is no range.
struct QsoDateRange {
    int from = 0;
    int until = 0;

    constexpr bool present() const { return from != 0 || until != 0; }
    constexpr bool holds(QsoDate d) const { return present() && d.ymd >= from && d.ymd <= until; }
};

struct SpecialCall {
    std::string_view list;
    std::string_view call;
    int entry = 0; // the entry of a dated list; 0 in the other lists
    QsoDateRange first;
    QsoDateRange second;
    // No record of the operation could be found for this row: the callsign stands in for it, following the
    // calls of that place and time, so that the list keeps its size and role until the real one is known.
    bool standIn = false;
};

class QsoCallLists {
public:
    static std::span<const SpecialCall> rows();

    // The whole callsign stands in the list on a row without dates.
    static bool contains(std::string_view list, std::string_view call);
    // A row of the list holds the callsign and the date lies in one of its ranges (the entries of a dated
    // list, the one-time operations of the other lists).
    static bool containsOn(std::string_view list, std::string_view call, QsoDate date);

    // For checking the table: the callsigns of a list and, for a dated list, its entries.
    static std::size_t callCount(std::string_view list);
    static std::size_t entryCount(std::string_view list);
};

} // namespace veluna
