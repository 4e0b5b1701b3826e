#pragma once

// The DXCC statistics: for the letters of one display, how many entities are worked, confirmed and at the
// highest level in every mode and band column, in three groups (current entities, deleted entities whose
// name begins with '*', all), and the entities behind each count.
//
// Rows: mixed (an entity counts once, by its best letter of CW, SSB and DI), CW, SSB, DI, the twelve band
// columns 160 m to 2 m and SAT, and "160-6 m", the sums of the ten bands 160 to 6 m. In a row, QSO = W + C +
// A, QSL = C + A and "-" = the group's entities - W - C - A (ten times the entities in the sum row).

#include "DxccDisplay.h"
#include "StatCell.h"

#include <array>
#include <string>
#include <vector>

namespace veluna {

class LanguageText;
struct TDxccRec;

enum class DxccGroup { Current, Deleted, All };

// Row numbers of the table.
enum DxccStatRow { dsMixed, dsCW, dsSSB, dsDI, ds160, ds6 = ds160 + 9, ds2, dsSAT, dsBands, kDxccStatRows };

class DxccStatistics {
public:
    static DxccStatistics compute(const std::vector<TDxccRec>& records, DxccDisplay display);

    long entities(DxccGroup group) const { return entities_[static_cast<std::size_t>(group)]; }
    // The counts of a row in a group; W, C and A as counted, "-" as the rest of the group's entities.
    StatCounts counts(DxccGroup group, int row) const;

    // The heading of a row: language entries 100, 101 and 102 for mixed, SSB and digital, "CW", "160 m" ...
    // "2 m", "SAT" and "160-6 m".
    static std::string rowLabel(int row, const LanguageText& texts);

    // The prefixes (without trailing blanks) of the entities counted in a cell, in database order; nothing
    // for the sum row.
    std::vector<std::string> list(DxccGroup group, int row, StatColumn column) const;

private:
    struct Entity {
        std::string prefix;
        bool deleted = false;
        std::array<char, dsBands> letters{}; // per row: '-', 'W', 'C' or 'A'
    };
    static bool inGroup(const Entity& e, DxccGroup group);

    std::vector<Entity> rows_;
    std::array<long, 3> entities_{};
};

} // namespace veluna
