#pragma once

// The IOTA statistics: per continent the references 1 to its last issued number (IotaLast), without the
// deleted ones (a name beginning with '*', and the nine references always treated as deleted); per regional
// award (Arctic Islands, British Isles, West Indies) every record with its letter whose name does not begin
// with '*'; and the totals over the seven continents. For each: the references counted ("#") and how many
// have each status letter; a reference with a letter other than '-', W, C and A counts in "#" only.

#include "StatCell.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veluna {

class IotaDatabase;

// Rows of the table.
enum IotaStatRow {
    isArctic,
    isBritish,
    isWestIndies,
    isEU,
    isAF,
    isAN,
    isAS,
    isNA,
    isOC,
    isSA,
    isTotal,
    kIotaStatRows
};

struct IotaRowCounts {
    long references = 0; // "#"
    StatCounts counts;
};

class IotaStatistics {
public:
    static IotaStatistics compute(const IotaDatabase& database, const std::array<std::int32_t, 7>& iotaLast);

    const IotaRowCounts& row(int r) const { return rows_.at(static_cast<std::size_t>(r)); }
    // "AI", "BI", "WI", "EU" ... "SA", "EU-SA".
    static std::string rowLabel(int r);

    // The references (EU-005) counted in a cell, in record order; nothing for the totals row.
    std::vector<std::string> list(int r, StatColumn column) const;

private:
    std::array<IotaRowCounts, kIotaStatRows> rows_{};
    std::array<std::vector<std::pair<int, char>>, kIotaStatRows> members_{}; // record and status
};

} // namespace veluna
