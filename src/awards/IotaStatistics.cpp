/*
 * Builds the IOTA statistics table and keeps, for each row, the records and status letters it
 * counted, so that list can later name the references of a cell. Continent rows are filled from
 * the numbered references up to IotaLast, and they also feed the totals row. Regional rows come
 * from a scan of all records by region letter and do not add to the totals.
 */
#include "IotaStatistics.h"

#include "IotaBlocks.h"
#include "IotaDatabase.h"
#include "TextUtil.h"

#include <algorithm>

namespace veluna {

namespace {

void count(IotaRowCounts& row, char status) {
    // Every reference counts in "#", including one whose letter matches none of the four cases.
    ++row.references;
    switch (upperChar(status)) {
    case kNotWorked:
        ++row.counts.notWorked;
        break;
    case kWorked:
        ++row.counts.worked;
        break;
    case kConfirmed:
        ++row.counts.confirmed;
        break;
    case kHighest:
        ++row.counts.highest;
        break;
    default:
        break;
    }
}

bool counted(char status, StatColumn column) {
    const char s = upperChar(status);
    switch (column) {
    // QSO counts every worked reference (W, C or A) and QSL every confirmed one (C or A); the
    // other columns each take a single letter.
    case StatColumn::Qso:
        return s == kWorked || s == kConfirmed || s == kHighest;
    case StatColumn::Qsl:
        return s == kConfirmed || s == kHighest;
    case StatColumn::NotWorked:
        return s == kNotWorked;
    case StatColumn::Worked:
        return s == kWorked;
    case StatColumn::Confirmed:
        return s == kConfirmed;
    case StatColumn::Highest:
        return s == kHighest;
    }
    return false;
}

} // namespace

IotaStatistics IotaStatistics::compute(const IotaDatabase& db, const std::array<std::int32_t, 7>& iotaLast) {
    IotaStatistics s;
    for (int k = 0; k < kIotaBlocks; ++k) {
        const IotaBlock& block = kIotaBlockTable[static_cast<std::size_t>(k)];
        // A stored last number below 0 counts nothing, and one above the capacity stops at the
        // capacity, so number never passes the block's capacity.
        const int last = std::clamp<int>(iotaLast[static_cast<std::size_t>(k)], 0, block.capacity);
        for (int number = 1; number <= last; ++number) {
            const int index = block.first - 1 + number;
            if (db.isDeleted(index))
                continue;
            const char status = db.record(index).Status;
            // Rows isEU to isSA follow the block order, so isEU + k is block k's row.
            count(s.rows_[static_cast<std::size_t>(isEU + k)], status);
            count(s.rows_[isTotal], status);
            s.members_[static_cast<std::size_t>(isEU + k)].emplace_back(index, status);
        }
    }
    static constexpr std::pair<char, IotaStatRow> kRegions[] = {
        {kRegionArctic, isArctic}, {kRegionBritish, isBritish}, {kRegionWestIndies, isWestIndies}};
    for (int index = 1; index <= kIotaRecords; ++index) {
        const TIotaRec& rec = db.record(index);
        // This pass tests only deletedMark, not isDeleted as the continent pass does.
        if (rec.deletedMark())
            continue;
        for (const auto& [letter, row] : kRegions) {
            if (upperChar(rec.Region) == letter) {
                count(s.rows_[row], rec.Status);
                s.members_[row].emplace_back(index, rec.Status);
            }
        }
    }
    return s;
}

std::string IotaStatistics::rowLabel(int r) {
    static constexpr const char* kLabels[] = {"AI", "BI", "WI", "EU", "AF",   "AN",
                                              "AS", "NA", "OC", "SA", "EU-SA"};
    return r >= 0 && r < kIotaStatRows ? kLabels[r] : "";
}

std::vector<std::string> IotaStatistics::list(int r, StatColumn column) const {
    std::vector<std::string> refs;
    // Nothing is recorded in members_ for the totals row, so it lists nothing, and neither does a
    // row out of range.
    if (r < 0 || r >= isTotal)
        return refs;
    for (const auto& [index, status] : members_[static_cast<std::size_t>(r)])
        if (counted(status, column))
            refs.push_back(IotaBlocks::referenceText(index));
    return refs;
}

} // namespace veluna
